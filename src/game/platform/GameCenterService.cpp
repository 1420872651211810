/*
 * Sends total XP and reached achievements to Game Center for a signed-in player. Both methods can
 * be called repeatedly: `lastScore`, `unlocked` and `sending` hold back what was already sent or
 * is still on its way.
 */
#include "game/platform/GameCenterService.h"

#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/platform/PortCalls.h"
#include "game/platform/ports/GamesPort.h"
#include "game/platform/ports/Ports.h"

namespace Railway::Game {

namespace {

const StartupHook ResetStatics(StartupHook::Reset, [] {
    GameCenterService::SignedIn = false;
    GameCenterService::PlayerName.reset();
    GameCenterService::Instance = nullptr;
});

}  // namespace

void GameCenterService::OnWake() {
    if (Instance) return Destroy();
    Instance = this;
}

void GameCenterService::ReportScore() {
    if (!SignedIn || !RailwayGame::IsReady()) return;
    const std::int64_t score = RailwayGame::Instance->Progression().TotalXp();
    if (score <= 0 || std::exchange(lastScore, score) == score) return;

    const auto answer = WhileAlive(this, [this](bool accepted) {
        if (accepted) return;
        // Scores sent are above zero, so -1 matches none and the next call sends again.
        lastScore = -1;
        Log::Warning("[Railway] Game Center: очки не отправлены (проверьте id таблицы total_xp).");
    });
    CallPort("Game Center, лидеры", [&] { Ports::Current.gameCenter->ReportScore(LeaderboardId, score, answer); });
}

void GameCenterService::CheckAchievements() {
    if (!SignedIn) return;
    for (const std::string& key : ReportedAchievements::Reached()) {
        // The insertion comes last, so a skipped key does not enter `sending`; a key already there
        // awaits its answer.
        if (key.empty() || unlocked.Contains(key) || !sending.insert(key).second) continue;
        const auto answer = WhileAlive(this, [this, key](bool accepted) {
            sending.erase(key);
            if (accepted) unlocked.Add(key);
        });
        // Without this a failed call would leave the key in `sending` and block later attempts.
        if (!CallPort("Game Center, достижение", [&] { Ports::Current.gameCenter->Unlock(key, answer); }))
            sending.erase(key);
    }
}

}  // namespace Railway::Game
