#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Routine.h"

#include <functional>

namespace Engine {

class Object;

/// One behaviour or property of an object. Made by `Object::Add`, owned by that object.
///
/// A component wakes the first time that its object is active, and is running while it is also enabled. Override the
/// callbacks that you need, privately; an exception in one is logged and the frame goes on. The constructor only
/// sets fields: `Owner` is known from `OnWake` on (or as soon as `Add` has returned).
class Component : public Referent {
public:
    /// Hide this in a subclass to wake and update before (lower) or after (higher) the others.
    static constexpr int Priority = 0;
    /// Hide this with `true` to let `Object::Clone` copy the class with its copy constructor. References into the
    /// cloned subtree are redirected, events lose their handlers, `Transient` fields start afresh.
    static constexpr bool Cloneable = false;

    virtual ~Component() = default;

    Object& Owner() const { return *owner; }
    const ComponentType& Type() const { return *type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }

    /// Removes this component at the end of the frame.
    void Destroy();
    /// Removes it now. Its memory lasts until the end of the frame, so it may call this on itself.
    void DestroyNow();

    /// Runs the routine up to its first wait. It stops when this component is destroyed or its object deactivated,
    /// and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls the action after so much game time, under the rules of a routine.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);
    void StopRoutines() { ++routineEpoch; }

    // Life
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}  ///< once, before the first step or update
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  ///< only after `OnWake`; references to the component still hold

    // The frame, while running
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}

    // The tree, while running
    virtual void OnParentChanged() {}    ///< the object or one of its ancestors has a new parent
    virtual void OnChildrenChanged() {}  ///< a direct child came, went or changed its place
    virtual void OnLayerChanged() {}
    /// The world pose has changed since it was last read. It is not called again until somebody reads the pose, and
    /// it must only take a note: the move is still under way.
    virtual void OnMoved() {}

    // The system's notices, while running
    virtual void OnPause(bool /*inBackground*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnLowMemory() {}
    virtual void OnQuit() {}

protected:
    Component() = default;
    Component(const Component& original) : Referent(original), enabled(original.enabled) {}

private:
    friend class Object;
    friend class Scene;
    friend class TickList;
    friend class ComponentIndex;
    friend struct RunningRoutine;

    /// Wakes, enables or disables, whichever the state of the component and its object calls for.
    void Reconcile();
    void Halt();
    /// The last callbacks of its life.
    void Retire();

    Object* owner = nullptr;
    const ComponentType* type = nullptr;
    std::uint32_t indexSlot = 0;
    std::uint32_t routineEpoch = 0;  ///< routines started in an earlier one have been stopped
    bool enabled = true, awake = false, running = false, started = false, retired = false;
    bool listed[ComponentType::TickCount] = {};
};

}  // namespace Engine
