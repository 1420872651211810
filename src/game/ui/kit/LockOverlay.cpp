/*
 * Covers a locked control with a veil, a padlock and the level that unlocks it. Set finds the
 * overlay by name among the target's children and builds it at the first need; later calls reuse
 * it, refit its shape and rewrite the level. A level of zero or less only hides it. The padlock is
 * computed once, pixel by pixel, and then kept.
 */
#include "game/ui/kit/LockOverlay.h"

#include "game/localisation/Loc.h"
#include "game/ui/kit/MenuButton.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::Game {
namespace {

constexpr const char* OverlayName = "LockOverlay";
constexpr Color VeilColor{0.03f, 0.05f, 0.09f, 0.62f};
constexpr Color LevelColor{1, 0.86f, 0.45f, 1};
constexpr int LockPixels = 64;

const StartupHook resetHook(StartupHook::Reset, &LockOverlay::ResetStatics);

// A target of 100 by 120 gives 42. A size that is not a number passes through the clamp and is
// replaced by 40.
float PadlockSize(const UiRect& target) {
    const float size = Clamp(0.42f * std::min(target.Width(), target.Height()), 22, 64);
    return std::isnan(size) ? 40 : size;
}

/// A gold that lightens upward; the keyhole lets most of the background through.
Color PadlockPixel(int column, int row) {
    const float x = static_cast<float>(column) + 0.5f - LockPixels / 2.f;
    const float y = static_cast<float>(row) + 0.5f;
    // Body and shackle are measured as depth inside the shape, negative outside. The body is a
    // rounded box 40 wide, from y 6 to 36; the shackle is a ring 6 thick round (0, 38), cut off
    // below y 30.
    const float body = 4 - Length(glm::max(Vec2(std::abs(x) - 16, std::abs(y - 21) - 11), Vec2(0)));
    const float shackle = y >= 30 ? 3 - std::abs(Length(Vec2(x, y - 38)) - 13) : -1;
    const bool keyhole = (y > 13 && y < 24 && std::abs(x) < 1.6f) || Length(Vec2(x, y - 24)) < 3.7f;
    // Adding a half turns depth into a soft edge one pixel wide.
    const float coverage = Clamp01(std::max(body, shackle) + 0.5f);
    return Lerp(Color{0.95f, 0.78f, 0.35f}, Color{1, 0.92f, 0.60f}, y / LockPixels)
        .WithAlpha(keyhole ? 0.15f * coverage : coverage);
}

const UiImage* WithSprite(const Object& object) {
    const UiImage* image = object.Get<UiImage>();
    return image && image->GetSprite() ? image : nullptr;
}

}  // namespace

void LockOverlay::Set(const Ref<UiRect>& target, int level) {
    if (!target) return;
    Object* overlay = target->Owner().Find(OverlayName);
    if (level <= 0) {
        if (overlay) overlay->SetActive(false);
        return;
    }
    if (!overlay) overlay = &Build(*target).Owner();
    overlay->SetActive(true);
    // The last child is drawn on top, so children added since the previous call would otherwise
    // cover the veil.
    if (target->Owner().Children().back() != overlay) overlay->SetAsLastSibling();
    if (auto* veil = overlay->Get<UiImage>()) FitShape(*target, *veil);
    if (auto* text = overlay->GetInChildren<UiText>(Include::Inactive))
        text->SetText(Loc::T("unlock.lock_short", level));
}

UiImage& LockOverlay::Build(UiRect& target) {
    // Taken once, when the overlay is built; later calls do not recompute it. A size of 42 gives a
    // strip 23.1 high and a font size of 18.
    const float size = PadlockSize(target);
    UiImage& veil = Ui::Box(target, OverlayName, At::Fill(), {.color = VeilColor, .hitTarget = false});
    Ui::Element(veil).SetIgnored();
    Ui::Picture(veil, "Lock", At::Center({0, 0.22f * size}, Vec2(size)), LockSprite());
    const Placement strip{{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, std::max(0.55f * size, 22.f)}};
    Ui::Label(veil, "Level", strip, "", {.color = LevelColor, .bold = true, .wrap = false})
        .SetFont(UiKit::DefaultFont())
        .SetFontSize(RoundToInt(Clamp(0.42f * size, 16, 26)))
        .SetShadow({1.5f, -1.5f}, {0, 0, 0, 0.8f});
    return veil;
}

// Looks first at the button's graphic, then at the target's own image, then at its direct
// children. The overlay itself is passed over, or the veil could take its shape from itself.
const UiImage* LockOverlay::Shape(const UiRect& target) {
    const Object& owner = target.Owner();
    const UiButton* button = owner.Get<UiButton>();
    if (const auto* tile = owner.Get<MenuButton>(); !button && tile) button = tile->button;
    if (const UiImage* face = button && button->targetGraphic ? WithSprite(button->targetGraphic->Owner()) : nullptr)
        return face;
    if (const UiImage* own = WithSprite(owner)) return own;
    for (const Object* child : owner.Children())
        if (const UiImage* image = child->name != OverlayName ? WithSprite(*child) : nullptr) return image;
    return nullptr;
}

void LockOverlay::FitShape(const UiRect& target, UiImage& overlay) {
    const UiImage* shape = Shape(target);
    if (!shape) return;
    if (overlay.GetSprite() != shape->GetSprite()) overlay.CopyShape(*shape);

    const UiRect& shapeRect = shape->Frame();
    if (&shapeRect == &target) {
        overlay.Frame().Place(At::Fill());
    } else if (shapeRect.Parent() == &target) {
        overlay.Frame().Place(shapeRect.Placed());
        overlay.Owner().SetLocalScale(shapeRect.Owner().LocalScale());
    } else {
        // A shape elsewhere in the tree has another parent space, so its corners go through the
        // screen into the target's. They become offsets from the target's corners: a shape from 10
        // to 90 in a target from 0 to 100 gives 10 and -10.
        const Rect box = shapeRect.LocalRect(), targetBox = target.LocalRect();
        const auto inTarget = [&](Vec2 corner) { return target.FromScreen(shapeRect.ToScreen(corner)); };
        overlay.Frame().Place(
            At::Corners({0, 0}, {1, 1}, inTarget(box.Min()) - targetBox.Min(), inTarget(box.Max()) - targetBox.Max()));
    }
}

const SpritePtr& LockOverlay::LockSprite() {
    if (!lockSprite) lockSprite = Sprite::Generate(LockPixels, LockPixels, PadlockPixel);
    return lockSprite;
}

}  // namespace Railway::Game
