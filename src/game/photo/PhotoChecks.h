#pragma once

#include "game/Prelude.h"

#include <string_view>

namespace Engine {
class Camera;
}

namespace Railway {
class RailVehicle;
}

/// The questions that photo tasks ask about a shot. They are answered by geometry, never by looking at pixels.
///
/// `minFrac` is the least share of the frame's height that the subject must fill.
namespace Railway::Game::PhotoChecks {

/// Whether a sphere is near, large and central enough, with a clear line to some part of it.
bool Visible(const Camera& camera, Vec3 center, float radius, float maxDistance, float minFrac);
/// Only the ground and large things block the view, and the player's own train never does.
bool Blocked(Vec3 from, Vec3 direction, float reach);
bool VehicleVisible(const Camera& camera, const RailVehicle* vehicle, float minFrac);

bool LandmarkInFrame(const Camera& camera, std::string_view id, float minFrac);
/// Any vehicle of the player's train.
bool TrainInFrame(const Camera& camera, float minFrac);
bool LocoInFrame(const Camera& camera, float minFrac);
bool AiTrainInFrame(const Camera& camera, float minFrac);

bool DrivingModel(std::string_view id);
/// Whether the player's train stands at the site, or with `loading` also whether it is being loaded or unloaded there.
bool AtStation(std::string_view factoryId, bool loading);
bool AtCentralStation();

}  // namespace Railway::Game::PhotoChecks
