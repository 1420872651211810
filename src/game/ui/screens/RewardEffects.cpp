#include "game/ui/screens/RewardEffects.h"

#include "engine/base/Random.h"
#include "game/core/GameEvents.h"
#include "game/core/Saturating.h"
#include "game/core/Wallet.h"
#include "game/stations/CargoManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/LevelPopup.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/PauseMenu.h"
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
constexpr float BannerHeight = 120, BannerBelowPopup = -410;  ///< units above the middle of the screen
constexpr float BannerPitch = 76;
constexpr Color BannerGold{1, 0.84f, 0.37f, 1};

bool IsQuiet(const std::string& reason) {
    return reason == "debug" || reason == "passive_drivers" || reason == "passive_science";
}

}  // namespace

void RewardEffects::OnCurrencyFx(const CurrencyChanged& change) {
    if (change.delta <= 0 || IsQuiet(change.reason)) return;
    std::int64_t& waiting = pendingFx[static_cast<std::size_t>(change.currency)];
    waiting = SaturatingAdd(waiting, change.delta);
    if (!pendingFxAt) pendingFxAt = Time::RealNow() + GatherSeconds;
}

void RewardEffects::DropPendingCoins() {
    pendingFx[static_cast<std::size_t>(Currency::Coins)] = 0;
}

void RewardEffects::UpdateFx(float dt) {
    if (Object* layer = fxLayer ? &fxLayer->Owner() : nullptr; layer && layer->Parent()->Children().back() != layer)
        layer->SetAsLastSibling();
    PlaceLayer();
    if (pendingFxAt && Time::RealNow() >= *pendingFxAt && !KeepsGathering()) ShowPending();

    for (Flyer& flyer : flyers) Advance(flyer, dt);
    std::erase_if(flyers, [](const Flyer& flyer) { return !flyer.graphic; });
    UpdatePunches(dt);
}

/// The station window fills the middle of the screen while the train stands, and what a stop pays would hide its rows.
/// Its footer stays empty, since it answers on the message line, so the banners take that line and the amounts the
/// room under the window.
void RewardEffects::PlaceLayer() const {
    if (!fxLayer || !fxLayer->Parent()) return;
    const Ref<UiWindow>& station = ui.Windows().view.stationWindow;
    const Object* window = Widgets::IsShown(station) ? station->Owner().Find("Window") : nullptr;
    float shift = 0;
    if (window && !ui.Windows().Open() && !ui.Pause().IsOpen()) {
        const float foot = fxLayer->Parent()->FromScreen(window->Get<UiRect>()->ScreenRect().Min()).y;
        const float middle = fxLayer->Parent()->LocalRect().Center().y;
        shift = std::min(foot - middle - BannerHeight, 0.f);
    }
    if (fxLayer->Position().y != shift) fxLayer->SetPosition({fxLayer->Position().x, shift});
}

/// A transfer pays at every step. Its amounts must neither land on each other nor hide the window that reports it.
bool RewardEffects::KeepsGathering() const {
    if (!CargoManager::Instance || !CargoManager::Instance->IsBusy()) return false;
    return !flyers.empty() || Widgets::IsShown(ui.Windows().view.stationWindow);
}

void RewardEffects::ShowPending() {
    pendingFxAt.reset();
    for (std::size_t i = 0; i < pendingFx.size(); ++i)
        SpawnReward(static_cast<Currency>(i), std::exchange(pendingFx[i], 0));
}

void RewardEffects::Advance(Flyer& flyer, float dt) {
    flyer.t += dt;
    const float elapsed = flyer.t - flyer.delay;
    if (!flyer.graphic || elapsed < 0) return;
    flyer.graphic->Owner().SetActive(true);
    if (elapsed < flyer.popTime) return Pop(flyer, elapsed / flyer.popTime);
    if (elapsed < flyer.popTime + flyer.flyTime) return Fly(flyer, (elapsed - flyer.popTime) / flyer.flyTime);

    if (flyer.target && flyer.target->Owner().IsActive()) punches[flyer.target] = 1;
    if (flyer.icon) ui.Sounds().PlayCoin();
    flyer.graphic->Owner().DestroyNow();
}

void RewardEffects::Pop(const Flyer& flyer, float progress) {
    const float swell = Clamp01(2.5f * progress);
    const float scale = flyer.icon ? SmoothStep(0.2f, 1, progress) : 0.3f + 0.7f * swell + 0.25f * std::sin(Pi * swell);
    const float way = flyer.icon ? 1 - Square(1 - progress) : progress;
    flyer.graphic->Frame().SetScale(scale).SetScreenPosition(Lerp(flyer.from, flyer.burst, way));
}

