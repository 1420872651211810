#pragma once

#include "game/core/EconomyRecords.h"
#include "game/core/ProgressRecords.h"
#include "game/core/SettingsState.h"
#include "game/core/TripCheckpoint.h"

#include <optional>
#include <utility>

namespace Railway::Game {

/// The train that the player has put together.
struct TrainSetupState {
    int locomotive = 0;       ///< uid; 0 = none
    std::vector<int> wagons;  ///< uids, in consist order
    bool deployed = false;    ///< out on the line
    bool returnedToDepot = false;
    std::shared_ptr<TripCheckpoint> trip;  ///< means something only while deployed

    JSON_FIELDS(locomotive, wagons, deployed, returnedToDepot, trip);
};

/// The saved game: a tree of plain records whose field names are the keys of its JSON text.
///
/// Saves outlive versions, so fields may be added but never renamed. Records that services hold on to while their list
/// changes are shared, and never null; small key-and-amount entries are values. A badly signed save still loads, so
/// check any number from here before it indexes something.
struct GameState {
    static constexpr int CurrentVersion = 1;

    std::string _sig;  ///< empty in memory; AntiCheat fills it in the text
    int version = CurrentVersion;
    std::int64_t createdUnix = 0;
    std::int64_t lastSaveUnix = 0;
    std::int64_t lastSeenUnix = 0;  ///< the latest game time ever seen; only grows
    double playSeconds = 0;         ///< real time
    int sessions = 0;
    WalletState wallet;
    ProfileState profile;
    std::vector<std::shared_ptr<OwnedLocomotive>> locomotives;
    std::vector<std::shared_ptr<OwnedWagon>> wagons;
    std::vector<std::shared_ptr<FactoryState>> factories;
    std::vector<StockEntry> warehouse;
    std::vector<std::shared_ptr<WagonCargoState>> wagonCargo;
    std::vector<std::shared_ptr<JobRecord>> jobs;
    std::vector<StatEntry> stats;
    SettingsState settings;
    std::string mode;  ///< reserved
    TrainSetupState train;
    std::vector<UpgradeLevelState> baseUpgrades;
    std::vector<UpgradeLevelState> staff;
    std::vector<std::string> research;  ///< keys of what is finished
    std::int64_t lastPassiveUnix = 0;   ///< the base's income is paid up to here
    DailyState daily;
    std::vector<std::string> achievementsClaimed;
    MissionState mission;
    std::vector<std::shared_ptr<OrderState>> orders;
    std::vector<std::shared_ptr<ScheduleRunState>> schedule;
    int scheduleDay = 0;
    int scheduleDoneToday = 0;
    OfferState offers;
    std::vector<std::string> hintsSeen;
    std::vector<std::shared_ptr<TradePressure>> tradePressure;
    std::vector<std::shared_ptr<PriceEvent>> priceEvents;
    std::int64_t nextPriceEventUnix = 0;
    std::vector<std::string> photoTasksDone;
    DailyRewardState dailyReward;
    BattlePassState battlePass;
    std::string trackedGoal;  ///< the goal that the player pinned
    AdLimitState adLimits;
    TutorialState tutorial;
    OnboardingState onboarding;
    std::string lastUpdateSeen;  ///< version of the update notes
    std::vector<std::string> socialRewards;
    int nextOfferId = 1;
    int nextUid = 1;  ///< shared by locomotives and wagons
    int nextJobId = 1;

    JSON_FIELDS(_sig, version, createdUnix, lastSaveUnix, lastSeenUnix, playSeconds, sessions, wallet, profile,
                locomotives, wagons, factories, warehouse, wagonCargo, jobs, stats, settings, mode, train, baseUpgrades,
                staff, research, lastPassiveUnix, daily, achievementsClaimed, mission, orders, schedule, scheduleDay,
                scheduleDoneToday, offers, hintsSeen, tradePressure, priceEvents, nextPriceEventUnix, photoTasksDone,
                dailyReward, battlePass, trackedGoal, adLimits, tutorial, onboarding, lastUpdateSeen, socialRewards,
                nextOfferId, nextUid, nextJobId);

    /// Compact and unsigned.
    std::string ToJson() const;

    /// Missing keys keep their defaults and unknown ones are dropped. Throws JsonError for anything unreadable.
    static std::shared_ptr<GameState> FromJson(std::string_view text);
    /// The same, and tells whether the text holds a game at all: every save has a wallet and a profile, while a text
    /// without them reads as a game with nothing in it.
    static std::shared_ptr<GameState> FromJson(std::string_view text, bool& holdsGame);
    /// When a save was made: its `lastSaveUnix`, then its play time, for two saves of one second. Of two copies, the
    /// one made later is the newer, wherever copies are compared.
    struct SaveMoment {
        std::int64_t unix = 0;
        double playSeconds = 0;

        auto operator<=>(const SaveMoment&) const = default;
    };
    SaveMoment SavedAt() const { return {lastSaveUnix, playSeconds}; }
    /// The same, read from a text without reading the whole game; none for a text that does not read or holds no
    /// game.
    static std::optional<SaveMoment> SavedAt(std::string_view text);
};

}  // namespace Railway::Game
