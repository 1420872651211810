#pragma once

#include "content/map/Lot.h"

namespace Railway::Game {
class PlatformCrowd;
}

namespace Railway::Content {

inline constexpr float PlatformHeight = RailAboveGround + 1.2f;  ///< metres above the ground
inline constexpr float PlatformEnd = PlatformLength / 2;
inline constexpr float WalkingHeight = 0.1f;  ///< metres above the ground, on paving

/// A platform's slab with its markings and its crowd, to be furnished.
class Platform {
public:
    /// The middle of its surface.
    const Lot top;
    const SiteLayout::Platform plan;
    Game::PlatformCrowd& crowd;

    Platform(const Lot& siteLot, const Site& site, const SiteLayout::Platform& plan);

    /// A spot for something that passengers must not stand in; `size` is its x and z on the platform.
    Lot Occupy(Vec2 at, Vec2 size, float turn = 0) const;
    /// A lantern whose light stays on the platform.
    void Light(Vec2 at, Color color) const;
};

}  // namespace Railway::Content
