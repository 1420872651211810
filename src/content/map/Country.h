#pragma once

#include "content/map/PathIndex.h"
#include "content/map/RailLayout.h"

#include <memory>

namespace Railway::Content {

inline constexpr float RoadAboveGround = 0.1f;  ///< metres

struct Town {
    std::string id;
    TownKind kind;
    std::string site;
    /// Level with its station and facing as the station's frame does.
    Area area;
    VillageLayout layout;
};

struct Landmark {
    std::string id;
    Vec3 position;  ///< on the ground
    float radius;
};

struct Road {
    /// Metres from the road's start.
    struct Bridge {
        float from, to;
        bool overRailway;
    };

    std::string id;
    float width;
    float spacing;             ///< metres between points, about 5
    std::vector<Vec3> points;  ///< the middle of the roadway
    std::vector<Bridge> bridges;

    float Length() const { return spacing * static_cast<float>(points.size() - 1); }
    /// On the roadway, facing the road's end.
    Place PlaceAt(float along) const;
    const Bridge* BridgeAt(float along) const;
};

/// Where a road crosses a line on the level.
struct RoadCrossing {
    int road;
    float along;  ///< metres from the road's start
    int line;
    float chainage;
};

enum class Crop { Ploughland, Wheat, Meadow };

struct Field {
    Rect rect;  ///< x, and z as y; nothing stands in it
    Crop crop;
};

struct Pond {
    Vec3 center;  ///< on the water
    float radius;
};

/// The plan surveyed: where everything lies and how high the ground is, as plain data.
///
/// It never changes once made, so mesh recipes may read it on any thread.
class Country {
public:
    static constexpr float TileSize = 1024;    ///< metres along a tile of the terrain
    static constexpr float HeightSpacing = 8;  ///< metres between the points of `heights`
    static constexpr float Reach = 80;         ///< metres within which the `Nearest` queries find anything

    const MapPlan plan;
    const Rect extent;  ///< x, and z as y
    const RailLayout railway;
    std::vector<Town> towns;
    std::vector<Landmark> landmarks;
    std::vector<Road> roads;
    std::vector<RoadCrossing> crossings;
    std::vector<Field> fields;
    std::vector<Pond> ponds;
    Grid<float> heights;

    /// Throws FileError for a mistake in the plan.
    explicit Country(MapPlan mapPlan);
    /// The country of data/map.json. It is surveyed once and lasts as long as the process.
    static const Country& Shipped();

    /// These throw FileError when the plan lacks the entry.
    const Site& SiteNamed(std::string_view id) const;
    const Town& TownNamed(std::string_view id) const;
    const Landmark& LandmarkNamed(std::string_view id) const;

    /// Exactly as the terrain shows it.
    float GroundAt(Vec2 point) const;
    Vec3 OnGround(Vec2 point) const { return AtHeight(point, GroundAt(point)); }
    /// Metres of rise per metre.
    float SlopeAt(Vec2 point) const;

    /// `path` is an index into `railway.segments`.
    Nearby NearestTrack(Vec2 point) const { return trackIndex.Nearest(point); }
    /// `path` is an index into `roads`.
    Nearby NearestRoad(Vec2 point) const { return roadIndex.Nearest(point); }
    /// The point lies on the water's surface. `path` counts `plan.waters` and then `ponds`.
    Nearby NearestWater(Vec2 point) const;
    /// The bridge or tunnel at a point of the track, if any.
    const RailLayout::Structure* StructureAt(const Nearby& track) const;

    /// Whether a circle keeps off track, roads and water.
    bool IsClear(Vec2 point, float radius) const;
    /// Whether a point lies in a town or on a site's grounds, or within `margin` of one.
    bool IsBuiltUp(Vec2 point, float margin = 0) const;

private:
    void IndexTracks();
    void IndexWaters();
    void IndexRoad(int road);

    PathIndex trackIndex, roadIndex, waterIndex;
};

}  // namespace Railway::Content
