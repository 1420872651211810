/*
 * Runs the world frame by frame: clocks, fixed steps, updates, routines, late updates, destruction
 * and drawing, in that order. Callbacks may create and destroy at will because the changes are
 * gathered in `State` and taken up at set points: starts between the phases, doomed objects after
 * the late updates and after the end-of-frame routines. Memory is freed last, when no callback or
 * routine is executing, so pointers to what was destroyed stay readable until then.
 */
#include "engine/scene/SceneState.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

template <class Pointer> void SortByPriority(std::vector<Pointer>& components) {
    std::sort(components.begin(), components.end(), [](const Pointer& a, const Pointer& b) {
        return std::pair(a->Type().priority, a->Id()) < std::pair(b->Type().priority, b->Id());
    });
}

Object* FindActive(const std::vector<Object*>& objects, std::string_view name) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        if (Object* found = object->name == name ? object : FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene() : state(std::make_unique<State>()) {
    // A constructor that throws runs no destructor, so the scene that already exists stays
    // current.
    if (current) throw std::logic_error("there is already a scene");
    current = this;
    Time::state = {};
    Time::Scale = 1;
    state->shelf = new Object("Shelf");
    StartupHook::Run(StartupHook::Reset);
}

Scene::~Scene() {
    while (!state->roots.empty()) state->roots.back()->DestroyNow();
    while (!state->shelf->children.empty()) state->shelf->children.back()->DestroyNow();
    state->FreeTheDead();
    StartupHook::Run(StartupHook::Reset);
    while (!state->systems.empty()) {
        // Taken off the list first, then destroyed while its slot still points to it. Clearing the
        // slot makes `System` create a new one for the next scene.
        State::InstalledSystem last = std::move(state->systems.back());
        state->systems.pop_back();
        last.system.reset();
        *last.slot = nullptr;
    }
    delete state->shelf;
    current = nullptr;
}

Scene& Scene::Current() {
    if (!current) throw std::logic_error("there is no scene");
    return *current;
}

void Scene::Load(const std::function<void()>& build) {
    StartupHook::Run(StartupHook::BeforeLoad);
    Assemble(build);
    StartupHook::Run(StartupHook::AfterLoad);
}

void Scene::Assemble(const std::function<void()>& build) {
    Scene& scene = Current();
    ++scene.state->assembling;
    try {
        build();
    } catch (...) {
        --scene.state->assembling;
        throw;
    }
    // Only the outermost of nested calls wakes anything. The list is emptied first, so callbacks
    // that add to it leave the one being walked alone.
    if (--scene.state->assembling == 0) scene.Reconcile(std::exchange(scene.state->heldBack, {}));
}

// Nulls go first because the sort dereferences its elements. The loop checks again, since waking
// one component may destroy a later one.
void Scene::Reconcile(std::vector<Ref<Component>> components) {
    std::erase(components, nullptr);
    SortByPriority(components);
    for (const Ref<Component>& component : components)
        if (component) component->Reconcile();
}

void Scene::RunFrame(float realDelta, const std::function<void()>& draw) {
    AdvanceClocks(realDelta);
    RunStarts();
    RunFixedSteps();
    RunSystems(&SceneSystem::BeforeUpdate);
    RunStarts();
    state->ticks[ComponentType::Update].Run([](Component& c) {
        if (c.started) c.OnUpdate();
    });
    state->routines.Resume(Wait::Kind::Frame);
    RunStarts();
    state->ticks[ComponentType::LateUpdate].Run([](Component& c) {
        if (c.started) c.OnLateUpdate();
    });
    // Done before the systems' last phase and the drawing, so that neither meets what was due to
    // go. The second call below takes what these and the end-of-frame routines have doomed.
    DestroyDoomed();
    RunSystems(&SceneSystem::AfterLateUpdate);
    if (draw) Log::Guarded(draw);
    state->routines.Resume(Wait::Kind::EndOfFrame);
    DestroyDoomed();
    state->FreeTheDead();
}

// A frame of one second at `Scale` 2 adds 1 to real time but only 1/3 * 2 = 0.67 to game time. A
// negative `Scale` counts as 0, so game time never runs back.
void Scene::AdvanceClocks(float realDelta) {
    Time::State& time = Time::state;
    ++time.frame;
    time.realDelta = realDelta;
    time.realNow += realDelta;
    time.delta = std::min(realDelta, Time::LongestFrame) * std::max(Time::Scale, 0.f);
    time.now += time.delta;
}

// With both clocks at 0, a frame of 0.05 runs two steps, to 0.02 and 0.04, and leaves 0.01 for
// later frames. While `inFixedStep` is set, `Time` reports the step's time instead of the frame's,
// to routines as well.
void Scene::RunFixedSteps() {
    Time::State& time = Time::state;
    while (time.fixedNow + Time::FixedStep <= time.now) {
        time.fixedNow += Time::FixedStep;
        time.inFixedStep = true;
        RunSystems(&SceneSystem::BeforeFixedStep);
        state->ticks[ComponentType::FixedStep].Run([](Component& c) {
            if (c.started) c.OnFixedStep();
        });
        RunSystems(&SceneSystem::AfterFixedStep);
        state->routines.Resume(Wait::Kind::FixedStep);
        time.inFixedStep = false;
        RunStarts();
    }
}

// Repeats because an `OnStart` may list more components. `started` is set before the call, so a
// component starts at most once, even if its `OnStart` throws or it is listed again.
void Scene::RunStarts() {
    TickList& starters = state->ticks[ComponentType::Start];
    while (starters.HasNewcomers()) {
        starters.Run([](Component& component) {
            if (!std::exchange(component.started, true)) component.OnStart();
        });
        starters.Clear();
    }
}

void Scene::AddSystem(std::unique_ptr<SceneSystem> system, SceneSystem*& slot) {
    slot = system.get();
    state->systems.push_back({std::move(system), &slot});
}

void Scene::RunSystems(void (SceneSystem::*phase)()) {
    std::vector<SceneSystem*>& ordered = state->systemsInOrder;
    // The size of `ordered` is the index of the first system not yet placed. With orders 0 and 10
    // present, a new 0 goes between them. A system added during a phase waits for the next call,
    // so the loop below never sees its vector change.
    while (ordered.size() < state->systems.size()) {
        SceneSystem* added = state->systems[ordered.size()].system.get();
        ordered.insert(std::ranges::upper_bound(ordered, added->Order(), {}, &SceneSystem::Order), added);
    }
    for (SceneSystem* system : ordered) Log::Guarded([&] { (system->*phase)(); });
}

void Scene::DestroyDoomed() {
    // By index, because what is destroyed may doom more.
    for (std::size_t i = 0; i < state->doomedObjects.size(); ++i)
        if (const State::DoomedObject doomed = state->doomedObjects[i];
            doomed.object && doomed.at <= Time::PreciseNow())
            doomed.object->DestroyNow();
    // Keeps the objects that are due at a later game time.
    std::erase_if(state->doomedObjects, [](const State::DoomedObject& doomed) { return !doomed.object; });

    for (std::size_t i = 0; i < state->doomedComponents.size(); ++i)
        if (Component* component = state->doomedComponents[i]) component->DestroyNow();
    state->doomedComponents.clear();
}

void Scene::State::FreeTheDead() {
    // A destructor may release a prefab and so destroy more.
    do {
        // Routine frames go first, so that their locals are destroyed while the components they
        // may refer to still have memory. The two lists below then die in reverse order,
        // components before objects.
        routines.Sweep();
        const auto objects = std::exchange(deadObjects, {});
        const auto components = std::exchange(deadComponents, {});
    } while (!deadObjects.empty() || !deadComponents.empty());
}

void Scene::Broadcast(const std::function<void(Component&)>& notice) {
    std::vector<Component*> listeners = state->index.Select([](Component&) { return true; });
    SortByPriority(listeners);
    for (Component* component : listeners)
        if (component->running) Log::Guarded([&] { notice(*component); });
}

void Scene::NotifyPause(bool inBackground) {
    Broadcast([=](Component& c) { c.OnPause(inBackground); });
    if (inBackground) RunSystems(&SceneSystem::BeforeBackground);
}
void Scene::NotifyFocus(bool focused) {
    Broadcast([=](Component& c) { c.OnFocus(focused); });
}
void Scene::NotifyLowMemory() {
    Broadcast(&Component::OnLowMemory);
}
void Scene::NotifyQuit() {
    Broadcast(&Component::OnQuit);
}

std::vector<Component*> Scene::Search(bool (*matches)(Component&), Include include) const {
    std::vector<Component*> found = state->index.Select(matches);
    // `Active` drops whatever sits on an inactive object; otherwise only inactive objects below
    // the shelf are dropped.
    std::erase_if(found, [&](const Component* component) {
        const Object& object = component->Owner();
        return !object.IsActive() && (include == Include::Active || object.IsWithin(*state->shelf));
    });
    // `Find` relies on this order when it takes the first as the oldest.
    std::ranges::sort(found, {}, &Component::Id);
    return found;
}

Object* Scene::FindObject(std::string_view name) {
    return FindActive(Roots(), name);
}
const std::vector<Object*>& Scene::Roots() {
    return Current().state->roots;
}
int Scene::ObjectCount() {
    return Current().state->objectCount;
}
Object& Scene::Shelf() {
    return *Current().state->shelf;
}

}  // namespace Engine
