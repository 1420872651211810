/*
 * Assembles the world by handing one `MapBuild` from builder to builder. The order matters,
 * because each may rely on what earlier ones left in it, such as reserved ground, track segments
 * and chimneys.
 */
#include "content/map/Map.h"

#include "content/map/MapBuild.h"
#include "content/map/land/Land.h"
#include "content/map/railway/Railway.h"
#include "content/map/sites/Sites.h"
#include "content/map/towns/Towns.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace Railway::Content {

namespace {

/// `TimeOfDay` turns and colours all three.
void BuildSky(Object& root) {
    Environment::Sun = &root.AddChild("Sun", {}, Euler(40, -35, 0)).Add<Light>(LightType::Directional);
    Environment::Sky = Material::Create(Shader::Sky, "Sky");
    Environment::Fog.enabled = true;
}

}  // namespace

Object& BuildMap(const Country& country) {
    MapBuild map(country, Object::Create("World"));
    BuildSky(map.root);
    SowFields(map);

    BuildNetwork(map);
    BuildSignals(map);
    BuildOverheadLine(map);
    BuildBridges(map);
    BuildTunnels(map);
    BuildLevelCrossings(map);
    BuildRoads(map);
    BuildSites(map);
    BuildTowns(map);

    // These fill whatever ground the others have left.
    BuildWayside(map);
    BuildWorldLife(map);
    BuildWater(map);
    // Comes after all the others, since the terrain obeys the paint and reservations they have
    // made in the ground cover.
    BuildTerrain(map);
    map.scenery.Finish();
    // The build state ends here; the root lives on in the scene.
    return map.root;
}

}  // namespace Railway::Content
