#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/UiControl.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiScrollView.h"
#include "engine/canvas/UiText.h"

/// The whole canvas in one include, and one-line builders for authoring screens. Each makes a child object and
/// returns its chief component; any of those serves as the next parent.
///
///     auto& card = Ui::Box(root, "Card", At::Center({}, {600, 400}), {.color = Navy, .radius = 24, .shadow = {20}});
///     Ui::Label(card, "Title", At::TopBand(64, 16), "Depot", {.size = 36, .bold = true, .minSize = 24});
///     Ui::Picture(card, "Icon", At::Center({}, {96, 96}), Sprite::Icon("good_coal"));
///     Ui::Button(card, "Ok", At::Bottom({0, 24}, {240, 72}), {.color = Green, .radius = 16, .shade = 0.8f}, "OK");
namespace Engine {

class UiInputField;

struct BoxStyle {
    static constexpr float Round = 1e6f;  ///< as a radius: a pill, or in a square a disc

    Color color = Color::White;
    float radius = 0;
    float shade = 1;  ///< brightness at the bottom edge; a little below 1 gives the box some body
    ImageBorder border{};
    DropShadow shadow{};
    bool hitTarget = true;
};

struct TextStyle {
    int size = 24;
    Color color = Color::White;
    Anchor align = Anchor::MiddleCenter;
    bool bold = false;
    int minSize = 0;  ///< above 0, the text shrinks as far as this to fit its rect
    bool wrap = true;
    bool shadow = false;  ///< for text over the scene or a bright button
};

namespace Ui {

/// An empty rect.
UiRect& Node(UiParent parent, std::string name, const Placement& at = At::Fill());
/// A rect with one component of your choice: `Ui::Make<UiArrows>(row, "Arrows")`.
template <class T> T& Make(UiParent parent, std::string name, const Placement& at = At::Fill()) {
    return Node(parent, std::move(name), at).Owner().Add<T>();
}

UiImage& Box(UiParent parent, std::string name, const Placement& at, const BoxStyle& style);
/// Keeps the sprite's aspect and lets the pointer through.
UiImage& Picture(UiParent parent, std::string name, const Placement& at, SpritePtr sprite, Color color = Color::White);
/// Lets the pointer through.
UiText& Label(UiParent parent, std::string name, const Placement& at, std::string_view text,
              const TextStyle& style = {});

/// A box that can be clicked, with no children.
UiButton& Button(UiParent parent, std::string name, const Placement& at, const BoxStyle& style);
/// The same with a child label "Text".
UiButton& Button(UiParent parent, std::string name, const Placement& at, const BoxStyle& style, std::string_view label,
                 const TextStyle& text = {.size = 28, .bold = true, .minSize = 16});
/// A round-ended track with a fill and a knob `knobSize` across.
UiSlider& Slider(UiParent parent, std::string name, const Placement& at, Color fillColor, float knobSize = 36);
UiInputField& InputField(UiParent parent, std::string name, const Placement& at, const BoxStyle& style,
                         std::string_view placeholder, int fontSize = 28);

HorizontalLayout& Row(UiParent parent, std::string name, const Placement& at, const LinearSettings& settings = {});
VerticalLayout& Column(UiParent parent, std::string name, const Placement& at, const LinearSettings& settings = {});
/// The layout element of an object, added when it has none: `Ui::Element(label).FlexWidth()`.
LayoutElement& Element(UiParent target);

/// A masked viewport whose child "Content" stacks its children and grows with them.
UiScrollView& ScrollColumn(UiParent parent, std::string name, const Placement& at,
                           const LinearSettings& settings = {.expandWidth = true});
UiScrollView& ScrollRow(UiParent parent, std::string name, const Placement& at,
                        const LinearSettings& settings = {.expandHeight = true});
/// A round-ended scrollbar for the view. Put it beside the viewport, not inside it.
UiScrollbar& Scrollbar(UiParent parent, std::string name, const Placement& at, UiScrollView& view,
                       Color handleColor = {1, 1, 1, 0.35f});

/// A copy of a template under a parent, named and switched on; returns the copy of the component given.
template <class T> T& Clone(const T& original, UiParent parent, std::string name) {
    Object& copy = original.Owner().CloneInactive(&parent.Get());
    copy.name = std::move(name);
    copy.SetActive(true);
    return *copy.Get<T>();
}

}  // namespace Ui
}  // namespace Engine
