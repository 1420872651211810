#include "game/ui/screens/RewardEffects.h"

#include "engine/base/Random.h"
#include "game/core/GameEvents.h"
#include "game/core/Saturating.h"
#include "game/core/Wallet.h"
#include "game/stations/CargoManager.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/ClearWaySearch.h"
#include "game/ui/screens/LevelPopup.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/OfferPopup.h"
#include "game/ui/screens/OfflinePopup.h"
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
constexpr float BannerHeight = 120;  ///< units above the middle of the screen
constexpr float BannerPitch = 76, AmountPitch = 70;
constexpr Color BannerGold{1, 0.84f, 0.37f, 1};
constexpr float AnswerSettles = 0.3f;  ///< seconds after a card closes, in which the next card may come up
constexpr float NewsSettles =
    0.1f;  ///< seconds in which what a banner tells of shows on the screen: a level brings buttons
constexpr float LookAgain = 0.25f;  ///< seconds, for room on a screen that had none
constexpr int WaySamples = 24;      ///< over a life
constexpr float Clearance = 8;      ///< units between an effect and what it keeps clear of
constexpr float Faint = 0.05f;      ///< an alpha at which a text is as good as gone
constexpr float LongestWait = 10;   ///< seconds that banners look for room on a screen that has none

Rect Hull(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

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
    if (pendingFxAt && Time::RealNow() >= *pendingFxAt && !KeepsGathering()) ShowPending();
    const bool asks = SomethingAsks();
    if (asks) askedAt = Time::RealNow();
    const bool cardCame = asks && !asking;
    asking = asks;
    GiveWay(cardCame);
    const float settled = std::max(askedAt ? *askedAt + AnswerSettles : 0.f, bannerCameAt + NewsSettles);
    if (!waitingBanners.empty() && Time::RealNow() >= std::max(settled, nextLook)) LaunchBanners();
    if (!asks)
        for (WaitingBanner& banner : waitingBanners) banner.waited += dt;
    DropLongWaiting();

    for (Flyer& flyer : flyers) Advance(flyer, dt);
    std::erase_if(flyers, [](const Flyer& flyer) { return !flyer.graphic; });
    UpdatePunches(dt);
}

bool RewardEffects::SomethingAsks() const {
    return RailwayUI::AnyPopupOpen() || ui.Offline().IsShown() || ui.Pause().IsOpen() || OfferPopup::IsOpen() ||
           GameHints::IsOpen();
}

/// A card that comes up, or a control or a text that comes up in the rest of the way of a banner or an amount under
/// way, would have it lie over them: it leaves the screen and waits again, to start afresh where the screen leaves
/// room. An amount takes its icons with it.
void RewardEffects::GiveWay(bool cardCame) {
    const auto underWay = [](const Flyer& flyer) {
        return flyer.graphic && flyer.keepsOff && flyer.t - flyer.delay < WayEnds(flyer);
    };
    if (std::ranges::none_of(flyers, underWay)) return;
    const EffectRoom room(fxLayer->Owner());
    std::vector<WaitingBanner> recalled;
    for (Flyer& flyer : flyers) {
        if (!underWay(flyer) || (!cardCame && room.IsClear(WayOf(flyer, flyer.t - flyer.delay), *flyer.keepsOff)))
            continue;
        if (flyer.IsBanner()) {
            flyer.graphic->SetAlpha(1);
            flyer.graphic->Owner().SetActive(false);
            // A card asks for an answer, and the time that the player takes is not time without room.
            const float cutShort = cardCame ? 0 : flyer.t - flyer.delay;
            recalled.push_back({ComponentAs<UiText>(*flyer.graphic), flyer.waited + cutShort});
        } else {
            for (Flyer& icon : flyers)
                if (icon.icon && icon.from == flyer.from && icon.target == flyer.target && icon.graphic)
                    std::exchange(icon.graphic, nullptr)->Owner().DestroyNow();
            flyer.graphic->Owner().DestroyNow();
            OnCurrencyFx({.currency = flyer.currency, .delta = flyer.amount});
        }
        flyer.graphic = nullptr;
    }
    waitingBanners.insert(waitingBanners.begin(), recalled.begin(), recalled.end());
}

/// A banner tells of a moment. Where the screen has had no room for one for so long since it was due, the player has
/// moved on: it is dropped rather than kept for a screen that may never come. Its flights that gave way count, so that
/// one that keeps taking off and giving way, to a control that throbs at the edge of its way, is dropped as well.
void RewardEffects::DropLongWaiting() {
    std::erase_if(waitingBanners, [](const WaitingBanner& banner) {
        if (banner.text && banner.waited <= LongestWait) return false;
        if (banner.text) banner.text->Owner().DestroyNow();
        return true;
    });
}

