#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

/// A started routine, with the chain of routines that it is awaiting and what the innermost of them waits for.
struct RunningRoutine {
    RunningRoutine(Routine routine, Component& owner);

    bool IsRunning() const { return !ended && owner && owner->routineEpoch == epoch; }
    void Await(Wait wait);
    bool IsDue(Wait::Kind moment) const;
    /// Runs until the next wait or the end.
    void Resume();

    Routine outermost;
    Routine::Frame innermost;
    Ref<Component> owner;
    std::uint32_t epoch;
    Wait::Kind waitsFor = Wait::Kind::Frame;
    std::int64_t waitingSinceFrame = 0;
    double dueAt = 0;  ///< on the clock that `waitsFor` names
    bool waiting = false, ended = false;
};

/// The scene's routines, resumed in the order in which they were started.
class RoutineRunner {
public:
    RoutineHandle Start(Routine routine, Component& owner);
    /// `moment` is `Frame`, which covers the timed waits, `FixedStep` or `EndOfFrame`.
    void Resume(Wait::Kind moment);
    /// Frees the routines that have ended or were stopped. None may be executing.
    void Sweep();

private:
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace Engine
