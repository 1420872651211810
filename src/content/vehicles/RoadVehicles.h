#pragma once

#include <memory>
#include <vector>

namespace Engine {
class Prefab;
}

/// Models for the roads and the tramway. Each faces +z, stands on y = 0 and is one renderer on the prefab's root.
///
/// The first material of a car or a truck is its body colour, for the traffic to change. Every call models them anew.
namespace Railway::Content::RoadVehicles {

using Models = std::vector<std::shared_ptr<Engine::Prefab>>;

inline constexpr float TramBogieSpacing = 8, TramSectionPitch = 12.6f;  ///< metres

Models Cars();
Models Trucks();
Models Buses();
/// Both its ends are cabs, so any number of them make a tram that can run either way. Its collector reaches up 5.6 m.
std::shared_ptr<Engine::Prefab> TramSection();

}  // namespace Railway::Content::RoadVehicles
