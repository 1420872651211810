/*
 * Turns income into moving texts and icons on the effects layer. Currency changes are summed by
 * currency for a short time, then `UpdateFx` hands each sum to `SpawnReward`, which adds one text
 * and some icons to `flyers`. Every frame each flyer waits out its delay, pops out to its burst
 * point and flies on; on landing it destroys its object and starts a punch on its counter. Banners
 * take the same path without a target. `UpdateFx` has to run each frame, or nothing moves or is
 * removed.
 */
#include "game/ui/screens/RewardEffects.h"

#include "engine/base/Random.h"
#include "game/core/GameEvents.h"
#include "game/core/Saturating.h"
#include "game/core/Wallet.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/TopBar.h"
#include "game/ui/screens/UiSounds.h"

namespace Railway::Game {
namespace {

constexpr float GatherSeconds = 0.3f;
constexpr int MostIcons = 12;
constexpr std::int64_t SmallAmount = 10;  ///< less than this gets two icons at most
constexpr float FreeRise = 220;           ///< units that something with no target rises
constexpr float ArcHeight = 120;
constexpr float PunchesPerSecond = 4;
constexpr float SmallestScale = 0.05f;
constexpr float BannerHeight = 120;  ///< units above the middle of the layer
constexpr float AmountHeight = -60, AmountPitch = 70;
constexpr Color BannerGold{1, 0.84f, 0.37f, 1};

// Income for these reasons is never shown as an effect.
bool IsQuiet(const std::string& reason) {
    return reason == "debug" || reason == "passive_drivers" || reason == "passive_science";
}

}  // namespace

void RewardEffects::OnCurrencyFx(const CurrencyChanged& change) {
    if (change.delta <= 0 || IsQuiet(change.reason)) return;
    std::int64_t& waiting = pendingFx[static_cast<std::size_t>(change.currency)];
    waiting = SaturatingAdd(waiting, change.delta);
    // Only the first income sets the time, and later ones do not put it off. Gains of 5 at 10.0 s
    // and 7 at 10.2 s appear together as 12 at 10.3 s.
    if (!pendingFxAt) pendingFxAt = Time::RealNow() + GatherSeconds;
}

void RewardEffects::DropPendingCoins() {
    pendingFx[static_cast<std::size_t>(Currency::Coins)] = 0;
    pendingFxAt.reset();
}

void RewardEffects::UpdateFx(float dt) {
    // Looks at the order first, so that the layer is moved only when something else has come to
    // lie over it.
    if (Object* layer = fxLayer ? &fxLayer->Owner() : nullptr; layer && layer->Parent()->Children().back() != layer)
        layer->SetAsLastSibling();
    if (pendingFxAt && Time::RealNow() >= *pendingFxAt) ShowPending();

    for (auto flyer = flyers.rbegin(); flyer != flyers.rend(); ++flyer) Advance(*flyer, dt);
    // Landed flyers have lost their graphic in `Advance`. They are erased only now, because
    // erasing inside the loop would upset its iterators.
    std::erase_if(flyers, [](const Flyer& flyer) { return !flyer.graphic; });
    UpdatePunches(dt);
}

void RewardEffects::ShowPending() {
    pendingFxAt.reset();
    // Each slot is emptied as it is read, so no sum is shown twice. `SpawnReward` ignores the
    // zeros.
    for (std::size_t i = 0; i < pendingFx.size(); ++i)
        SpawnReward(static_cast<Currency>(i), std::exchange(pendingFx[i], 0));
}

// One clock runs through all the phases. The fourth icon of a reward has a delay of 0.15 s, pops
// for 0.3 s and flies for 0.62 s, so it lands after 1.07 s.
void RewardEffects::Advance(Flyer& flyer, float dt) {
    if (!flyer.graphic) return;
    flyer.t += dt;
    const float elapsed = flyer.t - flyer.delay;
    if (elapsed < 0) return;
    flyer.graphic->Owner().SetActive(true);
    if (elapsed < flyer.popTime) return Pop(flyer, elapsed / flyer.popTime);
    if (const float progress = (elapsed - flyer.popTime) / flyer.flyTime; progress < 1) return Fly(flyer, progress);

    // Set to 1 and not added to, so icons that land close together restart the punch instead of
    // piling it up.
    if (flyer.target && flyer.target->Owner().IsActive()) punches[flyer.target] = 1;
    if (flyer.icon) ui.Sounds().PlayCoin();
    std::exchange(flyer.graphic, nullptr)->Owner().DestroyNow();
}

void RewardEffects::Pop(const Flyer& flyer, float progress) const {
    // The swell is complete at 40 % of the time. A text grows from 0.3 to full size by then and
    // holds it for the rest of the pop.
    const float swell = Clamp01(2.5f * progress);
    const float scale = flyer.icon ? SmoothStep(0.2f, 1, progress) : 0.3f + 0.7f * swell + 0.25f * std::sin(Pi * swell);
    const float way = flyer.icon ? 1 - Square(1 - progress) : progress;
    flyer.graphic->Frame()
        .SetScale(std::max(scale, SmallestScale))
        .SetScreenPosition(Lerp(flyer.from, flyer.burst, way));
}

void RewardEffects::Fly(const Flyer& flyer, float progress) const {
    // Tested anew in every frame: the flight follows a counter that moves, and turns into a plain
    // rise if the counter is hidden on the way.
    const bool homing = flyer.target && flyer.target->Owner().IsActive();
    const Vec2 end = homing ? flyer.target->ScreenRect().Center() : flyer.burst + Up(FreeRise);
    // The middle point of a quadratic curve, which the nested `Lerp`s below trace. The curve
    // passes half of `ArcHeight`, 60 units, above the middle of the straight line.
    const Vec2 control = Lerp(flyer.burst, end, 0.5f) + Up(ArcHeight);
    const float way = std::min(Square(progress), 1.f);
    flyer.graphic->Frame()
        .SetScale(1 - (flyer.icon ? 0.4f : 0.55f) * way)
        .SetScreenPosition(Lerp(Lerp(flyer.burst, control, way), Lerp(control, end, way), way));
    // The last 40 % of its flight.
    if (!flyer.icon) flyer.graphic->SetAlpha(1 - std::max(0.f, progress - 0.6f) / 0.4f);
}

void RewardEffects::UpdatePunches(float dt) {
    for (auto& [counter, left] : punches) {
        // A punch lasts a quarter of a second and is largest, at 1.25, halfway through. Stopping
        // at exactly 0 brings the scale back to 1 before the entry is erased.
        left = std::max(0.f, left - PunchesPerSecond * dt);
        if (counter) counter->SetScale(1 + 0.25f * std::sin(Pi * left));
    }
    std::erase_if(punches, [](const auto& punch) { return punch.second <= 0; });
}

void RewardEffects::SpawnReward(Currency currency, std::int64_t amount, std::optional<Vec2> start) {
    if (amount <= 0 || !fxLayer) return;
    const float line = static_cast<float>(currency);
    const Vec2 from = start.value_or(fxLayer->ToScreen({0, AmountHeight - AmountPitch * line}));
    const UiText* counter = ui.Top().CounterFor(currency);
    const Ref<UiRect> target = counter ? &counter->Frame() : nullptr;

    UiText& text = MakeFloatingText("+" + Wallet::WithIcon(currency, amount));
    flyers.push_back(
        {.graphic = text, .from = from, .burst = from + Up(30), .target = target, .popTime = 0.75f, .flyTime = 0.55f});
    // Places and scales the text at once, as it is already active and would otherwise wait for its
    // first `Advance`.
    Pop(flyers.back(), 0);

    const SpritePtr sprite = SpriteFor(currency);
    // With `flyingIcons` at 6, an amount of 9 gets two icons and an amount of 10 gets six. Without
    // a sprite there are none.
    const int count = sprite ? Clamp(flyingIcons, 0, amount < SmallAmount ? 2 : MostIcons) : 0;
    for (int i = 0; i < count; ++i) {
        UiImage& icon = Ui::Picture(fxLayer, "FlyingIcon", At::Center({}, {54, 54}), sprite);
        icon.Frame().SetScreenPosition(from);
        icon.Owner().SetActive(false);
        const float angle = Random::Range(0.f, Tau);
        const float radius = Random::Range(70.f, 150.f) * LayerScale();
        const float place = static_cast<float>(i);
        flyers.push_back({.graphic = icon,
                          .from = from,
                          .burst = from + Vec2(std::cos(angle), std::sin(angle)) * radius,
                          .target = target,
                          .delay = 0.05f * place,
                          .popTime = 0.3f,
                          .flyTime = 0.5f + 0.04f * place,
                          .icon = true});
    }
    // The sound otherwise comes from landing icons, so a reward without any plays it here.
    if (count == 0) ui.Sounds().PlayCoin();
}

void RewardEffects::SpawnBanner(std::string_view text) {
    if (!fxLayer) return;
    UiText& banner = MakeFloatingText(text);
    banner.SetFontSize(RoundToInt(1.3 * banner.FontSize())).SetColor(BannerGold);
    const Vec2 from = fxLayer->ToScreen({0, BannerHeight});
    flyers.push_back({.graphic = banner, .from = from, .burst = from + Up(20), .popTime = 1.6f, .flyTime = 0.6f});
    Pop(flyers.back(), 0);
}

UiText& RewardEffects::MakeFloatingText(std::string_view text) const {
    constexpr const char* Name = "FloatingReward";
    UiText& label = floatingTextTemplate ? Ui::Clone(*floatingTextTemplate, fxLayer, Name)
                                         : UiKit::MakeText(fxLayer, Name, nullptr, 46, Anchor::MiddleCenter);
    // Styles only a text made in code; a clone keeps the look of its template.
    if (!floatingTextTemplate) label.SetBold().SetOverflow().SetOutline(3, {0, 0, 0, 0.85f}).Frame().SetSize({600, 80});
    label.SetText(text).SetHitTarget(false);
    label.Owner().SetActive(true);
    label.Owner().SetAsLastSibling();
    return label;
}

SpritePtr RewardEffects::SpriteFor(Currency currency) const {
    return currency == Currency::Gems ? ui.gemSprite : currency == Currency::Science ? ui.scienceSprite : ui.coinSprite;
}

float RewardEffects::LayerScale() const {
    const float pixels = fxLayer->ToScreen({1, 0}).x - fxLayer->ToScreen({0, 0}).x;
    // Never zero or negative, so the burst radius keeps a usable size even when the layer has no
    // width on the screen.
    return pixels > 0 ? pixels : 1;
}

// The difference of two converted points, so that the layer's own position cancels out.
Vec2 RewardEffects::Up(float units) const {
    return fxLayer->ToScreen({0, units}) - fxLayer->ToScreen({0, 0});
}

}  // namespace Railway::Game
