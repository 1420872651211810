#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// What the camera of the graphics screen circles: a passenger train, put up for the purpose at the central station.
/// Where that cannot be done it is a train that stands at a station, the player's own, or just a place.
struct GraphicsShowcase {
    Vec3 center;
    float radius = 0;   ///< metres
    Ref<Object> train;  ///< when one was put up; it only draws, and is the caller's to destroy

    /// `view` is the camera that the player was looking through.
    static GraphicsShowcase PickTarget(Object& parent, const Object& view);

    /// Where the camera is at an angle in degrees.
    Vec3 EyeAt(float angle) const;
};

}  // namespace Railway::Game
