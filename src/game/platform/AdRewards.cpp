/*
 * Decides how many rewarded offers are left today, what each is worth, and pays when AdsManager
 * runs the callback. Each Try method checks its limit, captures the amounts in a closure and hands
 * it to ShowRewarded. The closure then counts the use, pays, requests a save and calls `onDone`,
 * in that order. In the flavour where `AdsManager::Free()` holds, the same path pays without an
 * ad, under limits of its own.
 */
#include "game/platform/AdRewards.h"

#include "engine/base/Format.h"
#include "game/core/GameBalance.h"
#include "game/core/GameClock.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/platform/AdsManager.h"

namespace Railway::Game {
namespace {

// Seconds; a smaller setting in the balance is raised to this.
constexpr std::int64_t ShortestSkip = 60;

int Left(int limit, int used) {
    return std::max(0, limit - used);
}

}  // namespace

// Though const, this writes to the saved state: the first access on a different day clears all the
// counters together. Read and raise counters only through here, or yesterday's uses would count
// against today.
AdLimitState& AdRewards::Today() const {
    AdLimitState& counters = game.State().adLimits;
    const int today = Progression::DayKey(game.Clock().Now());
    if (counters.day != today) counters = {.day = today};
    return counters;
}

const GameBalance& AdRewards::Limits() const {
    // Stands in when there is no balance. Its zero per level makes a coin ad pay the base amount
    // whatever the player's level.
    static const GameBalance builtIn{.coinsPerAdPerLevel = 0};
    return game.Balance() ? *game.Balance() : builtIn;
}

int AdRewards::SkipAdsPerDay() const {
    return AdsManager::Free() ? 1 : Limits().skipAdsPerDay;
}
int AdRewards::SkipAdsLeft() const {
    return Left(SkipAdsPerDay(), Today().skipAds);
}
std::int64_t AdRewards::SkipSeconds() const {
    return std::max(ShortestSkip, Limits().rewardedSkipSeconds);
}
bool AdRewards::CanSkipAd() const {
    return SkipAdsLeft() > 0 && AdsManager::CanShowRewarded();
}

std::string AdRewards::SkipLabel() const {
    if (SkipAdsLeft() <= 0) return Loc::T("ui.ads.limit_today");
    const std::string duration = GameClock::FormatDuration(SkipSeconds());
    return Format("{0} ({1})", Loc::T(AdsManager::Free() ? "ui.btn.free_skip" : "ui.btn.ad_skip", duration),
                  SkipAdsLeft());
}

bool AdRewards::TrySkipAd(const std::shared_ptr<JobRecord>& job, std::function<void()> onDone) {
    if (!job || SkipAdsLeft() <= 0) return false;
    // Today() is asked again when the reward arrives, so an ad started before midnight and
    // rewarded after it counts against the new day.
    const auto pay = [this, job, seconds = SkipSeconds(), onDone] {
        ++Today().skipAds;
        game.Jobs().Shorten(job, seconds);
        game.RequestSave();
        if (onDone) onDone();
    };
    return AdsManager::ShowRewarded(pay, "skip_job");
}

int AdRewards::TripDoublesPerDay() const {
    return AdsManager::Free() ? 1 : Limits().tripDoubleAdsPerDay;
}
int AdRewards::TripDoublesLeft() const {
    return Left(TripDoublesPerDay(), Today().tripDoubles);
}

bool AdRewards::TryDoubleTrip(std::int64_t coins, std::int64_t xp, std::function<void()> onDone) {
    // One positive amount is enough, and the payment below skips the other.
    if (TripDoublesLeft() <= 0 || (coins <= 0 && xp <= 0)) return false;
    // A progress reset replaces the progression, and a trip of the old game earns the new one nothing.
    const auto pay = [this, earner = Ref<Progression>(game.Progression()), coins, xp, onDone] {
        if (earner != &game.Progression()) return;
        ++Today().tripDoubles;
        if (coins > 0) game.Wallet().Add(Currency::Coins, coins, "reward_ad_trip");
        if (xp > 0) earner->AddXp(xp);
        game.RequestSave();
        if (onDone) onDone();
    };
    return AdsManager::ShowRewarded(pay, "trip_x2");
}

int AdRewards::CoinAdsPerDay() const {
    return AdsManager::Free() ? 0 : Limits().coinAdsPerDay;
}
int AdRewards::CoinAdsLeft() const {
    return Left(CoinAdsPerDay(), Today().coinAds);
}

std::int64_t AdRewards::CoinsPerAd() const {
    const GameBalance& limits = Limits();
    // Level 1 earns the base alone. With a base of 100, 20 per level and level 5 this is 100 + 20
    // * 4 = 180; a maximum of 150 would cut it to 150, and a maximum of 0 means no cap.
    const std::int64_t coins =
        limits.coinsPerAdBase + limits.coinsPerAdPerLevel * (std::max(1, game.Progression().Level()) - 1);
    return limits.coinsPerAdMax > 0 ? std::min(coins, limits.coinsPerAdMax) : coins;
}

bool AdRewards::TryCoinAd(std::function<void(std::int64_t)> onDone) {
    if (CoinAdsLeft() <= 0) return false;
    const auto pay = [this, coins = CoinsPerAd(), onDone] {
        ++Today().coinAds;
        game.Wallet().Add(Currency::Coins, coins, "reward_ad_coins");
        game.RequestSave();
        if (onDone) onDone(coins);
    };
    return AdsManager::ShowRewarded(pay, "coins");
}

int AdRewards::DerailRepairsLeft() const {
    return AdsManager::Free() ? Left(1, Today().derailRepairs) : std::numeric_limits<int>::max();
}

void AdRewards::UseDerailRepair() {
    // Only the flavour with a daily limit of one needs the count.
    if (!AdsManager::Free()) return;
    ++Today().derailRepairs;
    game.RequestSave();
}

std::int64_t AdRewards::DailyBonusCoins() const {
    return AdsManager::Free() ? CoinsPerAd() : 0;
}

}  // namespace Railway::Game
