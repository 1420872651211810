/*
 * Builds ready-made pieces of user interface out of objects and components. Each function creates
 * an object under the given parent, adds what it needs and returns a reference to the component
 * that a caller would go on to adjust. The larger pieces are put together from Box, Label and
 * Node, and then told which of their children to drive, such as a slider's fill and handle or a
 * scroll view's content. A scroll view has to exist, with its direction set, before Scrollbar can
 * be called for it.
 */
#include "engine/canvas/Ui.h"

#include "engine/canvas/UiInputField.h"

namespace Engine::Ui {
namespace {

constexpr Insets LabelPadding{12, 4};
constexpr Insets FieldPadding{20, 4};
constexpr Color Groove{0, 0, 0, 0.35f};
constexpr float GrooveShare = 1.f / 3;  ///< of a slider's knob

// The part common to both scroll views. One object is at once the view, its viewport and the mask,
// and the content is its child; the callers add the layout and the fitter to that content.
UiScrollView& Scroll(UiParent parent, std::string name, const Placement& at, const Placement& contentAt) {
    Object& viewport = Box(parent, std::move(name), at, {.color = Color::Clear}).Owner();
    viewport.Add<RectMask>();
    auto& view = viewport.Add<UiScrollView>();
    view.viewport = view.Frame();
    view.content = Node(viewport, "Content", contentAt);
    return view;
}

}  // namespace

UiRect& Node(UiParent parent, std::string name, const Placement& at) {
    return Object::Create(std::move(name), &parent.Get()).Add<UiRect>(at);
}

UiImage& Box(UiParent parent, std::string name, const Placement& at, const BoxStyle& style) {
    auto& image = Make<UiImage>(parent, std::move(name), at);
    // A radius of 0 sets no sprite at all, so the image keeps whatever it starts with.
    if (style.radius > 0) image.SetSprite(Sprite::Rounded(style.radius));
    image.SetGradient({.to = Color::White.Shaded(style.shade)}).SetBorder(style.border).SetDropShadow(style.shadow);
    image.SetColor(style.color).SetHitTarget(style.hitTarget);
    return image;
}

UiImage& Picture(UiParent parent, std::string name, const Placement& at, SpritePtr sprite, Color color) {
    auto& image = Make<UiImage>(parent, std::move(name), at);
    // A picture is no hit target, so one laid over a button does not take the button's presses.
    image.SetSprite(sprite).SetKeepAspect().SetColor(color).SetHitTarget(false);
    return image;
}

UiText& Label(UiParent parent, std::string name, const Placement& at, std::string_view text, const TextStyle& style) {
    auto& label = Make<UiText>(parent, std::move(name), at);
    label.SetText(text).SetFontSize(style.size).SetAlignment(style.align).SetBold(style.bold).SetWrap(style.wrap);
    label.SetColor(style.color).SetHitTarget(false);
    // With a minimum size, best fit may choose any size from that up to style.size; a minimum of 0
    // leaves the size fixed.
    if (style.minSize > 0) label.SetBestFit(style.minSize, style.size);
    if (style.shadow) label.SetShadow({0, -2}, {0, 0, 0, 0.4f});
    return label;
}

UiButton& Button(UiParent parent, std::string name, const Placement& at, const BoxStyle& style) {
    UiImage& face = Box(parent, std::move(name), at, style);
    // The button sits on the same object as its face, so the face's rect is also the button's, and
    // the face is the graphic it acts on.
    auto& button = face.Owner().Add<UiButton>();
    button.targetGraphic = face;
    return button;
}

UiButton& Button(UiParent parent, std::string name, const Placement& at, const BoxStyle& style, std::string_view label,
                 const TextStyle& text) {
    UiButton& button = Button(parent, std::move(name), at, style);
    // The text is a child of the button and, being a Label, no hit target, so presses on it are
    // left to the face.
    Label(button, "Text", At::Fill(LabelPadding), label, text);
    return button;
}

UiSlider& Slider(UiParent parent, std::string name, const Placement& at, Color fillColor, float knobSize) {
    auto& slider = Box(parent, std::move(name), at, {.color = Color::Clear}).Owner().Add<UiSlider>();
    // The groove is shorter than the slider by half a knob at each end, so a knob centred on
    // either end stays within the slider. A knob of 30 gives (15, -5): 15 in from both sides, and
    // from 5 below the middle to 5 above, a height of 10.
    const Vec2 inset(knobSize / 2, -knobSize * GrooveShare / 2);
    UiImage& groove = Box(slider, "Background", At::Corners({0, 0.5f}, {1, 0.5f}, inset, -inset),
                          {.color = Groove, .radius = BoxStyle::Round});
    slider.fill = Box(groove, "Fill", At::Fill(), {.color = fillColor, .radius = BoxStyle::Round}).Frame();
    UiImage& knob = Box(groove, "Handle", At::Center({}, Vec2(knobSize)),
                        {.radius = BoxStyle::Round, .shade = 0.85f, .shadow = {5, {0, -2}}});
    slider.handle = knob.Frame();
    slider.targetGraphic = knob;
    // Comes last, when the slider knows its fill and handle, and uses the silent setter because
    // this is only the starting value.
    slider.SetValueSilently(0);
    return slider;
}

UiInputField& InputField(UiParent parent, std::string name, const Placement& at, const BoxStyle& style,
                         std::string_view placeholder, int fontSize) {
    auto& field = Box(parent, std::move(name), at, style).Owner().Add<UiInputField>();
    // Both labels are children of the mask and fill it with the same font size and alignment, so
    // typed text begins where the placeholder did.
    auto& area = Make<RectMask>(field, "Text Area", At::Fill(FieldPadding));
    field.placeholder = Label(area, "Placeholder", At::Fill(), placeholder,
                              {.size = fontSize, .color = {1, 1, 1, 0.4f}, .align = Anchor::MiddleLeft});
    field.label = Label(area, "Text", At::Fill(), "", {.size = fontSize, .align = Anchor::MiddleLeft});
    return field;
}

HorizontalLayout& Row(UiParent parent, std::string name, const Placement& at, const LinearSettings& settings) {
    return Node(parent, std::move(name), at).Owner().Add<HorizontalLayout>(settings);
}

VerticalLayout& Column(UiParent parent, std::string name, const Placement& at, const LinearSettings& settings) {
    return Node(parent, std::move(name), at).Owner().Add<VerticalLayout>(settings);
}

LayoutElement& Element(UiParent target) {
    // Asking again for the same target gives the element it already has, with its earlier
    // settings, rather than a second one.
    return target.Get().GetOrAdd<LayoutElement>();
}

UiScrollView& ScrollColumn(UiParent parent, std::string name, const Placement& at, const LinearSettings& settings) {
    // The content starts as a band of no height; its height is left to the fitter, which works
    // along the direction of scrolling only.
    UiScrollView& view = Scroll(parent, std::move(name), at, At::TopBand(0));
    view.content->Owner().Add<VerticalLayout>(settings);
    view.content->Owner().Add<SizeFitter>(SizeFitter::Height);
    return view;
}

UiScrollView& ScrollRow(UiParent parent, std::string name, const Placement& at, const LinearSettings& settings) {
    UiScrollView& view = Scroll(parent, std::move(name), at, At::LeftBand(0));
    // Both flags are set, since the column version relies on the view's defaults. Scrollbar reads
    // the vertical flag later.
    view.horizontal = true;
    view.vertical = false;
    view.content->Owner().Add<HorizontalLayout>(settings);
    view.content->Owner().Add<SizeFitter>(SizeFitter::Width);
    return view;
}

UiScrollbar& Scrollbar(UiParent parent, std::string name, const Placement& at, UiScrollView& view, Color handleColor) {
    UiImage& track = Box(parent, std::move(name), at, {.color = Groove, .radius = BoxStyle::Round});
    UiImage& handle = Box(track, "Handle", At::Fill(), {.color = handleColor, .radius = BoxStyle::Round});
    auto& bar = track.Owner().Add<UiScrollbar>();
    // Copied once: turning the view's direction afterwards does not turn the bar.
    bar.vertical = view.vertical;
    bar.handle = handle.Frame();
    bar.targetGraphic = handle;
    // Links the view to its bar. A second bar made for the same view takes the place of the first
    // here.
    view.scrollbar = bar;
    return bar;
}

}  // namespace Engine::Ui
