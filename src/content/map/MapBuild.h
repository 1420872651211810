#pragma once

#include "content/map/Country.h"
#include "content/map/GroundCover.h"
#include "content/map/Scenery.h"

namespace Railway {
class LevelCrossing;
class TrackSegment;
}  // namespace Railway

namespace Railway::Content {

/// The map while it is being built: what each builder is handed, and what earlier ones leave for later ones.
struct MapBuild {
    const Country& country;
    Object& root;  ///< "World"
    GroundCover cover;
    Scenery scenery;

    std::vector<Ref<TrackSegment>> segments;                  ///< as `country.railway.segments`
    std::vector<Ref<LevelCrossing>> roadCrossings;            ///< as `country.crossings`
    std::map<std::string, Ref<LevelCrossing>> footCrossings;  ///< by site
    std::vector<Vec3> chimneys;                               ///< the tops of those that smoke

    MapBuild(const Country& country, Object& root)
        : country(country), root(root), cover(country.extent), scenery(root, cover) {}
};

}  // namespace Railway::Content
