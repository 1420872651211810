/*
 * Searches the loaded world for the places a benchmark should visit and turns them into camera
 * spots. Each finder returns a place, or nothing if the world has no such thing, and FindSpots
 * then leaves that spot out. The finders give the point of interest; the height of the eye is
 * added last, over the track or over open ground nearby. Ties are mostly settled by position
 * rather than by the order of objects, which helps the same map give the same route.
 */
#include "game/graphics/diagnostics/BenchmarkRoute.h"

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Terrain.h"
#include "game/core/GroundHeight.h"
#include "game/track/CargoStation.h"
#include "game/track/RailNetwork.h"
#include "game/track/RailSwitch.h"

#include <map>

namespace Railway::Game {
namespace {

constexpr float Pitch = 7;  ///< degrees down
constexpr int RingPoints = 8;

// Metres
constexpr float CitySquare = 250, CountrySquare = 200;
constexpr float ThroatRadius = 150;
constexpr float EyeOverTrack = 6, EyeOverGround = 8;
constexpr float RingRadii[] = {20, 40, 60};
// The ray starts 300 m above the ground and reaches 100 m below it.
constexpr float ProbeHeight = 300, ProbeLength = 400, LowObstacle = 2.5f;
constexpr float LineMargin = 30, LineStep = 60, DeepestCutting = 4;

// The spot of interest itself, not the eye. The yaw stays 0 where the finder knows no direction.
struct Place {
    Vec3 position;
    float yaw = 0;
};

/// Counts things by the square of the map that they stand in.
class Census {
public:
    explicit Census(float squareSize) : size(squareSize) {}

