#include "game/ui/screens/OfferPanel.h"

#include "engine/render/Image.h"

#include "game/ui/kit/SafeAreaFitter.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/screens/Sunburst.h"

#include <functional>

namespace Railway::Game {
namespace {

constexpr int SortingOrder = 1180;
constexpr float PopSeconds = 0.28f;
constexpr float PrizeX = -285;

constexpr Color Navy{0.09f, 0.12f, 0.2f, 0.99f};
constexpr Color Gold{1, 0.8f, 0.3f, 1};
constexpr Color GoldDark{0.86f, 0.55f, 0.12f, 1};
constexpr Color Green{0.22f, 0.68f, 0.3f, 1};

UiText& Label(UiParent parent, const Placement& at, const TextStyle& style, float shadow = 0) {
    // Wrapped across, and free to run over its rect downward unless it is cut off.
    UiText& label = Ui::Label(parent, "Text", at, "", style).SetFont(UiKit::DefaultFont()).SetTruncate(false);
    if (shadow > 0) label.SetShadow({2, -3}, Color::Black.WithAlpha(shadow));
    return label;
}

/// The rect of its parent, a little lower: the side that makes a flat shape a slab.
Placement Underside() {
    return At::Fill({0, -8, 0, 8});
}

/// The popup's own pictures are white with a computed alpha, whose byte is 255 × alpha cut down, never rounded up:
/// what is fainter than a byte's worth stays clear.
SpritePtr NewTex(int width, int height, const std::function<float(int x, int y)>& alpha, Insets border = {}) {
    Image bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(FloorToInt(255 * Clamp01(alpha(x, y))))};
    return Sprite::FromImage(std::move(bitmap), border);
}

/// A rounded rectangle with a corner radius of 24 and a soft edge one pixel wide. Its corners are its border, so that
/// drawn sliced it keeps them at every size.
SpritePtr RoundedSprite() {
    constexpr int Size = 64;
    constexpr float Corner = 24;
    static const SpritePtr rounded = NewTex(
        Size, Size,
        [](int x, int y) {
            const auto beyond = [](int at) {
                const float centre = static_cast<float>(at) + 0.5f;
                return std::max({Corner - centre, centre - (Size - Corner), 0.f});
            };
            return Corner + 0.5f - Length(Vec2(beyond(x), beyond(y)));
        },
        Insets(Corner));
    return rounded;
}

/// A disc as wide as the picture, with a soft edge one pixel wide.
SpritePtr CircleSprite() {
    constexpr int Size = 128;
    static const SpritePtr circle =
        NewTex(Size, Size, [](int x, int y) { return Size / 2.f - Length(Vec2(x, y) + 0.5f - Size / 2.f); });
    return circle;
}

UiImage& Rounded(UiParent parent, std::string name, const Placement& at, Color color) {
    return Ui::Box(parent, std::move(name), at, {.color = color}).SetSprite(RoundedSprite());
}

/// A glow that keeps its light close to the middle, so that the prize stands out of it.
SpritePtr GlowSprite() {
    constexpr int Size = 128;
    static const SpritePtr glowSprite = NewTex(Size, Size, [](int x, int y) {
        const float fromMiddle = Length(Vec2(x, y) + 0.5f - Size / 2.f) / (Size / 2.f);
        return Square(Clamp01(1 - fromMiddle));
    });
    return glowSprite;
}

SpritePtr RaysSprite() {
    static const SpritePtr raysSprite = NewTex(SunburstSize, SunburstSize, SunburstAlpha);
    return raysSprite;
}

/// Clear at the bottom row and opaque at the top, squared, so that the light stays near the top.
SpritePtr GradientSprite() {
    constexpr int Width = 4, Height = 64;
    static const SpritePtr gradient =
        NewTex(Width, Height, [](int, int y) { return Square(static_cast<float>(y) / (Height - 1)); });
    return gradient;
}

}  // namespace

OfferPanel& OfferPanel::Build() {
    Canvas& canvas = Canvas::Create("Offer popup", SortingOrder, {.mode = CanvasScaling::Expand});
    canvas.Owner().SetActive(false);
    auto& offer = canvas.Owner().Add<OfferPanel>();

    Ui::Box(canvas, "Dim", At::Fill(), {.color = {0.01f, 0.02f, 0.05f, 0.8f}});
    offer.panel = Rounded(canvas, "Panel", At::Center({0, 10}, {1120, 660}), GoldDark).Frame();
    UiImage& inner = Rounded(offer.panel, "Inner", At::Fill(5), Navy);
    Ui::Picture(inner, "Sheen", At::TopBand(260), GradientSprite(), {0.35f, 0.5f, 0.85f, 0.22f}).SetKeepAspect(false);
    offer.BuildPrize();
    offer.BuildHeader();
    offer.BuildTexts();
    offer.BuildButtons();
    SafeAreaFitter::Attach(canvas.Frame());
    return offer;
}

