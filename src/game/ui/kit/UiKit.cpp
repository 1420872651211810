/*
 * Builds widgets from the Ui primitives, resolves the shared font and fits photos into their
 * rects. An applier stores its font as it wakes; until then DefaultFont searches the scene for
 * one. FitPhoto attaches a PhotoFit, which calls it again when the texture or the size changes, so
 * one call per image is enough.
 */
#include "game/ui/kit/UiKit.h"

#include "engine/render/Texture.h"

namespace Railway::Game {
namespace {

constexpr float SmallestUiScale = 0.1f;
constexpr Color DragCatcher{0, 0, 0, 0.01f};

const StartupHook resetHook(StartupHook::Reset, &UiKit::ResetTheme);

/// Before the first layout a rect may have no size yet, and its size delta is the best guess.
Vec2 SizeForPhoto(const UiRect& rect) {
    const Vec2 size = rect.Size();
    return {size.x > 1 ? size.x : rect.SizeDelta().x, size.y > 1 ? size.y : rect.SizeDelta().y};
}

}  // namespace

const std::shared_ptr<Font>& UiKit::DefaultFont() {
    // A search that finds nothing is not repeated within the same frame, so building many labels
    // costs one scan; a later frame tries again.
    if (!ThemeFont && themeSearchFrame != Time::Frame()) {
        themeSearchFrame = Time::Frame();
        if (const auto* applier = Scene::Find<UiFontApplier>(Include::Inactive)) ThemeFont = applier->font;
    }
    return ThemeFont ? ThemeFont : Font::Builtin();
}

void UiKit::ResetTheme() {
    ThemeFont = nullptr;
    themeSearchFrame = -1;
}

Canvas& UiKit::CreateCanvas(std::string name, int sortingOrder, float uiScale) {
    CanvasScaling scaling;
    // Dividing the reference enlarges the content: a `uiScale` of 2 turns 1920 × 1080 into 960 ×
    // 540. The lower limit keeps the divisor above zero.
    scaling.reference /= std::max(uiScale, SmallestUiScale);
    return Canvas::Create(std::move(name), sortingOrder, scaling);
}

UiRect& UiKit::Panel(UiParent parent, std::string name, Color color) {
    return Ui::Box(parent, std::move(name), {}, {.color = color}).Frame();
}

UiText& UiKit::MakeText(UiParent parent, std::string name, const std::shared_ptr<Font>& font, int size, Anchor align) {
    return Ui::Label(parent, std::move(name), {}, "", {.size = size, .align = align})
        .SetFont(font ? font : DefaultFont());
}

UiButton& UiKit::MakeButton(UiParent parent, std::string name, const std::shared_ptr<Font>& font,
                            std::string_view label, Color color, int fontSize, std::function<void()> onClick) {
    UiButton& button = Ui::Button(parent, std::move(name), {}, {.color = color});
    button.Clicked.Add(std::move(onClick));
    Stretch(MakeText(button, "Text", font, fontSize, Anchor::MiddleCenter).SetText(label), 6, 3);
    return button;
}

void UiKit::Stretch(UiParent rect, float padX, float padY) {
    // The second offset is measured from the top right corner, so inward padding is negative
    // there.
    Place(rect, {0, 0}, {1, 1}, {padX, padY}, {-padX, -padY});
}

void UiKit::Place(UiParent rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    UiRect& frame = rect.Get().GetOrAdd<UiRect>();
    frame.Place(At::Corners(anchorMin, anchorMax, offsetMin, offsetMax, frame.Pivot()));
}

UiScrollView& UiKit::ScrollArea(UiParent parent, Vec2 offsetMin, Vec2 offsetMax) {
    UiScrollView& scroll = Ui::ScrollColumn(parent, "Viewport", At::Corners({0, 0}, {1, 1}, offsetMin, offsetMax),
                                            {.spacing = 6, .padding = 4, .expandWidth = true});
    scroll.Owner().Get<UiImage>()->SetColor(DragCatcher);
    return scroll;
}

void UiKit::FitPhoto(const Ref<UiRawImage>& image) {
    if (!image) return;
    // Added before the early returns, so that a texture or a size that arrives later is still
    // fitted.
    image->Owner().GetOrAdd<PhotoFit>();
    Texture* texture = image->GetTexture().get();
    if (!texture || texture->Width() < 1 || texture->Height() < 1) {
        image->SetUvRect({0, 0, 1, 1});
        return;
    }
    const Vec2 size = SizeForPhoto(image->Frame());
    if (size.x <= 1 || size.y <= 1) return;

    // The photo's edge pixels fill the margins.
    texture->SetWrap(TextureWrap::Clamp);
    const float rectAspect = size.x / size.y;
    const float photoAspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    // The span is how much of the texture's extent the rect covers, above 1 on the axis with
    // margins. A square photo in a 200 × 100 rect gives (2, 1), so u runs from -0.5 to 1.5 and the
    // photo fills the middle half.
    const Vec2 span = rectAspect > photoAspect ? Vec2(rectAspect / photoAspect, 1) : Vec2(1, photoAspect / rectAspect);
    image->SetUvRect({(1 - span.x) / 2, (1 - span.y) / 2, span.x, span.y});
}

void UiFontApplier::OnWake() {
    if (!font) return;
    UiKit::ThemeFont = font;
    Apply();
}

// Reaches only the texts that exist at the time of the call, inactive ones included; call it again
// for texts added later.
void UiFontApplier::Apply() {
    for (UiText* text : Owner().GetAllInChildren<UiText>(Include::Inactive)) text->SetFont(font);
}

void PhotoFit::OnLateUpdate() {
    if (!img) img = Owner().Get<UiRawImage>();
    if (!img) return;
    const Vec2 size = img->Frame().Size();
    // The weak pointer lets the texture be freed while it is remembered here. The limit applies to
    // a squared length, so size changes below 0.00001 units do not cause a new fit.
    if (img->GetTexture() == lastTexture.lock() && LengthSquared(size - lastSize) < 1e-10f) return;
    lastTexture = img->GetTexture();
    lastSize = size;
    UiKit::FitPhoto(img);
}

}  // namespace Railway::Game
