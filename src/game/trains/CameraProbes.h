#pragma once

#include "game/Prelude.h"

/// What the train cameras ask of the world. Trains and track are never in a camera's way.
namespace Railway::CameraProbes {

/// As near to `wanted` as a camera gets on the way from `pivot` without entering the ground or a wall.
Vec3 ShortOfObstacles(Vec3 pivot, Vec3 wanted, float radius, std::uint32_t layers, const Object& player);

/// The height of the terrain, or else of whatever lies a little below the point.
float GroundAt(Vec3 point, float fallback, std::uint32_t layers);

bool IsSightBlocked(Vec3 eye, Vec3 target, std::uint32_t layers);

}  // namespace Railway::CameraProbes
