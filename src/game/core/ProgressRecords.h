#pragma once

#include "engine/base/Fields.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The saved records of how far the player has come. A "day" is a Progression::DayKey. See GameState.h.
namespace Railway::Game {

struct ProfileState {
    int level = 1;
    std::int64_t xp = 0;  ///< towards the next level
    std::int64_t totalXp = 0;
    std::string selectedLocomotiveUid;

    JSON_FIELDS(level, xp, totalXp, selectedLocomotiveUid);
};

struct StatEntry {
    std::string key;
    double value = 0;

    JSON_FIELDS(key, value);
};

struct TaskProgress {
    int kind = 0;  ///< a TaskKind
    std::string good;
    double target = 0;
    double progress = 0;
    bool claimed = false;
    int templateIndex = 0;  ///< into GameBalance::dailyTasks

    JSON_FIELDS(kind, good, target, progress, claimed, templateIndex);
};

struct DailyState {
    int day = 0;
    std::vector<std::shared_ptr<TaskProgress>> tasks;

    JSON_FIELDS(day, tasks);
};

struct MissionState {
    int index = 0;  ///< position in the chain of goals
    double progress = 0;

    JSON_FIELDS(index, progress);
};

struct OfferState {
    std::int64_t lastShownUnix = 0;
    std::string lastId;
    int day = 0;
    int shownToday = 0;

    JSON_FIELDS(lastShownUnix, lastId, day, shownToday);
};

struct DailyRewardState {
    int lastClaimDay = 0;
    int streak = 0;

    JSON_FIELDS(lastClaimDay, streak);
};

struct BattlePassState {
    std::int64_t seasonStartUnix = 0;
    int points = 0;
    std::vector<int> claimedFree;  ///< level indexes
    std::vector<int> claimedPremium;

    JSON_FIELDS(seasonStartUnix, points, claimedFree, claimedPremium);
};

/// Rewarded ads watched on one day.
struct AdLimitState {
    int day = 0;
    int tripDoubles = 0;
    int coinAds = 0;
    int derailRepairs = 0;
    int skipAds = 0;

    JSON_FIELDS(day, tripDoubles, coinAds, derailRepairs, skipAds);
};

struct TutorialState {
    int version = 0;
    int step = 0;
    bool done = false;
    bool started = false;

    JSON_FIELDS(version, step, done, started);
};

struct OnboardingState {
    bool started = false;
    bool allOpen = false;  ///< a returning player, who has every feature
    int index = 0;         ///< step of the chain
    double progress = 0;
    bool flag = false;  ///< the step's intermediate goal is reached
    bool chainDone = false;
    double adsAfterPlaySeconds = -1;   ///< play time from which ads may show; negative until it is set
    std::vector<std::string> seen;     ///< unlock news already shown
    std::vector<std::string> granted;  ///< rewards already given

    JSON_FIELDS(started, allOpen, index, progress, flag, chainDone, adsAfterPlaySeconds, seen, granted);
};

}  // namespace Railway::Game
