/*
 * Registers the joint with the physics world when enabled and removes it when disabled.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Joint::OnEnable() {
    Scene::System<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    Scene::System<PhysicsWorld>().Remove(*this);
}

}  // namespace Engine
