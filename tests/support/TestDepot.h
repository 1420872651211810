#pragma once

#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSpawner.h"

namespace Railway {

/// Adds what it takes to send the player's own train out from a dead end: a player with an input hub, and the
/// spawner. Call it while a `TestGame` builds its scene, then `TrainSpawner::Instance->TryDeploy()`.
inline TrainSpawner& AddTestDepot(TrackNode& deadEnd) {
    Object& player = Object::Create("Player");
    player.Add<TrainInputHub>();
    player.Add<TrainInteraction>();
    return Object::Create("Depot").AddWith<TrainSpawner>(
        [&](TrainSpawner& spawner) { spawner.depotDeadEnds = {deadEnd}; });
}

}  // namespace Railway
