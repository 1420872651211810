#pragma once

#include "content/map/Lot.h"

namespace Railway::Content {

/// Builds all that stands at the stations, the depot and the industries, the landmarks, and what lines the railway.
void BuildSites(MapBuild& map);

// Each of these is handed the site's own frame.
void BuildStop(const Lot& lot, const Site& site);
void BuildCentral(const Lot& lot, const Site& site);
void BuildDepot(const Lot& lot, const Site& site);
void BuildSawmill(const Lot& lot, const Site& site);
void BuildWoodPlant(const Lot& lot, const Site& site);
void BuildQuarry(const Lot& lot, const Site& site);
void BuildSteelworks(const Lot& lot, const Site& site);
void BuildOilField(const Lot& lot, const Site& site);
void BuildRefinery(const Lot& lot, const Site& site);
void BuildCompanyBase(const Lot& lot, const Site& site);

/// With their photo targets.
void BuildLandmarks(MapBuild& map);
/// With its lighthouse and its boats, where the railway comes nearest to the open lake.
void BuildPier(MapBuild& map);
/// Farms, mills, huts and power lines along the railway.
void BuildSights(MapBuild& map);

}  // namespace Railway::Content
