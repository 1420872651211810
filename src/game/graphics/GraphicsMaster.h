#pragma once

#include "game/Prelude.h"
#include "game/graphics/GraphicsShowcase.h"
#include "game/graphics/ScreenTakeover.h"

#include <optional>

namespace Railway::Game {

class GraphicsPanel;

/// The graphics screen. Behind its rows of settings a camera circles a train in the real world, and a meter shows
/// the frame rate, so that the player sees at once what each setting gives and costs. The game stands still meanwhile.
class GraphicsMaster final : public Component {
public:
    static bool IsOpen() { return instance && instance->takeover; }
    /// Does nothing until the game is ready. `first` only tells analytics that the player did not ask for it.
    static void Open(bool first);

    void Close();

private:
    void OnLateUpdate() override;
    void OnDestroy() override { Close(); }

    void Show(bool first);
    void ShowPanel();
    void Orbit(float dt);
    void MeasureFps(float dt);
    void ReportClosed() const;

    static inline Ref<GraphicsMaster> instance;

    std::optional<ScreenTakeover> takeover;  ///< while open
    GraphicsShowcase showcase;
    Ref<GraphicsPanel> panel;  ///< kept between openings
    float angle = 0;           ///< degrees round the showcase
    float fpsTimer = 0, rescan = 0;
    int frames = 0;
    int lastFps = 0;
};

}  // namespace Railway::Game
