/*
 * Turns deliveries and rewards into experience and levels, which are stored in the shared game
 * state. While bound, passenger and cargo events are priced by the balance and go through Work,
 * which hands whole points to AddXp; Grant pays the wallet and calls AddXp directly. AddXp raises
 * the levels and asks for a save. Only the fraction left over by Work is kept in the object
 * itself.
 */
#include "game/core/Progression.h"

#include "engine/base/Calendar.h"
#include "game/Prelude.h"
#include "game/core/GameBalance.h"
#include "game/core/GameEvents.h"
#include "game/core/GameState.h"
#include "game/core/Saturating.h"
#include "game/core/SaveSystem.h"
#include "game/core/Wallet.h"

namespace Railway::Game {
namespace {

int KeyOf(const DateTime& date) {
    // Keys compare in date order, but their difference is not a number of days: 20250201 -
    // 20250131 is 70.
    return date.year * 10'000 + date.month * 100 + date.day;
}

}  // namespace

int Progression::Level() const {
    return state.profile.level;
}

std::int64_t Progression::Xp() const {
    return state.profile.xp;
}

std::int64_t Progression::TotalXp() const {
    ProfileState& profile = state.profile;
    // No total beside some progress means it was never counted, so the levels passed are added up:
    // at the built-in rates, level 2 with 100 XP gives 100 + 800 = 900.
    if (profile.totalXp <= 0 && (profile.level > 1 || profile.xp > 0)) {
        profile.totalXp = profile.xp;
        for (int level = 1; level < profile.level && profile.totalXp < INT64_MAX; ++level)
            profile.totalXp = SaturatingAdd(profile.totalXp, XpFor(level));
    }
    return profile.totalXp;
}

std::int64_t Progression::XpFor(int level) const {
    constexpr double PlainBase = 800, PlainExponent = 1.35;
    if (balance) return balance->XpForLevel(level);
    return RoundToInt<std::int64_t>(PlainBase * std::pow(std::max(1, level), PlainExponent));
}

void Progression::AddXp(std::int64_t amount, const std::string& source) {
    if (amount <= 0) return;
    XpGained.RaiseGuarded(amount, source);
    ProfileState& profile = state.profile;
    profile.xp = SaturatingAdd(profile.xp, amount);
    profile.totalXp = SaturatingAdd(profile.totalXp, amount);
    // One gain can pass several levels. The cost is taken before the level rises, since XpToNext
    // depends on it: at the built-in rates, 1000 XP at level 1 leaves 200 at level 2.
    while (profile.xp >= XpToNext()) {
        profile.xp -= XpToNext();
        profile.level = SaturatingAdd(profile.level, 1);
        LevelUp.RaiseGuarded(profile.level);
    }
    save.RequestSave();
}

void Progression::Work(double amount, const std::string& source) {
    // Written this way round, the test also turns away NaN, which would otherwise stay in the
    // carry.
    if (!(amount > 0)) return;
    xpCarry += amount;
    const double whole = std::floor(xpCarry);
    xpCarry -= whole;
    AddXp(TruncateToInt<std::int64_t>(whole), source);
}

void Progression::Grant(Reward reward, std::string_view reason) {
    const std::string walletReason = "reward_" + std::string(reason);
    if (reward.coins > 0) wallet.Add(Currency::Coins, reward.coins, walletReason);
    if (reward.gems > 0) wallet.Add(Currency::Gems, reward.gems, walletReason);
    if (reward.science > 0) wallet.Add(Currency::Science, reward.science, walletReason);
    AddXp(reward.xp);
    // AddXp asks for no save when the XP is zero, so the points ask for their own.
    if (reward.bpPoints > 0) {
        state.battlePass.points = SaturatingAdd(state.battlePass.points, reward.bpPoints);
        save.RequestSave();
    }
}

void Progression::Bind() {
    GameEvents::Subscribe(this, &Progression::OnPassengers);
    GameEvents::Subscribe(this, &Progression::OnCargo);
}

void Progression::Unbind() {
    GameEvents::Unsubscribe(this, &Progression::OnPassengers);
    GameEvents::Unsubscribe(this, &Progression::OnCargo);
}

const GameBalance& Progression::Rates() const {
    return GameBalance::OrDefault(balance);
}

void Progression::OnPassengers(const PassengersDelivered& delivery) {
    Work(delivery.count * Rates().xpPerPassenger, "pax");
}

void Progression::OnCargo(const CargoDelivered& delivery) {
    // Cargo delivered to the site it came from earns nothing; an empty origin is not a match.
    const bool carriedBack = !delivery.fromSite.empty() && delivery.fromSite == delivery.toSite;
    if (carriedBack) return;
    if (delivery.fromSite == "warehouse")
        Work(delivery.amount * Rates().xpPerMarketUnit, "market");
    else
        Work(delivery.amount * Rates().xpPerCargoUnit, "cargo");
}

int Progression::DayKey(std::int64_t unixTime) {
    return KeyOf(Calendar::Local(unixTime));
}

int Progression::PreviousDayKey(std::int64_t unixTime) {
    // Step back from the local date as if it were in UTC, where all days are equally long.
    return KeyOf(Calendar::Utc(Calendar::FromUtc(Calendar::Local(unixTime)) - Calendar::SecondsPerDay));
}

}  // namespace Railway::Game
