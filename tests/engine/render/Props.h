/*
 * Builds simple scenery for rendering tests: Put creates a primitive with a given material,
 * position and scale, while PutFloor and Paint cover the common ground and flat-coloured shapes.
 */
#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/support/Offscreen.h"

namespace Engine::Testing {

inline constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// Shows its exact colour, and only from the front.
inline std::shared_ptr<Material> Paint(Color color) {
    auto material = Material::Unlit(color);
    material->renderQueue = RenderQueue::Opaque;
    material->twoSided = false;
    return material;
}

inline MeshRenderer& Put(Primitive shape, Vec3 position, std::shared_ptr<Material> material, Vec3 scale = Vec3(1)) {
    MeshRenderer& renderer = Primitives::Create(shape, "Prop", nullptr, std::move(material));
    renderer.Owner().SetPosition(position);
    renderer.Owner().SetLocalScale(scale);
    return renderer;
}

/// White, with its top at height 0.
inline MeshRenderer& PutFloor() {
    // The cube is one unit high and centred at -0.5, so it spans -1 to 0.
    return Put(Primitive::Cube, {0, -0.5f, 0}, Material::Lit(), {200, 1, 200});
}

}  // namespace Engine::Testing
