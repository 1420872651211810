/*
 * Builds a limit sign as a child of the speed panel and feeds it from `SpeedLimits`. The
 * constructor creates the whole tree hidden; after that each call of `UpdateSpeedLimit` shows or
 * hides it and sets the colours, the scale and the readout's overspeed tint. The texts are written
 * less often, by `RefreshTexts`, at most once per 0.05 seconds. Blinking, pulsing and that
 * countdown run on real time.
 */
#include "game/ui/hud/SpeedLimitSign.h"

#include "game/localisation/Loc.h"
#include "game/trains/SpeedLimits.h"

namespace Railway::Game {
namespace {

constexpr Color RingRed{0.86f, 0.1f, 0.1f, 1};
constexpr Color RingAmber{1, 0.8f, 0.1f, 1};
constexpr Color KindColor{0.9f, 0.93f, 1, 1};
constexpr float SignScale = 1.2f;
constexpr float WarningMeters = 400;   ///< a lower limit blinks from here on
constexpr float TextInterval = 0.05f;  ///< seconds

/// On for the first `seconds` of every period of real time.
bool Blink(float seconds, float period) {
    return Repeat(Time::RealNow(), period) < seconds;
}

Placement FromTopLeft(Vec2 center, Vec2 size) {
    return At::Point({0, 1}, Vec2(0.5f), center, size);
}

UiImage& Disc(UiParent parent, std::string name, const UiImage* shape, Color color, Vec2 center, float size) {
    UiImage& disc =
        Ui::Box(parent, std::move(name), FromTopLeft(center, Vec2(size)), {.color = color, .hitTarget = false});
    return disc.SetSprite(shape ? shape->GetSprite() : nullptr);
}

std::string DistanceText(float meters) {
    // From 1000 m on the distance is given in kilometres, so 1250 m becomes 1.25; below that it is
    // rounded down, so 999.9 m gives 999.
    if (meters >= 1000) return Loc::T("hud.limit_next_km", Loc::Number(meters / 1000, "0.00"));
    return Loc::T("hud.limit_next", FloorToInt(meters));
}

}  // namespace

// The readout's colour is taken here, before any overspeed tint, because `UpdateSpeedLimit` goes
// back to it.
SpeedLimitSign::SpeedLimitSign(UiText& speedText, const UiImage* speedRing, Vec2 offset, Color overspeedColor)
    : speedText(speedText), speedBaseColor(speedText.GetColor()), overspeedColor(overspeedColor) {
    BuildLimitSign(speedRing, offset);
}

void SpeedLimitSign::BuildLimitSign(const UiImage* speedRing, Vec2 offset) {
    Object& panel = *speedText->Owner().Parent();
    const UiImage* back = panel.Get<UiImage>();
    // Without a ring sprite the panel's own background stands in, tinted like the ring.
    const UiImage* ring = speedRing && speedRing->GetSprite() ? speedRing : back;

    constexpr Vec2 Face{60, -50};
    limitRoot = Ui::Node(panel, "SpeedLimit", At::Point(Vec2(0.5f), {0, 0.5f}, offset, {150, 200}));
    Disc(limitRoot, "Back", back, Color::White, Face, 96);
    Disc(limitRoot, "Ring", ring, RingRed, Face, 100);
    limitText = Label(limitRoot, "Limit", Face, {96, 60}, {.size = 40, .color = Color::Black, .bold = true});
    limitKind = Label(limitRoot, "Kind", {60, -110}, {150, 24}, {.size = 18, .color = KindColor});
    limitKind->SetShadow();

    constexpr Vec2 NextFace{28, -32};
    nextGroup = Ui::Node(limitRoot, "Next", At::TopLeft({0, -126}, {170, 64})).Owner();
    Disc(nextGroup, "SignBack", back, Color::White, NextFace, 52);
    nextRing = Disc(nextGroup, "SignRing", ring, RingRed, NextFace, 56);
    nextText = Label(nextGroup, "NextLimit", NextFace, {52, 40}, {.size = 22, .color = Color::Black, .bold = true});
    nextDist = Label(nextGroup, "NextDist", {110, -32}, {110, 40}, {.size = 20, .bold = true});
    nextDist->SetShadow();

    nextGroup->SetActive(false);
    limitRoot->Owner().SetActive(false);
}

UiText& SpeedLimitSign::Label(UiParent parent, std::string name, Vec2 center, Vec2 box, const TextStyle& style) const {
    return Ui::Label(parent, std::move(name), FromTopLeft(center, box), "", style)
        .SetFont(speedText->GetFont())
        .SetOverflow();
}

void SpeedLimitSign::UpdateSpeedLimit() {
    const bool active = SpeedLimits::Active();
    const bool over = active && SpeedLimits::Over();
    limitRoot->Owner().SetActive(active);
    // Over the limit, the readout has the pure overspeed colour for 0.3 s of every half second,
    // and is mixed 35% towards white for the other 0.2 s.
    speedText->SetColor(over ? Lerp(overspeedColor, Color::White, Blink(0.3f, 0.5f) ? 0 : 0.35f) : speedBaseColor);
    if (!active) return;

    // Over the limit the sign pulses between about 1.10 and 1.30; otherwise it rests at 1.2.
    limitRoot->SetScale(SignScale * (over ? 1 + 0.08f * std::sin(10 * Time::RealNow()) : 1));
    nextGroup->SetActive(SpeedLimits::NextKmh() > 0);
    // A drop from 80 to 60 blinks at 390 m; a rise from 60 to 80 stays red at any distance.
    const bool slowDown =
        SpeedLimits::NextKmh() < SpeedLimits::CurrentKmh() && SpeedLimits::NextDistance() < WarningMeters;
    nextRing->SetColor(slowDown && Blink(0.4f, 0.8f) ? RingAmber : RingRed);

    // The timer starts at 0, so the first update with limits active writes the texts at once.
    limitTimer -= Time::RealDelta();
    if (limitTimer > 0) return;
    limitTimer = TextInterval;
    RefreshTexts();
}

void SpeedLimitSign::RefreshTexts() const {
    limitText->SetText(std::to_string(SpeedLimits::CurrentKmh()));
    limitKind->SetText(SpeedLimits::KindLabel(SpeedLimits::CurrentKind()));
    if (SpeedLimits::NextKmh() < 1) return;
    nextText->SetText(std::to_string(SpeedLimits::NextKmh()));
    nextDist->SetText(DistanceText(SpeedLimits::NextDistanceLive()));
}

}  // namespace Railway::Game