void OfferPanel::BuildPrize() {
    hero = Ui::Node(panel, "Hero", At::Center({PrizeX, 10}, {460, 460}));
    rays = Ui::Picture(hero, "Rays", At::Center({}, {520, 520}), RaysSprite(), {1, 0.85f, 0.45f, 0.28f}).Frame();
    glow = Ui::Picture(hero, "Glow", At::Center({}, {400, 400}), GlowSprite());
    icon = Ui::Picture(hero, "Icon", At::Center({}, {250, 250}), nullptr);
    UiImage& tag = Rounded(panel, "Once", At::Center({PrizeX, -248}, {330, 54}), {0.55f, 0.25f, 0.85f});
    onceTag = tag.Owner();
    onceText = Label(tag, At::Fill(), {.size = 24, .bold = true});
}

void OfferPanel::BuildHeader() {
    UiRect& ribbon = Ui::Node(panel, "Header ribbon", At::Point({0.5f, 1}, Vec2(0.5f), {}, {720, 92}));
    Rounded(ribbon, "Shadow", Underside(), {0.55f, 0.3f, 0.05f});
    Rounded(ribbon, "Face", At::Fill(), Gold);
    header = Label(ribbon, At::Fill(), {.size = 38, .color = {0.25f, 0.13f, 0.02f}, .bold = true, .minSize = 22})
                 .SetTruncate(true);

    UiButton& close = Ui::Button(panel, "Close", At::Point({1, 1}, Vec2(0.5f), {-14, -14}, {78, 78}),
                                 {.color = {0.82f, 0.22f, 0.2f}});
    close.Owner().Get<UiImage>()->SetSprite(CircleSprite());
    Label(close, At::Fill(), {.size = 50, .bold = true}).SetText("×");
    close.Clicked.Add(this, [this] { Declined.Raise(); });
}

void OfferPanel::BuildTexts() {
    const auto fromTop = [](float y, float height) { return At::Point({0.5f, 1}, {0, 1}, {-30, -y}, {540, height}); };
    title = Label(panel, fromTop(82, 70), {.size = 52, .align = Anchor::UpperLeft, .bold = true, .minSize = 30}, 0.6f)
                .SetTruncate(true);
    info = Label(panel, fromTop(158, 120), {.size = 26, .color = {0.78f, 0.86f, 1}, .align = Anchor::UpperLeft})
               .SetTruncate(true);
    bigAmount = Label(panel, At::Point(Vec2(0.5f), {0, 0.5f}, {-30, 40}, {540, 110}),
                      {.size = 84, .color = Gold, .align = Anchor::MiddleLeft, .bold = true}, 0.6f);
}

void OfferPanel::BuildButtons() {
    constexpr Vec2 Size{520, 116};
    UiButton& buy = Ui::Button(panel, "Button", At::Bottom({240, 70}, Size), {.color = Green});
    buy.Owner().Get<UiImage>()->SetSprite(RoundedSprite());
    buyRect = buy.Frame();
    // Its children are drawn over its own face: the darker slab and the shine, then the label.
    Rounded(buy, "Under", Underside(), Green * 0.6f).SetHitTarget(false);
    Rounded(buy, "Shine", At::TopBand(0.38f * Size.y, {12, 6}), {1, 1, 1, 0.16f}).SetHitTarget(false);
    buyText = Label(buy, At::Fill(), {.size = 46, .bold = true}, 0.45f);
    buy.Clicked.Add(this, [this] { Accepted.Raise(); });

    UiButton& later =
        Ui::Button(Owner(), "Later", At::Center({0, -400}, {360, 70}), {.color = Color::White.WithAlpha(0.08f)});
    later.Owner().Get<UiImage>()->SetSprite(RoundedSprite());
    laterText = Label(later, At::Fill(), {.size = 30, .color = {0.8f, 0.84f, 0.92f, 0.85f}});
    later.Clicked.Add(this, [this] { Declined.Raise(); });
}

void OfferPanel::OnEnable() {
    openedAt = Time::RealNow();
    OnUpdate();
}

void OfferPanel::OnUpdate() {
    const float t = Time::RealNow() - openedAt;
    const float p = Clamp01(t / PopSeconds) - 1;
    panel->SetScale(0.82f + 0.18f * (1 + 2.2f * p * p * p + 1.2f * p * p));
    rays->SetRotation(-10 * t);
    hero->SetPosition({PrizeX, 10 + 6 * std::sin(1.8f * t)});
    glow->SetColor(Gold.WithAlpha(0.32f + 0.08f * std::sin(2.4f * t)));
    buyRect->SetScale(1 + 0.035f * std::sin(4.2f * t));
}

}  // namespace Railway::Game
