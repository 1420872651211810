#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <string>

namespace Railway {

/// The one line on which the game talks to a driver. There is no queue: a new message takes the place of the old.
class MessageLine {
public:
    static constexpr float WidestBox = 1100;
    static constexpr float LowestBox = 56;
    static constexpr float Foot = 330;  ///< above the bottom of the screen

    MessageLine(UiParent canvas, const std::shared_ptr<Font>& font);

    /// Shows the message in a box that fits it, fading out as `secondsLeft` runs down to 0.
    void Update(const std::string& message, float secondsLeft);
    /// Draws it over the main screen instead of under it.
    void SetRaised(bool raised) const;

private:
    void LayOut(const std::string& message);

    Ref<UiRect> msgRect;
    Ref<CanvasGroup> msgGroup;
    Ref<UiText> messageText;
    std::string shownMessage;  ///< what is laid out; empty while the line is hidden
};

}  // namespace Railway
