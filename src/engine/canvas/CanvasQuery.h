#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class UiText;

/// Reads the screen as a player does, for tests and the play-test driver. Nothing here needs a graphics context.
/// Rectangles and points are screen pixels from the bottom left.
namespace CanvasQuery {

struct VisibleText {
    Ref<UiText> source;
    std::string text;  ///< without markup
    Rect rect;         ///< of its lines, as far as masks and the screen leave them
};

/// Every text that is drawn, bottom to top; one that something else covers counts too.
std::vector<VisibleText> Texts();
/// Whether any of them contains `piece`.
bool ShowsText(std::string_view piece);

/// Where to tap the control, unless it is hidden or covered.
std::optional<Vec2> FindTap(const Component& control);
/// Where to tap the topmost control that is labelled `text` and not covered. A label that is the whole text wins over
/// one that only contains it.
std::optional<Vec2> FindTapByText(std::string_view text);
/// The same for a control whose object has this name, or a path that ends in it ("ShopWindow/Close").
std::optional<Vec2> FindTapByName(std::string_view name);

struct TextFault {
    enum Kind {
        Truncated,    ///< lines were dropped
        Overflowing,  ///< it leaves a rect that it is meant to stay in
        SplitWord,    ///< a word is longer than a line
        MissingGlyph,
        OffScreen,    ///< the edge of the screen cuts it
        Overlapping,  ///< its lines lie over those of another text, with nothing drawn between the two
    };

    Kind kind;
    std::string path;  ///< of its object
    std::string text;

    /// One line for a test's failure message.
    std::string Describe() const;
};

/// What is wrong with the texts that are drawn now.
std::vector<TextFault> Faults();

struct ControlFault {
    enum Kind {
        Small,        ///< narrower or lower than a fingertip
        Overlapping,  ///< a press on part of it may go to another control
        OutOfReach,   ///< the edge of the screen or the device's notch cuts it
    };

    Kind kind;
    std::string path;   ///< of the control's object
    std::string other;  ///< the control that it overlaps
    Vec2 size{0};       ///< in units

    std::string Describe() const;
};

/// The smallest control that a finger hits reliably, in units of a canvas 1080 high.
inline constexpr float SmallestTouchTarget = 64;

/// What is wrong with the controls that can be pressed now: those that something above covers are left out.
std::vector<ControlFault> ControlFaults();

}  // namespace CanvasQuery
}  // namespace Engine
