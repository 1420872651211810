#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <vector>

namespace Railway::Game {

struct GuidanceView;

/// Gives the guidance panel the height of its text and a place where it hides nothing.
///
/// The panel is drawn over everything, so a window that it lay on would lose the very tab or button that it asks for.
/// Instead, whatever reaches up to it makes room: a stretched rect gets shorter, and any other moves down.
class GuidanceLayout {
public:
    static constexpr float CompactHeight = 64;
    static constexpr float BodyTop = 56, BodyBottom = 14;  ///< the room that the panel leaves round its text

    struct Situation {
        bool compact = false;
        bool onLine = false;  ///< the driving HUD is up
        float roomAbove = 0;  ///< to leave free between the top bar and the panel
    };

    /// The view must have its panel, and outlive the layout.
    explicit GuidanceLayout(const GuidanceView& view);

    /// For a rect in a parent of the same size as the panel's. None is ignored.
    void AddNeighbour(const Object* object);
    /// Every frame, also while the panel is hidden.
    void Update(const Situation& now) const;

private:
    struct Neighbour {
        Ref<UiRect> rect;
        Placement authored;
    };

    void FitPanelHeight(const Situation& now) const;
    /// How far down from the top of the screen the panel reaches, with a gap; 0 while it is hidden.
    float RoomTaken() const;
    void MakeRoom(const Neighbour& neighbour) const;

    const GuidanceView& view;
    Ref<UiRect> panel;
    Placement authored;
    Vec2 authoredTitleMax{0};
    std::vector<Neighbour> neighbours;
};

}  // namespace Railway::Game
