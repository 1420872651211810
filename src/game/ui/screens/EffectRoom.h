#pragma once

#include "game/Prelude.h"

#include <optional>
#include <vector>

namespace Railway::Game {

/// Room on the screen for an effect that pops up and rises: the whole way that it takes stays clear of every control
/// that a press would reach now, and of the texts and the panels that hold them too where the screen leaves room.
///
/// It looks at the screen once, as it was laid out for the last frame, and then tries as many places as asked.
class EffectRoom {
public:
    /// Everything drawn but what lies inside `effects`, which is where the effects themselves live.
    explicit EffectRoom(const Object& effects);

    /// A way that another effect takes, in pixels: passed by no later one.
    void Avoid(const Rect& way) { controls.push_back(way); }

    enum class Spare { Controls, ControlsAndTexts };

    /// How far up (or, negative, down) in pixels `way` must move to stay within the height of the safe area and off
    /// what it is to spare: the nearest such shift, searched in steps of `step`; none where there is none.
    std::optional<float> ClearShift(const Rect& way, float step, Spare spare) const;
    /// Whether `way` passes over nothing that it is to spare, wherever it lies.
    bool IsClear(const Rect& way, Spare spare) const;

private:
    static bool Crosses(const std::vector<Rect>& obstacles, const Rect& way);

    Rect screen;
    std::vector<Rect> controls, texts;  ///< in pixels
};

}  // namespace Railway::Game
