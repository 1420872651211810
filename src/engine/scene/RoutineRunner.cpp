/*
 * Steps coroutines by hand as a chain of frames. Awaiting a `Wait` records what ends it, awaiting
 * another routine makes that one the innermost, and `RunningRoutine::Resume` goes on until a wait
 * is recorded or the outermost frame ends. Stopping only marks a routine; its frame lives until
 * `Sweep`, which must not run while a routine executes.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace Engine {

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    running->Await(wait);
    return {};
}

// Records no wait, so the loop in `RunningRoutine::Resume` goes straight on with this frame in the
// same call.
void Routine::await_suspend(Frame caller) {
    promise_type& promise = frame.promise();
    promise.caller = caller;
    promise.running = caller.promise().running;
    promise.running->innermost = frame;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto routine = running.lock()) routine->ended = true;
}

RunningRoutine::RunningRoutine(Routine routine, Component& owner)
    : outermost(std::move(routine)), innermost(outermost.frame), owner(owner), epoch(owner.routineEpoch) {
    innermost.promise().running = this;
}

void RunningRoutine::Await(Wait wait) {
    waiting = true;
    waitsFor = wait.kind;
    waitingSinceFrame = Time::Frame();
    dueAt = (wait.kind == Wait::Kind::RealTime ? Time::PreciseRealNow() : Time::PreciseNow()) + wait.seconds;
}

// A wait begun in frame 7 for a frame or a time ends in frame 8 at the earliest, even
// `Seconds(0)`: the `Frame` moment follows the updates that may have begun it.
bool RunningRoutine::IsDue(Wait::Kind moment) const {
    const bool laterFrame = moment == Wait::Kind::Frame && Time::Frame() > waitingSinceFrame;
    switch (waitsFor) {
    case Wait::Kind::Frame: return laterFrame;
    case Wait::Kind::GameTime: return laterFrame && Time::PreciseNow() >= dueAt;
    case Wait::Kind::RealTime: return laterFrame && Time::PreciseRealNow() >= dueAt;
    default: return waitsFor == moment;
    }
}

void RunningRoutine::Resume() {
    waiting = false;
    while (!waiting && IsRunning()) {
        innermost.resume();
        if (!innermost.done()) continue;
        // A finished inner routine hands control back to its caller, where `await_resume` rethrows
        // its failure. The outermost has no caller, so its failure goes to `Log::Guarded`.
        if (const Routine::Frame caller = innermost.promise().caller) {
            innermost = caller;
        } else {
            ended = true;
            Log::Guarded([this] { outermost.await_resume(); });
        }
    }
}

RoutineHandle RoutineRunner::Start(Routine routine, Component& owner) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), owner);
    // Listed before its first stretch runs, so that routines which it starts come after it.
    routines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void RoutineRunner::Resume(Wait::Kind moment) {
    // By index, because a routine may start others; those have just had their turn.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (RunningRoutine& routine = *routines[i]; routine.IsDue(moment)) routine.Resume();
}

void RoutineRunner::Sweep() {
    // Their locals are destroyed only once the list is whole again, since a destructor may start a routine.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines)
        if (!routine->IsRunning()) ended.push_back(std::move(routine));
    std::erase(routines, nullptr);
}

}  // namespace Engine
