#pragma once

#include "content/map/Lot.h"

namespace Railway::Game {
class PlatformCrowd;
}

namespace Railway::Content {

inline constexpr float PlatformHeight = RailAboveGround + 1.2f;  ///< metres above the ground
inline constexpr float PlatformEnd = PlatformLength / 2;
inline constexpr float WalkingHeight = 0.1f;  ///< metres above the ground, on paving

/// A platform's slab with its markings and its crowds, to be furnished.
class Platform {
public:
    /// The people who wait along one face of a platform, or along both. The crowd faces the way that the trains of
    /// its track run, so that its rear, where it looks for the stairs, is the end at which they draw in: nobody on
    /// their way between the stairs and the cars walks past a cab, and so past the driver's mirror.
    struct Face {
        Ref<Game::PlatformCrowd> crowd;
        float x;       ///< of the middle of the crowd's strip
        float onward;  ///< +1 when its trains run toward +z, -1 toward -z
        float along;   ///< metres from the middle of the platform to the crowd's, the way its trains run

        /// Where a point of the platform lies in the crowd's own frame.
        Vec2 Local(Vec2 onPlatform) const { return (onPlatform - Vec2(x, along * onward)) * onward; }
        /// The crowd's own z of a point so far from the middle of the platform the way its trains run.
        float LocalZ(float fromMiddle) const { return fromMiddle - along; }
        /// Nobody waits in the rectangle between two corners, given on the platform.
        void Exclude(Vec2 corner, Vec2 opposite) const;
    };

    /// The middle of its surface.
    const Lot top;
    const SiteLayout::Platform plan;
    /// A side platform has one crowd. An island has one at each face, so that people wait by their own train and walk
    /// to the stairs along their own side of whatever stands down its middle.
    std::vector<Face> faces;

    Platform(const Lot& siteLot, const Site& site, const SiteLayout::Platform& plan);

    /// A spot for something that passengers must not stand in; `size` is its x and z on the platform.
    Lot Occupy(Vec2 at, Vec2 size, float turn = 0) const;
    /// Nobody waits farther than `from` metres from the middle toward the back, along the whole platform. People walk
    /// straight from where they wait to the stairs and the doors, so whatever stands behind that line is never in
    /// their way.
    void KeepBackClear(float from) const;
    /// The crowd of a side platform.
    Game::PlatformCrowd& Crowd() const { return *faces.front().crowd; }
    /// A lantern whose light stays on the platform.
    void Light(Vec2 at, Color color) const;
};

}  // namespace Railway::Content
