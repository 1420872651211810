#pragma once

#include "game/Prelude.h"
#include "game/core/BalanceDefinitions.h"

namespace Railway::Game {

struct GameBalance;
struct GameState;
struct JobRecord;
class FactoryService;
class GameClock;
class RealTimeJobs;
class SaveSystem;
class Wallet;

/// The player's base: its upgrades, staff and research, turned into the figures that other services work with, and the
/// income that the staff earn whether or not the game runs.
class BaseService {
public:
    // The keys of the upgrades. Saves hold them.
    static constexpr const char* LocoSlots = "loco_slots";
    static constexpr const char* WagonSlots = "wagon_slots";
    static constexpr const char* RepairShop = "repair_shop";
    static constexpr const char* PassengerTerminal = "passenger_terminal";
    static constexpr const char* WarehouseKey = "warehouse";
    static constexpr const char* ResearchCenter = "research_center";
    static constexpr const char* FuelDepot = "fuel_depot";

    static constexpr const char* UpgradeJob = "upgrade_base";
    static constexpr const char* ResearchJob = "research";
    // Older saves may hold these. They finish without effect.
    static constexpr const char* LegacyBuildJob = "build_own";
    static constexpr const char* LegacyOwnUpgradeJob = "upgrade_own";

    static constexpr int MaxWagonSlots = 30;  ///< what the last level gives, at least

    Event<> Changed;

    BaseService(GameState& state, const GameBalance* balance, GameClock& clock, Wallet& wallet, RealTimeJobs& jobs,
                FactoryService& factories, SaveSystem& save);

    // Upgrades
    int Level(std::string_view key) const { return Level(state, key); }
    static int Level(const GameState& state, std::string_view key);
    /// The upgrade's value at its level; the fallback when the balance has no such upgrade.
    float Value(std::string_view key, float fallback) const;
    std::shared_ptr<JobRecord> UpgradeJobFor(std::string_view key) const;
    Outcome TryUpgrade(std::string_view key);

    int LocoSlotCount() const;
    int WagonSlotCount() const;
    float RepairTimeMultiplier() const;
    float RepairCostMultiplier() const { return Value(RepairShop, 1); }
    float FareMultiplier() const { return Value(PassengerTerminal, 1); }
    float FuelPriceMultiplier() const { return Value(FuelDepot, 1); }
    bool HasResearchCenter() const { return Level(ResearchCenter) > 0; }

    // Staff
    int StaffCount(StaffKind kind) const;
    Outcome TryHire(StaffKind kind);
    float CoinsPerHour() const { return StaffEffect(StaffKind::Drivers); }
    float SciencePerHour() const { return StaffEffect(StaffKind::Scientists) + Value(ResearchCenter, 0); }

    // Research
    bool IsResearched(std::string_view key) const;
    std::shared_ptr<JobRecord> ResearchJobFor(std::string_view key) const;
    /// Whether it is next in line, whatever it costs.
    Outcome CanResearch(const ResearchNode& node) const;
    Outcome TryResearch(std::string_view key);
    /// Percent.
    float Bonus(ResearchEffect effect) const;
    /// Also true when there is nothing of the kind to research.
    bool AutopilotResearched() const;

    // What gems buy
    Outcome TryBuyCoins(std::int64_t gems);
    Outcome TryBuyScience(std::int64_t gems);

    /// Pays the passive income that is due.
    void Simulate();
    void Tick(float realDelta);

private:
    const GameBalance& Rules() const;
    /// Of everybody of that kind together.
    float StaffEffect(StaffKind kind) const;
    void PayWholePart(Currency currency, double& carry, std::string_view reason);
    void OnUpgradeFinished(const JobRecord& job);
    void OnResearchFinished(const JobRecord& job);
    void Notify();

    GameState& state;
    const GameBalance* balance;
    GameClock& clock;
    Wallet& wallet;
    RealTimeJobs& jobs;
    SaveSystem& save;
    float tickTimer = 0;
    double coinCarry = 0;  ///< earned, but less than one and so not yet paid
    double scienceCarry = 0;
};

}  // namespace Railway::Game
