#pragma once

#include "engine/render/Primitives.h"
#include "game/Prelude.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Railway::Game {

/// The props of the events on the line, built of coloured primitives and a few generated meshes. Each builder adds
/// one under the parent; x is to the right of the line, y up and z ahead, and a sign is read from -z. None has a
/// collider, so no train brakes for it by itself.
///
/// Materials are shared by colour and the tree's meshes are built once, so whatever repeats costs one draw call.
class EventModels {
public:
    EventModels() = delete;

    static constexpr std::array<Color, 4> CowColors{
        {{0.42f, 0.26f, 0.15f}, {0.12f, 0.1f, 0.09f}, {0.62f, 0.42f, 0.25f}, {0.85f, 0.83f, 0.78f}}};
    static constexpr int CrownParts = 3;

    /// The lit material of that colour, made on first use and shared from then on.
    static const std::shared_ptr<Material>& M(Color colour);
    /// One primitive at a local position and scale, turned only when a rotation is given.
    static Object& Part(Object& parent, Primitive shape, std::optional<Quat> rotation, Vec3 position, Vec3 scale,
                        Color colour);

    /// Turned about up by the yaw, in a coat chosen by chance.
    static Object& Cow(Object& parent, float yaw);
    /// One of the road traffic's cars, or two boxes where there is none.
    static Object& MakeCar(Object& root);
    static Object& Worker(Object& parent, Vec3 position);
    static Object& SpeedSign(Object& parent, Vec3 position, const std::string& text);

    /// The logs and the crowns of a fallen tree, the same at every start.
    static void EnsureTreeMeshes();
    /// Two metres along x, around the origin. Log 0 has the roots, at its right end.
    static Object& Log(Object& parent, int index);
    static Object& Crown(Object& parent, int index);
};

}  // namespace Railway::Game
