#pragma once

#include "content/map/Country.h"

namespace Engine {
class TerrainData;
struct Image;
}  // namespace Engine

namespace Railway::Content {

/// The country from above, for the map screen: its ground in shaded relief, with water, towns and roads. The screen
/// draws the railway itself. `tiles` run row by row from the south-west.
Image PaintMapImage(const Country& country, const std::vector<std::shared_ptr<TerrainData>>& tiles);

}  // namespace Railway::Content
