#pragma once

#include "game/traffic/Pedestrian.h"
#include "game/traffic/Polyline.h"

#include <array>

namespace Railway {
class LevelCrossing;
}

namespace Railway::Game {

/// People on footbridges, underpasses and foot crossings near the camera. Each walks a route once, from either end,
/// and waits where it is closed for a train. It shares its object with `CityWalkers`.
class RouteWalkers final : public Component {
public:
    struct Route {
        std::vector<Vec3> points;        ///< in the world
        Ref<LevelCrossing> gate;         ///< where it crosses the tracks, if it does
        float gateFrom = 0, gateTo = 0;  ///< metres along the route between which it does
        float weight = 1;                ///< the relative chance of being chosen
    };

    std::vector<Route> routes;
    std::array<int, 3> count{8, 14, 22};                   ///< people at once, by graphics quality
    std::array<float, 4> timeFactor{1.2f, 1, 0.9f, 0.2f};  ///< multiplies `count`, by the time of day
    float radius = 300;                                    ///< metres from the camera within which a route is used
    float spawnInterval = 1.2f;                            ///< seconds between people, on average

    int Want() const;

private:
    struct Walker {
        Pedestrian figure;
        int route = 0;
        bool reverse = false;
        float s = 0;  ///< metres from the end at which it started
    };

    void OnStart() override;
    void OnUpdate() override;

    void FindNearRoutes(Vec3 camera);
    void Spawn();
    float ToGate(const Walker& walker) const;  ///< metres ahead of it along its way
    bool WaitsAtGate(const Walker& walker) const;
    void Step(Walker& walker, float dt) const;

    std::vector<Polyline> lines;  ///< of `routes`
    std::vector<int> near;
    std::vector<Walker> pool;
    float scan = 0;        ///< real seconds to the next look for routes
    float spawnTimer = 0;  ///< seconds
};

}  // namespace Railway::Game
