#pragma once

#include "engine/system/Clock.h"

namespace Engine {

/// Limits how much of a long job is done in one frame: `while (!queue.empty() && budget.TakeTurn()) DoOne();`
class FrameBudget {
public:
    /// Set on a simulated clock. Every turn then counts the same, so the machine's speed cannot change the game.
    static inline bool Simulated = false;

    explicit FrameBudget(double milliseconds) : limitMs(milliseconds) {}

    /// Whether there is time for one more piece of work. There always is for the first.
    bool TakeTurn() {
        const double spentMs = Simulated ? turns * SimulatedTurnMs : stopwatch.Milliseconds();
        return turns++ == 0 || spentMs < limitMs;
    }

private:
    static constexpr double SimulatedTurnMs = 0.5;

    Stopwatch stopwatch;
    double limitMs;
    int turns = 0;
};

}  // namespace Engine
