#pragma once

#include "engine/scene/ComponentIndex.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TickList.h"

#include <array>

namespace Engine {

/// The scene's bookkeeping, shared with `Object` and `Component` and hidden from everybody else.
struct Scene::State {
    struct DoomedObject {
        Ref<Object> object;
        double at;  ///< game time
    };
    struct InstalledSystem {
        std::unique_ptr<SceneSystem> system;
        SceneSystem** slot;
    };

    /// Frees the memory of what was destroyed. No callback or routine may be executing.
    void FreeTheDead();

    std::vector<Object*> roots;
    Object* shelf = nullptr;
    int objectCount = 0;

    ComponentIndex index;
    std::array<TickList, ComponentType::TickCount> ticks{
        TickList(ComponentType::Start), TickList(ComponentType::FixedStep), TickList(ComponentType::Update),
        TickList(ComponentType::LateUpdate)};
    RoutineRunner routines;

    std::vector<InstalledSystem> systems;  ///< in the order of creation
    std::vector<SceneSystem*> systemsInOrder;

    int assembling = 0;
    std::vector<Ref<Component>> heldBack;

    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

}  // namespace Engine
