#pragma once

namespace Engine {

/// The part of an engine service that belongs to one scene: its physics world, its list of renderers, its canvases.
///
/// `Scene::System` makes one on first use. It outlives every object, and the frame loop calls it between the
/// components' callbacks. Systems are called in the order of their `Order`, lowest first.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;

    virtual int Order() const { return 0; }

    virtual void BeforeFixedStep() {}
    virtual void AfterFixedStep() {}   ///< physics moves its bodies
    virtual void BeforeUpdate() {}     ///< bodies are interpolated, pointer events routed
    virtual void AfterLateUpdate() {}  ///< layout, particles and sound catch up with the frame

    virtual void BeforeBackground() {}  ///< no frame will run until the game is back in front
};

}  // namespace Engine
