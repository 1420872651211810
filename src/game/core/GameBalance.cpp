/*
 * Answers questions about the balance: the XP a level takes, what gems buy, and which upgrade,
 * staff or research entry has a given key. Gem purchases run through PackBonus for the percentage
 * and WorthOf for the sum, so coins and science follow one rule. A lookup that finds nothing
 * returns null.
 */
#include "game/core/GameBalance.h"

#include "game/Prelude.h"
#include "game/core/FindShared.h"

namespace Railway::Game {
namespace {

// The packs need not be sorted: with packs of 10, 50, 150 and 400, 200 gems settle on 150 and its
// 30 %. Of equal packs the first counts, and a pack without a bonus gives 0.
int PackBonus(const std::vector<int>& packs, const std::vector<int>& bonuses, std::int64_t gems) {
    int largest = 0;
    int bonus = 0;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        if (packs[i] <= largest || packs[i] > gems) continue;
        largest = packs[i];
        bonus = i < bonuses.size() ? std::max(0, bonuses[i]) : 0;
    }
    return bonus;
}

std::int64_t WorthOf(std::int64_t gems, std::int64_t perGem, int bonusPercent) {
    return RoundToInt<std::int64_t>(static_cast<double>(gems) * perGem * (1 + bonusPercent / 100.0));
}

}  // namespace

const GameBalance& GameBalance::OrDefault(const GameBalance* balance) {
    static const GameBalance builtIn;
    return balance ? *balance : builtIn;
}

// Levels below 1 count as level 1. With the default figures level 2 gives 800 × 2^1.35 ≈ 2039,
// rounded to 2040.
std::int64_t GameBalance::XpForLevel(int level) const {
    constexpr double Step = 10, Least = 100;
    const double exact = xpBase * std::pow(std::max(1, level), double{xpExponent});
    return TruncateToInt<std::int64_t>(std::max(Least, Step * Round(exact / Step)));
}

std::shared_ptr<NamedUpgrade> GameBalance::BaseUpgrade(std::string_view key) const {
    return FindShared(
        baseUpgrades, [](const NamedUpgrade& upgrade) -> auto& { return upgrade.track.key; }, key);
}

std::shared_ptr<StaffDef> GameBalance::Staff(StaffKind kind) const {
    return FindShared(staff, &StaffDef::kind, kind);
}

std::shared_ptr<ResearchNode> GameBalance::Research(std::string_view key) const {
    return FindShared(research, &ResearchNode::key, key);
}

int GameBalance::CoinGemBonus(std::int64_t gems) const {
    return PackBonus(coinGemPacks, coinGemBonusPercent, gems);
}

int GameBalance::ScienceGemBonus(std::int64_t gems) const {
    return PackBonus(scienceGemPacks, scienceGemBonusPercent, gems);
}

std::int64_t GameBalance::CoinsForGems(std::int64_t gems) const {
    return WorthOf(gems, coinsPerGem, CoinGemBonus(gems));
}

std::int64_t GameBalance::ScienceForGems(std::int64_t gems) const {
    return WorthOf(gems, sciencePerGem, ScienceGemBonus(gems));
}

}  // namespace Railway::Game
