/*
 * Sorts each wallet change by its sign into an income or a spend sum, and names the source of
 * coins by matching the wallet reason against ordered rules. The sums grow until they are sent;
 * each then becomes at most one analytics event and starts again from nothing. Gems are only
 * totalled, without a source.
 */
#include "game/core/MoneyReport.h"

#include "engine/base/Utf8.h"
#include "game/Prelude.h"
#include "game/core/Analytics.h"
#include "game/core/GameEvents.h"
#include "game/core/Saturating.h"

namespace Railway::Game {
namespace {

constexpr float ShortestRatedMinutes = 0.5f;  ///< a rate over less time would be noise

enum class Match { Equals, Begins, Contains };
using enum Match;

struct Rule {
    Match match;
    std::string_view text;
    std::string_view source;

    bool Fits(std::string_view reason) const {
        return match == Equals   ? reason == text
               : match == Begins ? reason.starts_with(text)
                                 : Utf8::Contains(reason, text);
    }
};

// The first rule that fits a wallet reason names its source.
constexpr Rule IncomeRules[] = {
    {Equals, "fare", "pax"},
    {Equals, "sell_wagon", "sell_vehicle"},
    {Equals, "sell_loco", "sell_vehicle"},
    {Begins, "sell_", "cargo"},
    {Begins, "market_", "market"},
    {Equals, "schedule_run", "schedule"},
    {Equals, "passive_drivers", "drivers"},
    {Contains, "_ad", "ads"},
    {Equals, "reward_buy_coins", "gems"},
    {Equals, "reward_order", "orders"},
    {Begins, "reward_", "rewards"},
};

// Order matters: "buy_loco" also begins with "buy_", so the general rule must stay below the
// vehicle and factory ones, or they would count as cargo.
constexpr Rule SpendRules[] = {
    {Begins, "buy_loco", "vehicles"}, {Begins, "buy_wagon", "vehicles"}, {Begins, "buy_factory", "factories"},
    {Begins, "upgrade_", "upgrades"}, {Equals, "repair", "repair"},      {Equals, "refuel", "fuel"},
    {Begins, "hire_", "staff"},       {Begins, "fine", "fines"},         {Begins, "exchange_buy", "exchange"},
    {Begins, "buy_", "cargo"},        {Begins, "skip", "skip"},
};

std::string_view SourceOf(std::span<const Rule> rules, std::string_view reason) {
    const auto rule = std::ranges::find_if(rules, [&](const Rule& candidate) { return candidate.Fits(reason); });
    return rule == rules.end() ? "other" : rule->source;
}

}  // namespace

// The same holds here: "sell_wagon" gives "sell_vehicle" before "sell_" can claim it as cargo, and
// "reward_daily_ad" gives "ads", not "rewards".
std::string_view MoneyReport::IncomeSource(std::string_view reason) {
    return SourceOf(IncomeRules, reason);
}

std::string_view MoneyReport::SpendSource(std::string_view reason) {
    return SourceOf(SpendRules, reason);
}

void MoneyReport::Count(const CurrencyChanged& change) {
    if (change.delta == 0 || change.reason.empty() || change.reason == "debug") return;
    const bool earned = change.delta > 0;
    Flow& flow = earned ? income : spend;
    // Both flows hold positive amounts; the direction lies in the choice of flow.
    const std::int64_t amount = std::abs(change.delta);
    if (change.currency == Currency::Coins)
        flow.AddCoins(earned ? IncomeSource(change.reason) : SpendSource(change.reason), amount);
    else if (change.currency == Currency::Gems)
        flow.gems = SaturatingAdd(flow.gems, amount);
}

void MoneyReport::Send(float seconds) {
    // The sums are emptied even when the flow has nothing to send.
    std::exchange(income, {}).Send("income", seconds / 60);
    std::exchange(spend, {}).Send("spend", seconds / 60);
}

void MoneyReport::Flow::AddCoins(std::string_view source, std::int64_t coins) {
    if (const auto known = std::ranges::find(sources, source, &Source::name); known != sources.end())
        known->coins = SaturatingAdd(known->coins, coins);
    else
        sources.push_back({source, coins});
}

void MoneyReport::Flow::Send(std::string_view name, float minutes) const {
    Analytics::Pairs pairs;
    std::int64_t total = 0;
    for (const Source& source : sources) {
        pairs.push_back({std::string(source.name), source.coins});
        total = SaturatingAdd(total, source.coins);
    }
    // A flow with gems alone is still sent, with a total of 0.
    if (total <= 0 && gems <= 0) return;

    pairs.push_back({"total", total});
    pairs.push_back({"minutes", Round(minutes * 10.0) / 10});
    // 300 coins in 5 minutes give 3600 per hour. The limit also keeps a zero time out of the
    // division.
    pairs.push_back({"per_hour", minutes > ShortestRatedMinutes ? RoundToInt<std::int64_t>(total / minutes * 60) : 0});
    if (gems > 0) pairs.push_back({"gems", gems});
    Analytics::Event(name, pairs);
}

}  // namespace Railway::Game
