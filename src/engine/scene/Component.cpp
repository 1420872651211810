/*
 * Carries a component through waking, running, halting and retiring. Changes of state meet in one
 * function that compares flags with the object's activity, and each flag is set before its
 * callback runs, so a callback that comes back here does not repeat it.
 */
#include "engine/scene/SceneState.h"

namespace Engine {
namespace {

// The parameters are taken by value because the coroutine outlives the call and needs its own
// copies.
Routine Delayed(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value && owner) Reconcile();
}

void Component::Reconcile() {
    if (retired || !owner->IsActive()) return Halt();

    Scene::State& scene = *Scene::Current().state;
    if (!awake && scene.assembling > 0) return scene.heldBack.push_back(this);
    // A disabled component wakes too, since only its object's activity has been tested so far.
    if (!std::exchange(awake, true)) Log::Guarded([this] { OnWake(); });

    // Waking may have changed anything.
    if (retired || !enabled || !owner->IsActive()) return Halt();
    if (std::exchange(running, true)) return;
    // A class without its own OnStart counts as started at once, so the loop begins at the fixed
    // step and skips the start list.
    started = started || !type->ticks[ComponentType::Start];
    for (int tick = started ? ComponentType::FixedStep : ComponentType::Start; tick < ComponentType::TickCount; ++tick)
        if (type->ticks[tick]) scene.ticks[tick].Add(*this);
    Log::Guarded([this] { OnEnable(); });
}

void Component::Halt() {
    if (!std::exchange(running, false)) return;
    for (int tick = 0; tick < ComponentType::TickCount; ++tick)
        if (listed[tick]) Scene::Current().state->ticks[tick].NoteDeparture();
    Log::Guarded([this] { OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(retired, true)) return;
    Halt();
    if (awake) Log::Guarded([this] { OnDestroy(); });
}

void Component::Destroy() {
    Scene::Current().state->doomedComponents.push_back(this);
}

void Component::DestroyNow() {
    if (retired) return;
    Retire();
    if (Id().IsAlive()) owner->Detach(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (retired || !owner->IsActive()) return {};
    return Scene::Current().state->routines.Start(std::move(routine), *this);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
    return StartRoutine(Delayed(seconds, std::move(action)));
}

}  // namespace Engine
