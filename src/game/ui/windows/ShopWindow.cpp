/*
 * Offers coins for watching ads and sells coins and science for gems, and opens itself when money
 * runs short. A fill reads the packs, their yields and bonuses from the balance and turns each
 * into a card; a press goes to AdRewards or BaseService, which decides and whose answer is told to
 * the player. Shortages come in through OnNotEnough, which thins out bursts before OpenShopFor
 * switches windows.
 */
#include "game/ui/windows/ShopWindow.h"

#include "engine/base/Utf8.h"
#include "game/core/GameBalance.h"
#include "game/core/Wallet.h"
#include "game/economy/BaseService.h"
#include "game/platform/AdRewards.h"
#include "game/platform/AdsManager.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/WindowBodies.h"

namespace Railway::Game {
namespace {

constexpr float ShortageBurstSeconds = 0.5f;

// Without a bonus the text is empty; the same holds for the ribbon.
std::string BonusInfo(int percent) {
    return percent > 0 ? Loc::T("ui.shop.bonus_info", percent) : "";
}

std::string BonusRibbon(int percent) {
    return percent > 0 ? Loc::T("ui.shop.bonus_ribbon", percent) : "";
}

}  // namespace

void ShopWindow::FillShop() {
    List().Header("shop_packs", Loc::T("ui.shop.packs"));
    FillAdCoins();
    FillCoinsForGems();
    FillScienceForGems("");
}

void ShopWindow::FillAdCoins() {
    const AdRewards& ads = Root().AdRewards();
    // No daily allowance means no card. An allowance that is used up keeps the card, with its
    // button disabled and naming the limit.
    if (ads.CoinAdsPerDay() <= 0) return;
    const int left = ads.CoinAdsLeft();
    ui.Windows().CardOrRow("packs", "ad_coins",
                           {.sprite = ui.coinSprite,
                            .title = "+" + Wallet::WithIcon(Currency::Coins, ads.CoinsPerAd()),
                            .info = Loc::T("ui.shop.ad_coins_left", left, ads.CoinAdsPerDay()),
                            .main = {Loc::T(left > 0 ? "ui.shop.ad_watch" : "ui.ads.limit_today"),
                                     left > 0 && AdsManager::CanShowRewarded(), [this] { WatchCoinAd(); }},
                            .ribbon = Loc::T("ui.shop.free")});
}

void ShopWindow::WatchCoinAd() {
    AdRewards& ads = Root().AdRewards();
    // The reward is reported through a callback, by which time the window may be gone, hence the
    // Ref and its test.
    const bool started = ads.TryCoinAd([self = Ref(this)](std::int64_t coins) {
        if (self) self->SayReceived(Wallet::WithIcon(Currency::Coins, coins));
    });
    // Coins left for today mean that the ad itself could not be started.
    if (!started) ui.Say(Loc::T(ads.CoinAdsLeft() <= 0 ? "ui.ads.limit_today" : "ui.ads.unavailable"));
}

void ShopWindow::FillCoinsForGems() {
    const GameBalance* balance = Root().Balance();
    // Returns before the header, so that no empty section appears.
    if (!balance || balance->coinGemPacks.empty()) return;
    List().Header("shop_coins", Loc::T("ui.shop.coins"));
    for (const int gems : balance->coinGemPacks)
        PackCard("coins", "coins_",
                 {gems, {Currency::Coins, balance->CoinsForGems(gems)}, balance->CoinGemBonus(gems)});
}

// The prefix goes before the header's key and the cards' keys: with "lab_", a pack of 50 gems
// becomes "lab_sci_50" under "lab_science".
void ShopWindow::FillScienceForGems(const std::string& keyPrefix) {
    const GameBalance* balance = Root().Balance();
    if (!balance || balance->scienceGemPacks.empty()) return;
    const std::string section = keyPrefix + "science";
    List().Header(section, Loc::T("ui.shop.science"));
    for (const int gems : balance->scienceGemPacks)
        PackCard(section, keyPrefix + "sci_",
                 {gems, {Currency::Science, balance->ScienceForGems(gems)}, balance->ScienceGemBonus(gems)});
}

void ShopWindow::PackCard(std::string_view grid, const std::string& keyPrefix, const Pack& pack) {
    // Entries of zero or fewer gems in the balance are passed over. The gem count ends the card's
    // key, so sizes within a section should differ.
    if (pack.gems <= 0) return;
    // Takes a copy of the pack, since the callers pass a temporary. Only the gem count goes to the
    // service; the amount on the card is for show.
    const auto buy = [this, pack] {
        BaseService& base = Root().Base();
        const bool coins = pack.gives.currency == Currency::Coins;
        ui.Say((coins ? base.TryBuyCoins(pack.gems) : base.TryBuyScience(pack.gems)).message);
    };
    const bool coins = pack.gives.currency == Currency::Coins;
    ui.Windows().CardOrRow(grid, keyPrefix + std::to_string(pack.gems),
                           {.sprite = coins ? ui.coinSprite : ui.scienceSprite,
                            .title = Wallet::WithIcon(pack.gives.currency, pack.gives.amount),
                            .info = BonusInfo(pack.bonusPercent),
                            .main = {RailwayUI::PriceLabel({Currency::Gems, pack.gems}), true, buy},
                            .ribbon = BonusRibbon(pack.bonusPercent)});
}

void ShopWindow::OnNotEnough(Currency currency, std::int64_t missing) {
    // Time counts from the last shortage let through, because dropped ones do not move the mark.
    // The mark starts at -10, so even a shortage at time 0 passes: 0 + 10 is above 0.5.
    if (Time::RealNow() - notEnoughAt < ShortageBurstSeconds) return;
    notEnoughAt = Time::RealNow();
    OpenShopFor(currency, missing);
}

void ShopWindow::OpenShopFor(Currency currency, std::int64_t missing) {
    MenuWindows& windows = ui.Windows();
    if (!windows.view.shopWindow || !RailwayGame::IsReady()) return;
    // The daily window is closed before the shop opens in its place.
    if (windows.DailyWindowOpen()) ui.Bodies().daily.CloseDaily();
    // Set before the window opens, so that the source is already known while it does.
    windows.shopSource = "not_enough";
    ui.OpenWindow(windows.view.shopWindow);

    const std::string& name = Loc::T("ui.reward_type." + Utf8::ToLower(ToString(currency)));
    ui.Say(Loc::T("ui.shop.need_more_free", name, Wallet::WithIcon(currency, missing)));
}

}  // namespace Railway::Game
