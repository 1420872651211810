#pragma once

#include "game/Prelude.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Railway {

/// One row of 256 texels and the one material that draws from it, so that any number of low-poly meshes in any
/// colours share their draw state.
///
/// Slots are handed out in the order of first use and kept until the scene ends. `UV` may be called on any thread; the
/// rest is for the main thread.
class LowPolyPalette {
public:
    static constexpr int Size = 256;

    /// The centre of the colour's texel; alpha is ignored. Once the palette is full, new colours share the last slot.
    static Vec2 UV(Color color);
    /// Copies new colours into the texture. It also happens by itself before each frame is drawn.
    static void Apply();

    /// Draws every mesh that is painted from the palette.
    static const std::shared_ptr<Engine::Material>& Material();

    /// Shows a low-poly mesh on a new child at the parent's origin, with `Material`.
    static MeshRenderer& Spawn(Object& parent, std::string name, std::shared_ptr<Mesh> mesh, bool shadows = false);
};

}  // namespace Railway