EffectRoom RewardEffects::Room() const {
    EffectRoom room(fxLayer->Owner());
    for (const Flyer& flyer : flyers)
        if (flyer.graphic && flyer.way.width > 0) room.Avoid(flyer.way);
    return room;
}

void RewardEffects::LaunchBanners() {
    std::erase_if(waitingBanners, [](const WaitingBanner& banner) { return !banner.text; });
    if (waitingBanners.empty() || !fxLayer) return;
    nextLook = Time::RealNow() + LookAgain;
    // As many of them as there is room for, the first first; the rest look again.
    const ClearWaySearch search(Room(), *fxLayer);
    std::optional<std::vector<Flyer>> placed;
    for (auto count = waitingBanners.size(); count > 0 && !placed; --count)
        placed = PlaceBanners(std::span(waitingBanners).first(count), search);
    if (!placed) return;
    waitingBanners.erase(waitingBanners.begin(), waitingBanners.begin() + static_cast<std::ptrdiff_t>(placed->size()));
    for (Flyer& flyer : *placed) {
        flyer.graphic->Owner().SetActive(true);
        flyers.push_back(flyer);
        Advance(flyers.back(), 0);
    }
}

/// Most screens leave the place where a banner rises free. Where one does not, the banners move up or down as one to
/// the nearest place where their whole way passes over no control and no text. Where there is none they rise less, and
/// where even that finds nothing they wait for the screen to change: a banner over a text leaves neither readable.
std::optional<std::vector<RewardEffects::Flyer>> RewardEffects::PlaceBanners(std::span<const WaitingBanner> banners,
                                                                             const ClearWaySearch& search) const {
    const std::optional<ClearWaySearch::Place> place =
        search.ForBanners([&](float rise) { return WayOfAll(BannerLines(banners, rise)); });
    if (!place) return std::nullopt;
    std::vector<Flyer> lines = BannerLines(banners, place->rise);
    for (Flyer& flyer : lines) {
        flyer.from.y += place->shift;
        flyer.burst.y += place->shift;
        flyer.way.y += place->shift;
        flyer.keepsOff = place->keepsOff;
    }
    return lines;
}

std::vector<RewardEffects::Flyer> RewardEffects::BannerLines(std::span<const WaitingBanner> banners, float rise) const {
    const float pixels = Up(1).y;
    std::vector<Flyer> lines;
    for (const auto& [banner, waited] : banners) {
        const float line = static_cast<float>(lines.size());
        const Vec2 from = fxLayer->ToScreen({0, BannerHeight - BannerPitch * line});
        lines.push_back({.graphic = banner.Get(),
                         .from = from,
                         .burst = from + Up(20),
                         .popTime = 1.6f,
                         .flyTime = 0.6f,
                         .rise = rise,
                         .size = Vec2(banner->PreferredWidth(), banner->PreferredHeight()) * pixels,
                         .waited = waited});
        lines.back().way = WayOf(lines.back());
    }
    return lines;
}

Rect RewardEffects::WayOfAll(const std::vector<Flyer>& lines) {
    Rect way{};
    for (const Flyer& flyer : lines) way = way.width > 0 ? Hull(way, flyer.way) : flyer.way;
    return way;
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
    if (elapsed < flyer.popTime + flyer.flyTime) {
        const Pose pose = PoseAt(flyer, elapsed);
        flyer.graphic->Frame().SetScale(pose.scale).SetScreenPosition(pose.at);
        if (pose.alpha) flyer.graphic->SetAlpha(*pose.alpha);
        return;
    }

    if (flyer.target && flyer.target->Owner().IsActive()) punches[flyer.target] = 1;
    if (flyer.icon) ui.Sounds().PlayCoin();
    flyer.graphic->Owner().DestroyNow();
}

RewardEffects::Pose RewardEffects::PoseAt(const Flyer& flyer, float elapsed) const {
    if (elapsed < flyer.popTime) {
        const float progress = elapsed / flyer.popTime;
        const float swell = Clamp01(2.5f * progress);
        const float scale =
            flyer.icon ? SmoothStep(0.2f, 1, progress) : 0.3f + 0.7f * swell + 0.25f * std::sin(Pi * swell);
        const float way = flyer.icon ? 1 - Square(1 - progress) : progress;
        return {Lerp(flyer.from, flyer.burst, way), scale, {}};
    }
    const float progress = std::min((elapsed - flyer.popTime) / flyer.flyTime, 1.f);
    const bool homing = flyer.target && flyer.target->Owner().IsActive();
    const Vec2 end = homing ? flyer.target->ScreenRect().Center() : flyer.burst + Up(FreeRise * flyer.rise);
    const Vec2 control = Lerp(flyer.burst, end, 0.5f) + Up(ArcHeight * (homing ? 1 : flyer.rise));
    const float way = Square(progress);
    const std::optional<float> alpha = flyer.icon ? std::nullopt : std::optional<float>(InverseLerp(1, 0.6f, progress));
    return {Lerp(Lerp(flyer.burst, control, way), Lerp(control, end, way), way), 1 - (flyer.icon ? 0.4f : 0.55f) * way,
            alpha};
}

