/*
 * Joins five goal boards into one service around a shared context, whose callback saves the game
 * and raises `Changed`. Bind connects the boards to their events, and Tick polls beside them:
 * missions about once a second while the chain runs, the day and season every ten.
 */
#include "game/economy/ObjectivesService.h"

#include "game/core/SaveSystem.h"
#include "game/economy/Every.h"

namespace Railway::Game {
namespace {

constexpr float OnboardingInterval = 1;  ///< real seconds
constexpr float CalendarInterval = 10;

}  // namespace

ObjectivesService::ObjectivesService(GameState& state, const GameCatalog* catalog, GameClock& clock,
                                     Progression& progression, Stats& stats, SaveSystem& save)
    : ObjectivesService(BoardContext(state, catalog, clock, progression, [this] { Notify(); }), stats, save) {
    // Waits for the constructor body because the context's callback needs `save` and `Changed`,
    // which must be built first.
    EnsureDay();
    EnsureSeason();
}

ObjectivesService::ObjectivesService(const BoardContext& context, Stats& stats, SaveSystem& save)
    : OnboardingChain(context, [this] { this->save.RequestSave(); }), DailyTaskBoard(context, *this),
      AchievementBoard(context, stats), DailyStreak(context, *this), SeasonPass(context, *this), save(save) {}

void ObjectivesService::Bind() {
    BindTasks();
    BindChain();
    // Catches missions that were already met before the events were connected.
    CheckOnboarding();
}

void ObjectivesService::Unbind() {
    UnbindTasks();
    UnbindChain();
}

void ObjectivesService::Tick(float realDelta) {
    if (OnboardingActive() && Every(OnboardingInterval, onbTimer, realDelta)) CheckOnboarding();
    if (!Every(CalendarInterval, dayCheckTimer, realDelta)) return;
    EnsureDay();
    EnsureSeason();
}

void ObjectivesService::Notify() {
    save.RequestSave();
    Changed.Raise();
}

}  // namespace Railway::Game
