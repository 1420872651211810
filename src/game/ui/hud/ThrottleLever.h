#pragma once

#include "engine/canvas/Ui.h"
#include "game/trains/TrainInputHub.h"

#include <limits>
#include <vector>

namespace Railway::Game {

/// A strip of notches from full power at the top, through cruise and neutral, to full brake at the bottom.
///
/// The notch under the finger becomes the level, and stays when the finger lifts. What a level does to the train is
/// the business of the `TrainInputHub`.
class ThrottleLever final : public UiComponent, public PressHandler, public DragHandler {
public:
    static constexpr auto RowLevels = TrainInputHub::LeverRows;
    static constexpr int Rows = static_cast<int>(RowLevels.size());

    Ref<UiRect> track;  ///< the area of the notches; none is the lever's own rect
    Ref<UiRect> knob;   ///< a child of the track
    Ref<UiImage> knobImage;
    std::vector<Ref<UiText>> labels;  ///< from the top; seven are given an eighth for the cruise notch
    Color accelColor{0.35f, 0.85f, 0.45f, 0.95f};
    Color idleColor{0.6f, 0.66f, 0.75f, 0.9f};
    Color brakeColor{0.95f, 0.4f, 0.35f, 0.95f};
    Color autoColor{0.35f, 0.65f, 1, 0.95f};
    Color labelColor{1, 1, 1, 0.75f};
    Color labelActiveColor{1, 1, 1, 1};

    /// The player has picked another level.
    Event<int> Changed;

    int Level() const { return level; }
    /// Moves to a level without raising `Changed`.
    void Show(int newLevel, bool force = false);
    /// The colour of the knob at a level.
    Color ColorOf(int anyLevel) const;
    /// Neutral's row for what is no level.
    static int RowOf(int anyLevel);

    void OnPointerDown(const PointerEvent& event) override { Pick(event); }
    void OnDrag(const PointerEvent& event) override { Pick(event); }
    bool DragsAtOnce() const override { return true; }

private:
    void OnWake() override { EnsureRows(); }
    void OnEnable() override;
    void OnDisable() override;

    UiRect& Area() const { return track ? *track : Frame(); }
    void EnsureRows();
    void RefreshLabels();
    void Pick(const PointerEvent& event);

    int level = 0;
    int shownLevel = std::numeric_limits<int>::min();  ///< so that the first show always lays out
};

}  // namespace Railway::Game
