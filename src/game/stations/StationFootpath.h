#pragma once

#include "game/stations/Street.h"

#include <memory>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Railway {
class LevelCrossing;
}

namespace Railway::Game {

class CityWalkers;
class PlatformCrowd;

/// The way on foot between one platform and the town's streets.
///
/// An island platform is left by a footbridge or an underpass, and a side platform by its stairs and perhaps a foot
/// crossing; of all that the town's authored routes offer, the shortest walk wins. A village platform lays its own
/// path.
class StationFootpath {
public:
    Ref<CityWalkers> city;
    Street street;             ///< where it ends
    std::vector<Vec3> points;  ///< in the world, from the platform to the street
    Ref<LevelCrossing> gate;
    int gateStart = 0, gateEnd = 0;  ///< the points at which people wait for it, on either side of the tracks

    /// None when there is no town, or no street within its rules.
    static std::shared_ptr<const StationFootpath> Build(PlatformCrowd& crowd);

    /// It crosses the tracks, and a train is near.
    bool IsBarred() const;

private:
    struct Candidate {
        std::vector<Vec3> points;
        int side = 0;  ///< of the platform on which its street must lie; 0 is either
        Ref<LevelCrossing> gate;
        int gateStart = 0, gateEnd = 0;
    };

    void FollowRoutes(const PlatformCrowd& crowd);
    void Crossing(const PlatformCrowd& crowd, std::vector<Vec3> route, LevelCrossing& crossing, Vec2 gated);
    /// Leads the candidate on to a street, and keeps it when that is the shortest walk so far.
    void Connect(const Object& platform, Candidate candidate);
    void Village(PlatformCrowd& crowd);
    void AddGroundSegment(Vec3 end);
    std::shared_ptr<Mesh> Surface(const Object& platform) const;

    float best = Infinity;  ///< metres
};

}  // namespace Railway::Game
