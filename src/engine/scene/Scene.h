#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/StartupHook.h"
#include "engine/scene/Time.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Engine {

/// One running world: its objects, its clocks and its frame loop. There is one at a time, on the main thread; when it
/// ends another may begin in the same process.
///
/// A test that needs no start-up hooks makes a scene, creates objects and calls `RunFrame`.
class Scene {
public:
    /// Resets the clocks and runs the `Reset` hooks.
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;

    static bool Exists() { return current != nullptr; }
    static Scene& Current();

    /// Runs the `BeforeLoad` hooks, `Assemble(build)` and the `AfterLoad` hooks.
    void Load(const std::function<void()>& build);
    /// Calls `build` with waking held back, so that every field and reference is set before anything wakes; then
    /// wakes all that it made, by priority and in the order of creation.
    static void Assemble(const std::function<void()>& build);

    /// One frame: fixed steps, updates, routines, late updates, destruction, `draw`, routines that awaited the end.
    void RunFrame(float realDelta, const std::function<void()>& draw = {});

    void NotifyPause(bool inBackground);
    void NotifyFocus(bool focused);
    void NotifyLowMemory();
    void NotifyQuit();

    /// The scene's one `T`, a `SceneSystem`, made on first use.
    template <class T> static T& System() {
        static SceneSystem* slot = nullptr;
        if (!slot) Current().AddSystem(std::make_unique<T>(), slot);
        return static_cast<T&>(*slot);
    }

    /// Every component that is a `T`, enabled or not, in the order of creation. It visits only those.
    template <class T> static std::vector<T*> FindAll(Include include = Include::Active) {
        std::vector<T*> found;
        for (Component* component : Current().Search(&Is<T>, include)) found.push_back(ComponentAs<T>(*component));
        return found;
    }
    /// The oldest of them.
    template <class T> static T* Find(Include include = Include::Active) {
        const std::vector<Component*> found = Current().Search(&Is<T>, include);
        return found.empty() ? nullptr : ComponentAs<T>(*found.front());
    }
    /// The first active object of that name, depth first. It walks the whole tree.
    static Object* FindObject(std::string_view name);
    static const std::vector<Object*>& Roots();
    static int ObjectCount();

    /// The inactive parent of models that exist only to be cloned. No search of the scene looks below it.
    static Object& Shelf();

private:
    friend class Object;
    friend class Component;
    struct State;

    template <class T> static bool Is(Component& component) { return ComponentAs<T>(component) != nullptr; }
    std::vector<Component*> Search(bool (*matches)(Component&), Include include) const;
    void AddSystem(std::unique_ptr<SceneSystem> system, SceneSystem*& slot);

    void AdvanceClocks(float realDelta);
    void RunFixedSteps();
    void RunStarts();
    void RunSystems(void (SceneSystem::*phase)());
    void DestroyDoomed();
    void Broadcast(const std::function<void(Component&)>& notice);
    /// Wakes, enables or disables the components, by priority.
    void Reconcile(std::vector<Ref<Component>> components);

    static inline Scene* current = nullptr;
    std::unique_ptr<State> state;
};

}  // namespace Engine
