#pragma once

#include "game/economy/AchievementBoard.h"
#include "game/economy/DailyStreak.h"
#include "game/economy/DailyTaskBoard.h"
#include "game/economy/OnboardingChain.h"
#include "game/economy/SeasonPass.h"

namespace Railway::Game {

class SaveSystem;

/// All the player's goals behind one face: it keeps their boards up with the calendar and speaks for them when they
/// change.
class ObjectivesService final : public OnboardingChain,
                                public DailyTaskBoard,
                                public AchievementBoard,
                                public DailyStreak,
                                public SeasonPass {
public:
    Event<> Changed;

    ObjectivesService(GameState& state, const GameCatalog* catalog, GameClock& clock, Progression& progression,
                      Stats& stats, SaveSystem& save);

    void Bind();
    void Unbind();
    void Tick(float realDelta);

    /// Requests a save and raises `Changed`.
    void Notify();

private:
    ObjectivesService(const BoardContext& context, Stats& stats, SaveSystem& save);

    SaveSystem& save;
    float onbTimer = 0;
    float dayCheckTimer = 0;
};

}  // namespace Railway::Game
