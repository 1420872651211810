#pragma once

#include "content/map/land/Woodland.h"
#include "engine/render/TerrainData.h"

namespace Railway::Content {

/// How each `Soil` looks, in its order.
std::vector<GroundLayer> SoilLayers();

/// What was painted there, or else what the water, the railway and the woods make of the place.
Soil SoilAt(const Country& country, const GroundCover& cover, const Woodland& woodland, Vec2 point);

}  // namespace Railway::Content
