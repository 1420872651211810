/*
 * Creates the root on the shelf and destroys it immediately with the prefab.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/Scene.h"

namespace Engine {

Prefab::Prefab(std::string name) : root(Object::Create(std::move(name), &Scene::Shelf())) {}

Prefab::~Prefab() {
    if (root) root->DestroyNow();
}

}  // namespace Engine
