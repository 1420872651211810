/*
 * Makes the cells, labels, pictures, meters and buttons of which a station window's blocks
 * consist. Most are placed by Across, over a share of the parent's width and its full height, so
 * callers nest them in a band or box to limit their height. Show, ShowPicture and FillMeter later
 * change such pieces in place.
 */
#include "game/ui/screens/station/Blocks.h"

#include "game/ui/kit/UiKit.h"

namespace Railway::Game::Blocks {

namespace {

constexpr int SmallestText = 12;
constexpr float MeterHeight = 14, MeterInset = 10;

Placement Across(Span span, Insets insets) {
    return At::Fractions({span.left, 0}, {span.right, 1}, insets);
}

}  // namespace

void Button::Show(std::string_view text, bool enabled, Color color) const {
    caption->SetText(text);
    control->SetInteractable(enabled);
    control->targetGraphic->SetColor(color);
}

UiImage& Box(UiParent parent, Span span, Color color, float pad) {
    return Ui::Box(parent, "Cell", Across(span, pad), {.color = color});
}

UiRect& BandRow(UiParent parent, float top, float height) {
    return Ui::Node(parent, "Band", At::TopBand(height, {0, 0, 0, top}));
}

UiText& Label(UiParent parent, Span span, std::string_view text, int size, Anchor align) {
    return Ui::Label(parent, "Label", Across(span, {7, 2}), text,
                     {.size = size, .align = align, .minSize = SmallestText})
        .SetFont(UiKit::DefaultFont());
}

UiImage& Picture(UiParent parent, float right, const SpritePtr& picture) {
    UiImage& image = Ui::Picture(parent, "Picture", Across({0, right}, 4), nullptr);
    ShowPicture(image, picture);
    return image;
}

void ShowPicture(UiImage& image, const SpritePtr& picture) {
    image.SetSprite(picture).SetEnabled(picture != nullptr);
}

UiImage& Meter(UiParent parent, float y) {
    // Both corners lie at the same fraction of the height, so the offsets of -7 and +7 alone make
    // the bar 14 high, whatever the parent's size.
    const Placement place = At::Corners({0, y}, {1, y}, {MeterInset, -MeterHeight / 2}, {-MeterInset, MeterHeight / 2});
    UiImage& track = Ui::Box(parent, "Meter", place, {.color = {0.05f, 0.08f, 0.12f}});
    return Ui::Box(track, "Fill", At::Fill(), {.color = {0.31f, 0.81f, 0.50f}}).SetFill({});
}

void FillMeter(UiImage& fill, float amount, float limit) {
    // A limit of zero or less shows an empty bar instead of dividing by it.
    fill.SetFillAmount(limit > 0 ? amount / limit : 0);
}

Button DockButton(UiParent parent, Span span, const UiImage* look) {
    UiButton& button = Ui::Button(parent, "Button", Across(span, 7), {.color = Blue});
    // Show colours the target graphic, so it has to be set before the button is handed out.
    button.targetGraphic = button.Owner().Get<UiImage>();
    if (look) button.Owner().Get<UiImage>()->CopyLook(*look);
    return {button, Label(button, {}, "", 21).SetBold()};
}

}  // namespace Railway::Game::Blocks
