/*
 * Keeps a set of achievement ids in one preference string and lists the keys that the game counts
 * as reached.
 */
#include "game/platform/ReportedAchievements.h"

#include "engine/base/Utf8.h"
#include "engine/system/Preferences.h"
#include "game/core/GameBalance.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/RailwayGame.h"
#include "game/economy/ObjectivesService.h"

namespace Railway::Game {

ReportedAchievements::ReportedAchievements(std::string key) : preferenceKey(std::move(key)) {
    // The string splits at ';', so an id must not hold one. Empty pieces are dropped.
    for (std::string& id : Utf8::Split(Preferences::GetString(preferenceKey), ';'))
        if (!id.empty()) ids.insert(std::move(id));
}

void ReportedAchievements::Add(const std::string& id) {
    ids.insert(id);
    // The whole set is written again and saved at once, so an id outlives the run.
    Preferences::SetString(preferenceKey, Utf8::Join(std::vector(ids.begin(), ids.end()), ";"));
    PlayerPrefsSaveBackend::SavePreferences();
}

std::vector<std::string> ReportedAchievements::Reached() {
    if (!RailwayGame::IsReady() || !RailwayGame::Instance->Balance()) return {};
    const ObjectivesService& objectives = RailwayGame::Instance->Objectives();
    std::vector<std::string> keys;
    // A claimed achievement counts even when its progress reads below the target.
    for (const auto& achievement : RailwayGame::Instance->Balance()->achievements)
        if (objectives.AchievementProgress(achievement) >= achievement->target || objectives.IsClaimed(achievement))
            keys.push_back(achievement->key);
    return keys;
}

}  // namespace Railway::Game
