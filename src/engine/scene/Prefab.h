#pragma once

#include "engine/scene/Object.h"

#include <string>

namespace Engine {

/// A model that exists to be copied. Its objects stand on the scene's shelf, where they never wake and no search
/// finds them, and go when the prefab does; copies live on.
class Prefab {
public:
    /// Starts with an empty root, to be built upon.
    explicit Prefab(std::string name);
    ~Prefab();
    Prefab(const Prefab&) = delete;

    Object& Root() const { return *root; }

    Object& Instantiate(Object* parent = nullptr) const { return root->Clone(parent); }
    /// A copy that can be set up or stripped before it wakes.
    Object& InstantiateInactive(Object* parent = nullptr) const { return root->CloneInactive(parent); }

private:
    Ref<Object> root;
};

}  // namespace Engine
