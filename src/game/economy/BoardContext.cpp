/*
 * Derives what the boards have in common from the shared state, catalogue and clock: the rules in
 * force, today's date, and the random numbers and ids of new offers.
 */
#include "game/economy/BoardContext.h"

#include "engine/base/Random.h"
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameClock.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/Saturating.h"

namespace Railway::Game {

BoardContext::BoardContext(GameState& state, const GameCatalog* catalog, GameClock& clock, Progression& progression,
                           std::function<void()> notify)
    : state(state), catalog(catalog), balance(catalog ? catalog->balance.get() : nullptr), clock(clock),
      progression(progression), notify(std::move(notify)) {}

const GameBalance& BoardContext::Rules() const {
    return GameBalance::OrDefault(balance);
}

int BoardContext::Today() const {
    return Progression::DayKey(clock.Now());
}

Engine::RandomGenerator BoardContext::Rng() const {
    // The seed changes with the second and the id: a clock ending in 00123 with id 4 gives 123 +
    // 31676 = 31799. Two calls within one second give the same numbers unless TakeOfferId runs
    // between them.
    return Engine::RandomGenerator(clock.Now() % 100'000 + state.nextOfferId * std::int64_t{7919});
}

int BoardContext::TakeOfferId() {
    // Returns the old id and stores the next. At the largest int the counter stays put instead of
    // wrapping.
    return std::exchange(state.nextOfferId, SaturatingAdd(state.nextOfferId, 1));
}

}  // namespace Railway::Game
