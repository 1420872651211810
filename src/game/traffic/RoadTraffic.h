#pragma once

#include "game/traffic/RoadNetwork.h"

#include <array>
#include <memory>

namespace Engine {
class Material;
class Prefab;
}  // namespace Engine

namespace Railway::Game {

/// Fills the roads round the camera with cars, trucks and buses. They appear out of sight where they can, follow
/// one another, stop at red lights and closed crossings, turn at random, and return to a pool when left behind.
class RoadTraffic final : public Component {
public:
    using RoadPath = Game::RoadPath;
    using Models = std::vector<std::shared_ptr<Prefab>>;

    struct Car {
        Ref<Object> holder;
        bool truck = false, bus = false;  ///< a bus is a truck too
        float half = 0;                   ///< metres: half its length
        bool active = false;              ///< on the road, and not in the pool
        int path = 0;
        int dir = 1;       ///< +1 follows the order of the road's points
        float s = 0;       ///< metres from the road's start
        float speed = 0;   ///< m/s
        float cruise = 0;  ///< m/s that it likes on this road
        float yaw = 0;     ///< degrees
        Vec3 pos;
        Vec3 fwd = Axis::Forward;  ///< level
        Vec3 offset;               ///< from the road's axis
        int shadowState = -1;      ///< whether its renderers cast shadows: -1 before it first took the road
    };

    std::vector<RoadPath> paths;

    Models carModels, truckModels;  ///< a pack of models that replaces the built-in cars and trucks
    float modelScale = 1;           ///< for a pack that is not in metres
    float modelYaw = 0;             ///< degrees, for a pack that does not face +z
    Models builtinCars, builtinTrucks, builtinBuses;
    /// For the first material of the built-in cars and trucks.
    std::vector<Color> bodyColors{{0.85f, 0.85f, 0.83f}, {0.12f, 0.13f, 0.15f}, {0.55f, 0.08f, 0.07f},
                                  {0.16f, 0.27f, 0.5f},  {0.6f, 0.62f, 0.64f},  {0.2f, 0.36f, 0.24f},
                                  {0.8f, 0.68f, 0.32f},  {0.45f, 0.3f, 0.2f},   {0.33f, 0.45f, 0.6f}};
    float truckShare = 0.22f;

    std::array<int, 3> maxCars{12, 22, 34};  ///< by graphics quality; phones have a table of their own
    float density = 1.8f;                    ///< multiplies `maxCars`
    float rushFactor = 1.6f;                 ///< multiplies the number in the morning and the evening
    float nightFactor = 0.35f;               ///< and at night
    float minSpawnDistance = 140;            ///< metres from the camera
    float spawnRadius = 520;                 ///< metres
    float despawnRadius = 680;               ///< metres
    float crossingStop = 11;                 ///< metres from the track axis to a waiting vehicle's nose, at least
    float joinRadius = 7;                    ///< metres within which a road's end meets another road

    /// Morning and evening, when there are more vehicles and they go slower.
    static bool Rush();
    int TargetCars() const;
    /// Metres from the camera within which vehicles appear, and beyond which they go.
    float SpawnR() const;
    float DespawnR() const;

    const std::vector<Car>& Cars() const { return cars; }
    /// From the first frame on, when there are roads.
    const RoadNetwork& Network() const { return *network; }

private:
    void OnStart() override;
    void OnUpdate() override;

    // The population
    void DropLeftBehind(Vec3 camera);
    void TrySpawn(Vec3 camera, Vec3 view);
    bool Crowded(Vec3 point) const;
    void Launch(Car& car, RoadNetwork::Link place);
    static void ApplyShadows(Car& car);
    Car* TakeCar(const RoadPath& path);
    Car* Create(bool truck, bool bus);
    void Recolor(Object& model);

    // Driving
    void Drive(Car& car, float dt) const;
    float RoadLeft(const Car& car) const;
    /// Metres from the track axis to the stop line.
    float StopDistance(const LevelCrossing& crossing) const;
    /// The m/s that each of the things ahead allows.
    float AllowedSpeed(const Car& car) const;
    float FollowingSpeed(const Car& car) const;
    float CrossingSpeed(const Car& car) const;
    float LightSpeed(const Car& car) const;
    bool Continue(Car& car) const;
    void Enter(Car& car, RoadNetwork::Turn turn) const;
    /// Glides toward its lane and its heading for `dt` seconds; `Infinity` puts it there.
    void Place(Car& car, float dt) const;

    std::optional<RoadNetwork> network;
    std::vector<Car> cars;
    std::vector<std::shared_ptr<Material>> palette;  ///< of `bodyColors`
    float spawnTimer = 0;                            ///< seconds
};

}  // namespace Railway::Game