void RewardEffects::Fly(const Flyer& flyer, float progress) const {
    const bool homing = flyer.target && flyer.target->Owner().IsActive();
    const Vec2 end = homing ? flyer.target->ScreenRect().Center() : flyer.burst + Up(FreeRise);
    const Vec2 control = Lerp(flyer.burst, end, 0.5f) + Up(ArcHeight);
    const float way = Square(progress);
    flyer.graphic->Frame()
        .SetScale(1 - (flyer.icon ? 0.4f : 0.55f) * way)
        .SetScreenPosition(Lerp(Lerp(flyer.burst, control, way), Lerp(control, end, way), way));
    if (!flyer.icon) flyer.graphic->SetAlpha(InverseLerp(1, 0.6f, progress));
}

void RewardEffects::UpdatePunches(float dt) {
    for (auto& [counter, left] : punches) {
        left = std::max(0.f, left - PunchesPerSecond * dt);
        if (counter) counter->SetScale(1 + 0.25f * std::sin(Pi * left));
    }
    std::erase_if(punches, [](const auto& punch) { return punch.second <= 0; });
}

void RewardEffects::SpawnReward(Currency currency, std::int64_t amount, std::optional<Vec2> start) {
    if (amount <= 0 || !fxLayer) return;
    PlaceLayer();
    const Vec2 from = start.value_or(fxLayer->ToScreen({0, -60 - 70 * static_cast<int>(currency)}));
    const UiText* counter = ui.Top().CounterFor(currency);
    const Ref<UiRect> target = counter ? &counter->Frame() : nullptr;

    UiText& text = MakeFloatingText("+" + Wallet::WithIcon(currency, amount));
    flyers.push_back(
        {.graphic = text, .from = from, .burst = from + Up(30), .target = target, .popTime = 0.75f, .flyTime = 0.55f});
    Pop(flyers.back(), 0);

    const SpritePtr sprite = SpriteFor(currency);
    const int count = sprite ? Clamp(flyingIcons, 0, amount < SmallAmount ? 2 : MostIcons) : 0;
    for (int i = 0; i < count; ++i) {
        UiImage& icon = Ui::Picture(fxLayer, "FlyingIcon", At::Center({}, {54, 54}), sprite);
        icon.Owner().SetActive(false);
        const float angle = Random::Range(0.f, Tau);
        const float radius = Up(Random::Range(70.f, 150.f)).y;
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
    if (count == 0) ui.Sounds().PlayCoin();
}

void RewardEffects::SpawnBanner(std::string_view text) {
    if (!fxLayer) return;
    PlaceLayer();
    UiText& banner = MakeFloatingText(text);
    banner.SetFontSize(RoundToInt(1.3 * banner.FontSize())).SetColor(BannerGold);
    // One reward often brings two banners, so each takes the line under those that are still up.
    const auto earlier = std::ranges::count(flyers, true, &Flyer::banner);
    const float top = ui.Levels().IsShown() ? BannerBelowPopup : BannerHeight;
    const Vec2 from = fxLayer->ToScreen({0, top - BannerPitch * static_cast<float>(earlier)});
    flyers.push_back(
        {.graphic = banner, .from = from, .burst = from + Up(20), .popTime = 1.6f, .flyTime = 0.6f, .banner = true});
    Pop(flyers.back(), 0);
}

UiText& RewardEffects::MakeFloatingText(std::string_view text) const {
    constexpr const char* Name = "FloatingReward";
    UiText& label = floatingTextTemplate ? Ui::Clone(*floatingTextTemplate, fxLayer, Name)
                                         : UiKit::MakeText(fxLayer, Name, nullptr, 46, Anchor::MiddleCenter);
    if (!floatingTextTemplate) label.SetBold().SetOverflow().SetOutline(3, {0, 0, 0, 0.85f}).Frame().SetSize({600, 80});
    label.SetText(text).SetHitTarget(false);
    return label;
}

SpritePtr RewardEffects::SpriteFor(Currency currency) const {
    return currency == Currency::Gems ? ui.gemSprite : currency == Currency::Science ? ui.scienceSprite : ui.coinSprite;
}

Vec2 RewardEffects::Up(float units) const {
    return fxLayer->ToScreen({0, units}) - fxLayer->ToScreen({0, 0});
}

}  // namespace Railway::Game
