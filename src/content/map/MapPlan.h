#pragma once

#include "engine/base/Fields.h"
#include "game/Prelude.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Railway::Content {

/// [x, z] or [x, z, radius]: a corner of a route, rounded with an arc of that radius.
using Corner = std::vector<float>;

/// A double-track main line. A branch starts and ends on straights of earlier lines: its first and last legs lie along
/// them, and it leaves and joins them at the ends of its outer arcs.
struct LinePlan {
    std::string id;
    bool closed = false;
    std::string from, to;
    std::vector<Corner> route;
    JSON_FIELDS(id, closed, from, to, route);
};

enum class StructureKind { ArchBridge, Viaduct, Tunnel };
constexpr auto EnumNames(StructureKind) {
    return std::array{"ArchBridge", "Viaduct", "Tunnel"};
}

struct StructurePlan {
    std::string id;
    StructureKind kind = StructureKind::Viaduct;
    std::string line;
    Vec2 at;  ///< its middle
    float length = 100;
    JSON_FIELDS(id, kind, line, at, length);
};

/// Chooses the site's arrangement of tracks.
enum class SiteKind { Stop, Terminal, Industry, Depot, PassingLoop };
constexpr auto EnumNames(SiteKind) {
    return std::array{"Stop", "Terminal", "Industry", "Depot", "PassingLoop"};
}

enum class LineSide { Right, Left };
constexpr auto EnumNames(LineSide) {
    return std::array{"Right", "Left"};
}

struct SitePlan {
    std::string id;  ///< of the catalog, for stops, terminals and industries
    SiteKind kind = SiteKind::Stop;
    std::string line;
    Vec2 at;
    LineSide side = LineSide::Right;  ///< where its buildings stand, looking along the line's route
    float height = 105;               ///< of the rails; the line's grades follow from the heights of its sites
    bool throughLoop = false;         ///< an industry whose loading loop trains of either main track run through
    JSON_FIELDS(id, kind, line, at, side, height, throughLoop);
};

enum class TownKind { City, Town, Village };
constexpr auto EnumNames(TownKind) {
    return std::array{"City", "Town", "Village"};
}

/// How a village's lanes run, so that no two villages on the line look alike.
enum class VillageLayout {
    Loop,    ///< a lane leaves the country road, passes the station and returns; houses all round
    Green,   ///< the same, round a village green
    Street,  ///< houses only along the country road and the way to the station; orchards behind them
};
constexpr auto EnumNames(VillageLayout) {
    return std::array{"Loop", "Green", "Street"};
}

/// A level rectangle beside a station, on the side of its buildings.
struct TownPlan {
    std::string id;
    TownKind kind = TownKind::Village;
    std::string site;
    float depth = 200;                           ///< metres away from the line
    float length = 400;                          ///< metres along it
    float farSide = 0;                           ///< metres by which it spreads across the line
    VillageLayout layout = VillageLayout::Loop;  ///< of a village
    JSON_FIELDS(id, kind, site, depth, length, farSide, layout);
};

struct LandmarkPlan {
    std::string id;  ///< several may share one
    Vec2 at;
    float radius = 0;  ///< metres of ground kept clear for it
    JSON_FIELDS(id, at, radius);
};

/// A rectangle cut or filled to a height. A short blend leaves walls of rock.
struct TerracePlan {
    std::string id;
    Vec2 at, size;
    float yaw = 0;
    float height = 105;
    float blend = 60;  ///< metres over which it meets the land around
    JSON_FIELDS(id, at, size, yaw, height, blend);
};

struct HillPlan {
    Vec2 at, radii;
    float height = 0;
    JSON_FIELDS(at, radii, height);
};

/// A river or a lake, at the plan's water level.
struct WaterPlan {
    std::string id;
    std::vector<std::array<float, 3>> course;  ///< [x, z, half its width]
    JSON_FIELDS(id, course);
};

/// A pond lies at the height of the land around it.
struct PondPlan {
    Vec2 at;
    float radius = 30;
    JSON_FIELDS(at, radius);
};

/// A road gets a bridge wherever it meets water and a level crossing wherever it meets a line. An end that lies near
/// an earlier road joins it.
struct RoadPlan {
    std::string id;
    float width = 7;
    bool overpass = false;  ///< crosses lines on a bridge
    std::vector<Corner> route;
    JSON_FIELDS(id, width, overpass, route);
};

/// Divided into fields wherever nothing else is in the way.
struct FarmlandPlan {
    Vec2 min, max;
    JSON_FIELDS(min, max);
};

struct ForestPlan {
    Vec2 at, radii;
    float conifers = 0.5f;  ///< their share of the trees
    JSON_FIELDS(at, radii, conifers);
};

/// data/map.json: what a designer decides about the country. Everything else about it is worked out from this.
///
/// Places are [x, z] in metres from the centre, with north along +z.
struct MapPlan {
    Vec2 size;  ///< whole kilometre tiles: multiples of 1024
    float waterLevel = 96;
    std::vector<LinePlan> lines;
    std::vector<StructurePlan> structures;
    std::vector<SitePlan> sites;
    std::vector<TownPlan> towns;
    std::vector<LandmarkPlan> landmarks;
    std::vector<TerracePlan> terraces;
    std::vector<HillPlan> hills;
    std::vector<HillPlan> hollows;  ///< hills upside down: they put the line on an embankment and open its view
    std::vector<WaterPlan> waters;
    std::vector<PondPlan> ponds;
    std::vector<RoadPlan> roads;
    std::vector<FarmlandPlan> farmland;
    std::vector<ForestPlan> forests;
    JSON_FIELDS(size, waterLevel, lines, structures, sites, towns, landmarks, terraces, hills, hollows, waters, ponds,
                roads, farmland, forests);

    /// Throws FileError.
    static MapPlan Load();
};

/// Throws the FileError for a mistake in the plan: `RejectPlan("road", id, "has fewer than two points")`.
[[noreturn]] void RejectPlan(std::string_view kind, std::string_view id, std::string_view mistake);

}  // namespace Railway::Content
