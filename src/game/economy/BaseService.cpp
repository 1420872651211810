/*
 * Turns the levels, headcounts and finished research in the game state into multipliers, slot
 * counts and hourly income, and sells the next step of each. Upgrades and research are paid first
 * and then run as real-time jobs; the level or key is recorded when the job's handler runs,
 * whereas hiring takes effect at once. Notify follows each purchase and each finished upgrade or
 * research. Passive income has its own path: Tick calls Simulate, which pays for the time since
 * the stamp in the state.
 */
#include "game/economy/BaseService.h"

#include "game/core/GameBalance.h"
#include "game/core/GameEvents.h"
#include "game/core/GameState.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/SaveSystem.h"
#include "game/core/Wallet.h"
#include "game/economy/Answers.h"
#include "game/economy/Every.h"
#include "game/economy/FactoryService.h"

namespace Railway::Game {
namespace {

constexpr float PayInterval = 5;  ///< real seconds
constexpr float DefaultLocoSlots = 2;
constexpr float DefaultWagonSlots = 6;
constexpr float MostTimeCrewSaves = 0.8f;  ///< share of a repair
constexpr int CoinsPerGemWithoutBalance = 100;
constexpr int SciencePerGemWithoutBalance = 10;

// A key without an entry counts as level 0, so upgrades never bought and staff never hired need no
// record.
int LevelIn(const std::vector<UpgradeLevelState>& list, std::string_view key) {
    const auto entry = std::ranges::find(list, key, &UpgradeLevelState::key);
    return entry == list.end() ? 0 : entry->level;
}

/// Levels never go down.
void SetLevel(std::vector<UpgradeLevelState>& list, std::string_view key, int level) {
    // Taking the larger level means that a job which ends late with a lower level cannot undo a
    // higher one.
    if (const auto entry = std::ranges::find(list, key, &UpgradeLevelState::key); entry != list.end())
        entry->level = std::max(entry->level, level);
    else
        list.push_back({std::string(key), level});
}

}  // namespace

BaseService::BaseService(GameState& state, const GameBalance* balance, GameClock& clock, Wallet& wallet,
                         RealTimeJobs& jobs, FactoryService& factories, SaveSystem& save)
    : state(state), balance(balance), clock(clock), wallet(wallet), jobs(jobs), save(save) {
    // The lambda keeps this service and the factories by reference, so both must outlive its last
    // call. The warehouse upgrade's value replaces the factories' own base capacity, which is
    // passed only as the fallback.
    factories.WarehouseCapacityProvider = [this, &factories] {
        return Value(WarehouseKey, factories.BaseWarehouseCapacity());
    };
    // Without a stamp the first Simulate would count from 1970 and pay the full maxPassiveHours to
    // a new game.
    if (state.lastPassiveUnix <= 0) state.lastPassiveUnix = clock.Now();

    jobs.RegisterHandler(UpgradeJob, [this](const JobRecord& job) { OnUpgradeFinished(job); });
    jobs.RegisterHandler(ResearchJob, [this](const JobRecord& job) { OnResearchFinished(job); });
    for (const char* kind : {LegacyBuildJob, LegacyOwnUpgradeJob}) jobs.RegisterHandler(kind, [](const JobRecord&) {});
}

void BaseService::Notify() {
    save.RequestSave();
    Changed.Raise();
}

// Upgrades

int BaseService::Level(const GameState& state, std::string_view key) {
    return LevelIn(state.baseUpgrades, key);
}

float BaseService::Value(std::string_view key, float fallback) const {
    const auto upgrade = Rules().BaseUpgrade(key);
    return upgrade ? upgrade->track.ValueAt(Level(key)) : fallback;
}

std::shared_ptr<JobRecord> BaseService::UpgradeJobFor(std::string_view key) const {
    return jobs.Find(UpgradeJob, key);
}

// Payment is the last check, so no refusal can follow once the money is spent.
Outcome BaseService::TryUpgrade(std::string_view key) {
    const auto upgrade = Rules().BaseUpgrade(key);
    if (!upgrade) return Outcome::Refused();
    const Feature gate = key == ResearchCenter ? Feature::ResearchCenter : Feature::BaseUpgrades;
    if (!Unlocks::Open(gate)) return Answers::Locked(gate);
    if (UpgradeJobFor(key)) return Answers::Refused("upgrade.in_progress");
    const auto next = upgrade->track.NextLevel(Level(key));
    if (!next) return Answers::Refused("upgrade.max");
    if (!wallet.TrySpend(next->cost, "upgrade_base_" + upgrade->track.key)) return Answers::NotEnoughMoney();

    // The job carries the level it leads to. Until it finishes, Level still gives the old one, and
    // UpgradeJobFor blocks a second purchase of the same key.
    jobs.Start(UpgradeJob, key, {}, Level(key) + 1, next->durationSeconds);
    Notify();
    return Answers::UpgradeStarted(next->durationSeconds);
}

void BaseService::OnUpgradeFinished(const JobRecord& job) {
    SetLevel(state.baseUpgrades, job.target, job.level);
    Notify();
}

int BaseService::LocoSlotCount() const {
    return RoundToInt(Value(LocoSlots, DefaultLocoSlots));
}

int BaseService::WagonSlotCount() const {
    const int slots = RoundToInt(Value(WagonSlots, DefaultWagonSlots));
    const auto upgrade = Rules().BaseUpgrade(WagonSlots);
    const auto levels = upgrade ? std::ssize(upgrade->track.levels) : 0;
    // Only the last level lifts the count to MaxWagonSlots. With five levels, level 4 worth 20
    // slots gives 20, while level 5 worth 24 gives 30; a last level worth 36 stays 36.
    return levels > 0 && Level(WagonSlots) >= levels ? std::max(slots, MaxWagonSlots) : slots;
}

float BaseService::RepairTimeMultiplier() const {
    // The crew's effect is clamped to 0..1 before it is scaled, so the crew alone never brings the
    // time below a fifth. An effect of 0.5 gives 1 - 0.5 * 0.8 = 0.6, and a repair shop value of
    // 0.9 makes it 0.54.
    return (1 - Clamp01(StaffEffect(StaffKind::RepairCrew)) * MostTimeCrewSaves) * Value(RepairShop, 1);
}

// Staff

int BaseService::StaffCount(StaffKind kind) const {
    return LevelIn(state.staff, ToString(kind));
}

float BaseService::StaffEffect(StaffKind kind) const {
    const auto staff = Rules().Staff(kind);
    return staff ? staff->effectPerUnit * static_cast<float>(StaffCount(kind)) : 0;
}

Outcome BaseService::TryHire(StaffKind kind) {
    const auto staff = Rules().Staff(kind);
    if (!staff) return Outcome::Refused();
    if (!Unlocks::Open(Feature::Staff)) return Answers::Locked(Feature::Staff);
    const int hired = StaffCount(kind);
    if (hired >= staff->maxCount) return Answers::Refused("staff.max");
    if (kind == StaffKind::Scientists && !HasResearchCenter()) return Answers::Refused("research.need_center");
    const std::string name(ToString(kind));
    // The price depends on how many are already hired, so the count is read before paying and the
    // same number decides the new level.
    if (!wallet.TrySpend(staff->hireCost.currency, staff->CostFor(hired), "hire_" + name))
        return Answers::NotEnoughMoney();

    SetLevel(state.staff, name, hired + 1);
    GameEvents::Publish(StaffHired{name, hired + 1});
    Notify();
    return Answers::Done("staff.hired", staff->LocalizedName());
}

// Research

bool BaseService::IsResearched(std::string_view key) const {
    return std::ranges::count(state.research, key) > 0;
}

std::shared_ptr<JobRecord> BaseService::ResearchJobFor(std::string_view key) const {
    return jobs.Find(ResearchJob, key);
}

Outcome BaseService::CanResearch(const ResearchNode& node) const {
    if (IsResearched(node.key)) return Answers::Refused("research.done");
    if (!HasResearchCenter()) return Answers::Refused("research.need_center");
    if (node.prerequisite.empty() || IsResearched(node.prerequisite)) return Outcome::Done();
    // A prerequisite that the balance does not know still blocks the node; its raw key then stands
    // in for the name.
    const auto first = Rules().Research(node.prerequisite);
    return Answers::Refused("research.requires", first ? first->LocalizedName() : node.prerequisite);
}

Outcome BaseService::TryResearch(std::string_view key) {
    const auto node = Rules().Research(key);
    if (!node) return Outcome::Refused();
    if (!Unlocks::Open(Feature::Research)) return Answers::Locked(Feature::Research);
    if (ResearchJobFor(key)) return Answers::Refused("upgrade.in_progress");
    // CanResearch ignores the cost and knows nothing of running jobs, so both are checked here
    // around it.
    if (const Outcome allowed = CanResearch(*node); !allowed) return allowed;
    if (!wallet.TrySpend(Currency::Science, node->scienceCost, "research_" + node->key))
        return Answers::Refused("research.not_enough_science");

    jobs.Start(ResearchJob, key, {}, 1, node->seconds);
    Notify();
    return Answers::UpgradeStarted(node->seconds);
}

void BaseService::OnResearchFinished(const JobRecord& job) {
    // A finished job for a key that is already there must not add it twice.
    if (!IsResearched(job.target)) state.research.push_back(job.target);
    Notify();
}

float BaseService::Bonus(ResearchEffect effect) const {
    float percent = 0;
    for (const auto& node : Rules().research) {
        // Percentages add up rather than multiply: finished nodes of 5 and 10 give 15.
        if (node->effect == effect && IsResearched(node->key)) percent += node->value;
    }
    return percent;
}

// One finished node of the kind is enough, even if the balance lists several.
bool BaseService::AutopilotResearched() const {
    bool needsResearch = false;
    for (const auto& node : Rules().research) {
        if (node->effect != ResearchEffect::UnlockAutopilot) continue;
        if (IsResearched(node->key)) return true;
        needsResearch = true;
    }
    return !needsResearch;
}

// What gems buy

Outcome BaseService::TryBuyCoins(std::int64_t gems) {
    if (gems <= 0) return Outcome::Refused();
    if (!wallet.TrySpend(Currency::Gems, gems, "buy_coins")) return Answers::NotEnoughGems();

    const std::int64_t coins = balance ? balance->CoinsForGems(gems) : gems * CoinsPerGemWithoutBalance;
    // The "reward" prefix matters: DailyTaskBoard's IsEarned leaves out such reasons, so bought
    // coins do not advance an earning task.
    wallet.Add(Currency::Coins, coins, "reward_buy_coins");
    Notify();
    return Answers::Done("shop.coins_bought", Wallet::WithIcon(Currency::Coins, coins));
}

Outcome BaseService::TryBuyScience(std::int64_t gems) {
    if (gems <= 0) return Outcome::Refused();
    if (!wallet.TrySpend(Currency::Gems, gems, "buy_science")) return Answers::NotEnoughGems();

    const std::int64_t science = balance ? balance->ScienceForGems(gems) : gems * SciencePerGemWithoutBalance;
    wallet.Add(Currency::Science, science, "buy_science");
    Notify();
    return Answers::Done("shop.science_bought", Wallet::Format(science));
}

// Passive income

void BaseService::Simulate() {
    const std::int64_t now = clock.Now();
    const auto longest = TruncateToInt<std::int64_t>(Rules().maxPassiveHours * 3600);
    // The exchange moves the stamp to now while it hands back the old one, so no stretch of time
    // is paid twice. Time beyond the limit is lost: with maxPassiveHours at 8, an absence of 10
    // hours pays 8. A stamp level with the clock or ahead of it pays nothing.
    const std::int64_t from = std::max(std::exchange(state.lastPassiveUnix, now), now - longest);
    if (from >= now) return;

    const double hours = static_cast<double>(now - from) / 3600;
    coinCarry += hours * CoinsPerHour();
    scienceCarry += hours * SciencePerHour();
    PayWholePart(Currency::Coins, coinCarry, "passive_drivers");
    PayWholePart(Currency::Science, scienceCarry, "passive_science");
}

void BaseService::PayWholePart(Currency currency, double& carry, std::string_view reason) {
    // Short steps earn fractions: at 100 an hour, five seconds bring about 0.14. The carry gathers
    // them until a whole unit is due; at 1.3 it pays 1 and keeps 0.3. The carries are members and
    // not part of the state, so a new service starts them at 0.
    const auto whole = FloorToInt<std::int64_t>(carry);
    if (whole <= 0) return;
    carry -= static_cast<double>(whole);
    wallet.Add(currency, whole, reason);
}

void BaseService::Tick(float realDelta) {
    // The timer only decides when to look. Simulate measures the time by the clock, so the
    // remainder that Every drops costs no income.
    if (Every(PayInterval, tickTimer, realDelta)) Simulate();
}

const GameBalance& BaseService::Rules() const {
    return GameBalance::OrDefault(balance);
}

}  // namespace Railway::Game
