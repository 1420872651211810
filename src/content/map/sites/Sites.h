#pragma once

#include "content/map/Lot.h"

namespace Railway::Content {

/// Builds all that stands at the stations, the depot and the industries, the landmarks, and what lines the railway.
void BuildSites(MapBuild& map);

// Each of these is handed the site's own frame.
void BuildStop(const Lot& lot, const Site& site);
void BuildCentral(const Lot& lot, const Site& site);
void BuildDepot(const Lot& lot, const Site& site);

}  // namespace Railway::Content
