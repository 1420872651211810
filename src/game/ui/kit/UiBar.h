#pragma once

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// A progress bar. It shows its first value at once and eases to every later one, on real time.
class UiBar final : public Component {
public:
    static constexpr bool Cloneable = true;

    Ref<UiImage> fill;     ///< a filled sprite works by its fill amount, anything else by its right anchor
    Ref<UiText> text;      ///< the caption, if it has one
    float smoothing = 14;  ///< per second; 0 for no easing

    void Set(float value01, std::string_view caption);
    void SetValue(float value01);
    void SetCaption(std::string_view caption);
    /// The value on screen.
    float Shown() const { return shown; }

private:
    void OnUpdate() override;
    void Apply(float value);

    float target = 0;
    float shown = 0;
    bool hasValue = false;
};

}  // namespace Railway::Game
