#pragma once

#include "engine/canvas/Sprite.h"
#include "game/Prelude.h"

#include <optional>
#include <vector>

namespace Engine {
class Canvas;
class CanvasGroup;
class UiText;
}  // namespace Engine

namespace Railway::Game {

/// Hides the whole interface for an undisturbed view from the train.
///
/// A double tap, its own eye button or the H key bring the interface back, and so does anything that needs the
/// player's attention: it lasts only while they are simply driving. It runs on real time.
class CleanView final : public Component {
public:
    static constexpr int SortingOrder = 1001;

    static inline Ref<CleanView> Instance;

    float hintSeconds = 3;        ///< that the way back is shown, after entering and after each tap
    float doubleTapTime = 0.35f;  ///< seconds

    static bool Active() { return Instance && Instance->active; }
    static bool CanEnter();
    static void Toggle();

    void Enter();
    void Exit();
    void ShowHint();

    /// A white disc of radius 31 in 64 pixels with a soft edge of one pixel, to be tinted; made once.
    static const SpritePtr& Circle();
    /// A pixel of that disc, for others that keep a copy of their own.
    static Color DiscPixel(int column, int row);

private:
    struct Press {
        double at;
        Vec2 position;
    };

    void OnWake() override;
    void OnDisable() override { Exit(); }
    void OnUpdate() override;

    void BuildOverlay();
    void HideCanvases();
    void HandleTaps();
    void OnTap();

    bool active = false;
    std::vector<Ref<Canvas>> hidden;  ///< only those that were on
    Ref<Canvas> overlayCanvas;
    Ref<CanvasGroup> overlayGroup;
    Ref<UiText> hintText;
    double shownUntil = 0;
    float rescan = 0;  ///< seconds until canvases that have appeared are hidden too
    std::optional<Press> press;
    std::optional<double> lastTapAt;
};

}  // namespace Railway::Game