float RewardEffects::WayEnds(const Flyer& flyer) {
    // Its flight to the counter is over in a moment, but while it pops up it stays where it is.
    return flyer.target ? flyer.popTime : flyer.popTime + flyer.flyTime;
}

Rect RewardEffects::WayOf(const Flyer& flyer, float from) const {
    // At the same moments of its life from wherever it starts, so that the rest of a way lies within the whole of it.
    Rect way{};
    for (int sample = 0; sample <= WaySamples; ++sample) {
        const float at = WayEnds(flyer) * static_cast<float>(sample) / WaySamples;
        if (at < from) continue;
        const Pose pose = PoseAt(flyer, at);
        if (pose.alpha && *pose.alpha < Faint) continue;
        const Vec2 half = flyer.size * pose.scale / 2.f + Vec2(Up(Clearance).y);
        const Rect box = Rect::Between(pose.at - half, pose.at + half);
        way = way.width > 0 ? Hull(way, box) : box;
    }
    return way;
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
    const UiText* counter = ui.Top().CounterFor(currency);
    const Ref<UiRect> target = counter ? &counter->Frame() : nullptr;

    UiText& text = MakeFloatingText("+" + Wallet::WithIcon(currency, amount));
    const Vec2 from = start.value_or(fxLayer->ToScreen({0, -60 - AmountPitch * static_cast<float>(currency)}));
    Flyer amountFlyer{.graphic = text,
                      .from = from,
                      .burst = from + Up(30),
                      .target = target,
                      .popTime = 0.75f,
                      .flyTime = 0.55f,
                      .size = Vec2(text.PreferredWidth(), text.PreferredHeight()) * Up(1).y,
                      .currency = currency,
                      .amount = amount};
    amountFlyer.way = WayOf(amountFlyer);
    if (!start) {
        const bool othersUnderWay = std::ranges::any_of(flyers, [](const Flyer& flyer) { return flyer.way.width > 0; });
        const std::optional<ClearWaySearch::Place> place =
            ClearWaySearch(Room(), *fxLayer).ForAmount(amountFlyer.way, othersUnderWay);
        // Where the amounts before it leave no room, it waits for them to fly off.
        if (!place) {
            text.Owner().DestroyNow();
            OnCurrencyFx({.currency = currency, .delta = amount});
            return;
        }
        amountFlyer.keepsOff = place->keepsOff;
        amountFlyer.from.y += place->shift;
        amountFlyer.burst.y += place->shift;
        amountFlyer.way.y += place->shift;
    }
    flyers.push_back(amountFlyer);
    Advance(flyers.back(), 0);
    const Vec2 origin = amountFlyer.from;

    const SpritePtr sprite = SpriteFor(currency);
    const int count = sprite ? Clamp(flyingIcons, 0, amount < SmallAmount ? 2 : MostIcons) : 0;
    for (int i = 0; i < count; ++i) {
        UiImage& icon = Ui::Picture(fxLayer, "FlyingIcon", At::Center({}, {54, 54}), sprite);
        icon.Owner().SetActive(false);
        const float angle = Random::Range(0.f, Tau);
        const float radius = Up(Random::Range(70.f, 150.f)).y;
        const float place = static_cast<float>(i);
        flyers.push_back({.graphic = icon,
                          .from = origin,
                          .burst = origin + Vec2(std::cos(angle), std::sin(angle)) * radius,
                          .target = target,
                          .delay = 0.05f * place,
                          .popTime = 0.3f,
                          .flyTime = 0.5f + 0.04f * place,
                          .icon = true});
    }
    if (count == 0) ui.Sounds().PlayCoin();
}

void RewardEffects::SpawnBanner(std::string_view text) {
    // A level that was only a banner on the line has its card in the depot, which brings the same banner again.
    const auto same = [&](const WaitingBanner& waiting) { return waiting.text && waiting.text->Text() == text; };
    if (!fxLayer || std::ranges::any_of(waitingBanners, same)) return;
    UiText& banner = MakeFloatingText(text);
    banner.SetFontSize(RoundToInt(1.3 * banner.FontSize())).SetColor(BannerGold);
    banner.Owner().SetActive(false);
    waitingBanners.push_back({&banner});
    bannerCameAt = Time::RealNow();
}

bool RewardEffects::IsHoming(const UiGraphic& graphic) const {
    return std::ranges::any_of(flyers, [&](const Flyer& flyer) {
        return flyer.graphic == &graphic && flyer.target && flyer.t - flyer.delay >= flyer.popTime;
    });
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
