#pragma once

#include "game/traffic/AiTrain.h"

#include <optional>
#include <vector>

namespace Railway::Game {

/// Keeps other trains running on the network.
///
/// Trains come and go only where the player is unlikely to see it, and one at a time. One that has stood too long is
/// taken away and another put elsewhere, which is how every jam ends at the latest. None of them is saved.
class AiTraffic final : public Component {
public:
    static constexpr int MaxTrains = 10;
    static inline Ref<AiTraffic> Instance;

    int passengerTrains = 2;  ///< while the player has chosen no number
    int freightTrains = 2;
    int passengerCars = 3;
    int freightCars = 5;
    float passengerKmh = 90;
    float freightKmh = 70;
    float spawnClearance = 450;      ///< metres from a new train to any other
    bool runWithoutSignals = false;  ///< also on a map that has none
    float spawnDelay = 4;            ///< seconds from loading to the first trains
    float respawnAfterStuck = 150;   ///< seconds of standing after which a train far from the camera is replaced

    /// Stores the player's choice; the population follows within seconds.
    static void SetCount(int count);
    int DesiredCount() const;
    /// An entry may have gone since the last check.
    const std::vector<Ref<AiTrain>>& Trains() const { return trains; }
    AiTrain* FindByConsist(const TrainConsist* consist) const;

    /// Whether the vehicle was built for an AI train, coupled yet or not.
    static bool Owns(const Object& vehicle);

    /// Puts a train with its head at the cursor, facing as it does. None when the track behind is too short.
    AiTrain* Spawn(AiTrain::Kind kind, const TrackCursor& head);
    /// Replaces the train by one of its kind somewhere else.
    void Respawn(AiTrain* train);
    /// Takes all trains away, until a game is next loaded.
    void Clear();

    /// The one-way segments that are longer than so many metres.
    static std::vector<Ref<TrackSegment>> MainLineSegments(float longerThan);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnGameReady();
    void CountDownToSpawn();
    void SpawnPopulation();
    void FitCount();
    void ReplaceStuck();
    void DropVanished();
    void TrySpawn(AiTrain::Kind kind);
    bool IsFree(Vec3 place) const;
    void Despawn(AiTrain& train);

    std::vector<Ref<AiTrain>> trains;
    bool spawned = false;        ///< the first population was placed
    std::optional<float> timer;  ///< game seconds until then
    float countTimer = 0;        ///< real seconds to the next `FitCount`
    float checkTimer = 0;        ///< game seconds to the next `ReplaceStuck`
};

}  // namespace Railway::Game
