#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <vector>

namespace Railway::Game {

class UiBar;

/// Fits the panel of bars to what it has to show: no fuel row for an electric, and room for the consist's summary.
///
/// Every layout starts from the authored one, so that rows move back and forth without drifting.
class StatusPanel {
public:
    static constexpr float RowPitch = 48;

    /// The panel is the fuel bar's parent; the text may be missing.
    StatusPanel(UiBar& fuelBar, Ref<UiText> consistText);

    void ShowFuel(bool fuel) { LayoutStatusPanel(fuel, statusExtra); }
    /// Grows the panel by as much as the text outgrows its authored height.
    void FitConsistText();

private:
    struct Row {
        Ref<UiRect> rect;
        Vec2 position;
    };

    void LayoutStatusPanel(bool fuel, float extra);

    Ref<UiRect> panel;
    Ref<Object> fuelRow, fuelIcon;
    Ref<UiText> consistText;
    std::vector<Row> statusRows;  ///< those under the fuel bar
    Vec2 panelSize, consistSize;  ///< as authored
    bool statusCached = false;    ///< laid out once, so that what the panel shows follows the first call
    bool statusFuel = true;
    float statusExtra = 0;
};

}  // namespace Railway::Game