    // Rounds down, not towards zero, so that the squares on both sides of an axis stay apart. With
    // squares of 250 m, x = -30 and z = 260 fall in square (-1, 1), whose centre is (-125, 375).
    void Add(Vec3 point) { ++counts[{FloorToInt(point.x / size), FloorToInt(point.z / size)}]; }
    /// Its centre; of equals, the first by key.
    std::optional<Place> Densest() const {
        if (counts.empty()) return {};
        const auto [x, z] = std::ranges::max_element(counts, {}, &decltype(counts)::value_type::second)->first;
        return Place{Vec3(x + 0.5f, 0, static_cast<int>(z) + 0.5f) * size};
    }

private:
    float size;
    // The z index is kept unsigned, so -1 is stored as 4294967295 and sorts after the positive
    // ones, which decides between equal squares. Densest must cast it back to int before it
    // computes the centre.
    std::map<std::pair<int, unsigned>, int> counts;
};

// Counts renderers, not objects, so a building of many parts weighs more. A missing group leaves
// the census empty and gives no place.
std::optional<Place> Densest(std::string_view groupName, float square) {
    Census census(square);
    if (const Object* group = Scene::FindObject(groupName))
        for (const Renderer* renderer : group->GetAllInChildren<Renderer>())
            census.Add(renderer->WorldBounds().Center());
    return census.Densest();
}

// Tree positions are shares of the terrain's size: 0.5 on a 1000 m terrain lies 500 m from its
// position.
std::optional<Place> Forest() {
    Census census(CountrySquare);
    for (const Terrain* terrain : Terrain::Active())
        for (const TreeInstance& tree : terrain->Data().Trees())
            census.Add(terrain->Position() + tree.position * terrain->Size());
    return census.Densest();
}

// Of the zones with this id the longest wins, and the first of equals. The yaw runs from the first
// track point to the last; if these are within a metre of each other it means nothing and is left
// at 0.
std::optional<Place> StationTrack(std::string_view factoryId) {
    const CargoStation* longest = nullptr;
    for (const Ref<CargoStation>& zone : CargoStation::All())
        if (zone->factoryId == factoryId && (!longest || zone->halfLength > longest->halfLength)) longest = zone;
    if (!longest) return {};
    const std::vector<Vec3>& points = longest->Points();
    const Vec3 span = points.empty() ? Vec3() : points.back() - points.front();
    return Place{longest->Center(), LengthSquared(span) > 1 ? Yaw(span) : 0};
}

std::vector<Vec3> SwitchPositions() {
    std::vector<Vec3> positions;
    for (const RailSwitch* points : Scene::FindAll<RailSwitch>()) positions.push_back(points->Owner().Position());
    // Throat keeps the first of equal clusters, so its answer would otherwise hang on the order in
    // which the scene lists switches.
    std::ranges::sort(positions, {}, [](Vec3 p) { return std::pair(p.x, p.z); });
    return positions;
}

/// The middle of the largest cluster of switches.
std::optional<Place> Throat() {
    const std::vector<Vec3> switches = SwitchPositions();
    std::optional<Place> throat;
    int most = 0;
    for (const Vec3 centre : switches) {
        Vec3 sum{0};
        int count = 0;
        for (const Vec3 other : switches) {
            if (Distance(centre, other) >= ThroatRadius) continue;
            sum += other;
            ++count;
        }
        if (count <= most) continue;
        most = count;
        throat = Place{sum / static_cast<float>(count)};
    }
    return throat;
}

std::vector<TrackPose> TrackInTheOpen() {
    std::vector<TrackPose> samples;
    for (const Ref<RailNetwork>& network : RailNetwork::Active()) {
        for (const Ref<TrackSegment>& segment : network->Segments()) {
            if (!segment || !segment->IsValid()) continue;
            // Keeps 30 m off both ends: a segment of 200 m is sampled at 30, 90 and 150, and one
            // of 60 m or less not at all.
            for (float along = LineMargin; along < segment->Length() - LineMargin; along += LineStep) {
                const TrackPose pose = segment->GetPose(along);
                const float rail = pose.position.y;
                // Drops track with ground more than 4 m above the rail, as in a tunnel or a deep
                // cutting.
                if (GroundHeight::At(pose.position, rail) <= rail + DeepestCutting) samples.push_back(pose);
            }
        }
    }
    return samples;
}

/// The track that is farthest from any station or switch; of near equals, the westmost.
std::optional<Place> OpenLine() {
    std::vector<Vec3> busy = SwitchPositions();
    for (const Ref<CargoStation>& zone : CargoStation::All()) busy.push_back(zone->Center());

    Place line{Vec3(0)};
    // Distances are squared and flat, so the tolerance of 1 below is in square metres. With no
    // station or switch at all, every sample ties and the westmost is taken; with no samples this
    // stays negative and there is no place.
    float best = -1;
    for (const TrackPose& pose : TrackInTheOpen()) {
        float nearest = std::numeric_limits<float>::max();
        for (const Vec3 point : busy) nearest = std::min(nearest, LengthSquared(Flat(point - pose.position)));
        const bool tied = std::abs(nearest - best) <= 1;
        if (nearest <= best + 1 && !(tied && pose.position.x < line.position.x)) continue;
        best = nearest;
        line = Place{pose.position, Yaw(pose.forward)};
    }
    return best >= 0 ? std::optional(line) : std::nullopt;
}

/// What one would stand on there; none under a roof or a bridge.
std::optional<Vec3> OpenGround(Vec3 point) {
    const float ground = GroundHeight::At(point, point.y);
    const auto hit = Physics::Raycast({AtHeight(OnMap(point), ground + ProbeHeight), Axis::Down}, ProbeLength);
    const float top = hit ? std::max(ground, hit->point.y) : ground;
    return top < ground + LowObstacle ? std::optional(AtHeight(OnMap(point), top)) : std::nullopt;
}

// Tries the point itself, then rings of 20, 40 and 60 m in steps of 45 degrees, so the nearest
// ring with an open point wins. If all 25 probes fail, it settles for the ground at the point,
// covered or not.
Vec3 OpenGroundNear(Vec3 point) {
    if (const auto ground = OpenGround(point)) return *ground;
    for (const float radius : RingRadii)
        for (int i = 0; i < RingPoints; ++i)
            if (const auto ground = OpenGround(point + Euler(0, 360.f * i / RingPoints, 0) * Axis::Forward * radius))
                return *ground;
    return AtHeight(OnMap(point), GroundHeight::At(point, point.y));
}

}  // namespace

// A turn of 0.25 adds 90 degrees to the starting yaw, and a full turn ends where it began.
Quat BenchmarkSpot::Look(float turned) const {
    return Euler(Pitch, yaw + turned * 360, 0);
}

std::vector<BenchmarkSpot> BenchmarkRoute::FindSpots() {
    std::vector<BenchmarkSpot> spots;
    const auto onTrack = [&](const char* id, const char* name, std::optional<Place> place) {
        if (place) spots.push_back({id, name, place->position + Axis::Up * EyeOverTrack, place->yaw});
    };
    // The extra turn of 90 degrees makes the camera start by looking across the station's track,
    // not along it.
    const auto onGround = [&](const char* id, const char* name, std::optional<Place> place, float turn = 0) {
        if (place)
            spots.push_back({id, name, OpenGroundNear(place->position) + Axis::Up * EyeOverGround, place->yaw + turn});
    };
    // The order of these calls is the order of the visits and of the rows in the report.
    onGround("city", "Город", Densest("City", CitySquare));
    onTrack("station", "Вокзал", StationTrack("central_station"));
    onTrack("throat", "Горловина", Throat());
    onGround("town", "Озёрное", StationTrack("stop_lake"), 90);
    onGround("village", "Деревня", Densest("Villages", CountrySquare));
    onGround("industry", "Предприятие", StationTrack("refinery"), 90);
    onGround("forest", "Лес", Forest());
    onTrack("line", "Перегон", OpenLine());
    return spots;
}

}  // namespace Railway::Game
