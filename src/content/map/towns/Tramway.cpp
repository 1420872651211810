/*
 * Builds a closed tram line round a rectangle of main streets, one side at a time: a straight, its
 * masts and stops, then the bend into the next side. A running distance turns places on a side
 * into places along the whole line, which is how the stops are stored. The track that the trams
 * follow is collected from the bends and then turned so that its first point is distance zero. The
 * trams are added when the line is complete.
 */
#include "content/map/Hues.h"
#include "content/map/Shapes.h"
#include "content/map/Sweep.h"
#include "content/map/towns/Props.h"
#include "content/map/towns/StreetGrid.h"
#include "content/vehicles/RoadVehicles.h"
#include "engine/scene/Prefab.h"
#include "game/traffic/CityTram.h"

namespace Railway::Content {

namespace {

constexpr float CornerRadius = 16, CornerStep = 11.25f;  ///< metres, degrees
// Each layer lies a few centimetres above the one below, roadway 0.13, bed 0.17 and rails 0.2 m,
// so that none of them coincide.
constexpr float BedHeight = StreetGrid::RoadwayHeight + 0.04f, RailHeight = BedHeight + 0.03f;
constexpr float HalfGauge = 0.76f, HalfBed = 1.35f, WireHeight = RailHeight + 5.6f, SpanPitch = 30;  ///< metres
constexpr float IslandLength = 28, IslandWidth = 1.9f;                                               ///< metres
constexpr int Trams = 4, Sections = 2;
constexpr Color Setts = Color::Hex(0x9a7f70);

/// Rails in their bed of setts, and the wire over them.
void LayTrack(const Lot& lot, const std::vector<Place>& path) {
    // The path is already in map coordinates, so the track is drawn outside the frame of the town.
    const Lot world = lot.Placed({});
    world.Surface([path](LowPolyMesh& m) {
        Sweep(m, path, {{-HalfBed, BedHeight, Setts}, {HalfBed, BedHeight}});
        for (const float x : {-HalfGauge, HalfGauge})
            Sweep(m, path, {{x - 0.07f, RailHeight, Hue::Silver}, {x + 0.07f, RailHeight}});
    });
    world.Detail([path](LowPolyMesh& m) {
        for (size_t i = 0; i + 1 < path.size(); ++i)
            Rod(m, path[i].At(0, WireHeight, 0), path[i + 1].At(0, WireHeight, 0), 0.04f, Hue::Black);
    });
}

void DrawSpan(LowPolyMesh& m) {
    // Puts the masts 0.4 m behind the kerbs of a main street.
    constexpr float Reach = StreetGrid::MainHalfWidth + 0.4f;
    for (const float x : {-Reach, Reach}) {
        m.Taper({x, 0, 0}, {x, WireHeight + 1.2f, 0}, 0.15f, 0.09f, Hue::Green, 4, false);
        Rod(m, {x, WireHeight + 0.9f, 0}, {0, WireHeight, 0}, 0.04f, Hue::Black);
    }
}

void PutStop(const Lot& track) {
    // The middle of the island is 1.35 + 0.1 + 0.95 = 2.4 m from that of the track, which leaves
    // 0.1 m beside the bed. The turn lays its x along the track.
    const Lot island = track.At(HalfBed + 0.1f + IslandWidth / 2, 0, -90);
    island.Structure([](LowPolyMesh& m) {
        Block(m, {}, {IslandLength, 0.42f, IslandWidth}, Hue::Flagstone);
        Patch(m, {0, 0.45f, IslandWidth / 2 - 0.2f}, {IslandLength, 0.25f}, Hue::Yellow);
        Rod(m, {IslandLength / 2 - 1, 0, -0.5f}, {IslandLength / 2 - 1, 3, -0.5f}, 0.1f, Hue::Iron);
        Block(m, {IslandLength / 2 - 1, 2.7f, -0.5f}, {0.14f, 0.8f, 0.8f}, Glowing(Hue::Blue, 0.4f));
    });
    for (const float x : {-5.f, 5.f}) island.At(x, -0.2f).Raised(0.42f).Detail(Shelter);
    island.Raised(0.45f).LightPool(7);
}

// Being near an avenue or a street alone is not enough, since the line runs down the middle of
// one; the point must be near both. The margin counts from the kerbs.
bool IsNearJunction(const StreetGrid& grid, Vec2 point, float margin) {
    const auto near = [&](const std::vector<StreetGrid::Line>& lines, float at) {
        return std::ranges::any_of(lines, [&](auto line) { return std::abs(line.at - at) < line.halfWidth + margin; });
    };
    return near(grid.avenues, point.x) && near(grid.streets, point.y);
}

void AddTrams(Game::CityTram& line) {
    const std::shared_ptr<Prefab> section = RoadVehicles::TramSection();
    line.bogieSpacing = RoadVehicles::TramBogieSpacing;
    line.sectionPitch = RoadVehicles::TramSectionPitch;
    for (int i = 0; i < Trams; ++i) {
        Game::CityTram::Tram& tram = line.trams.emplace_back();
        // A share of the whole line: 0.075, 0.325, 0.575 and 0.825, so the trams start a quarter
        // of the ring apart.
        tram.start = (static_cast<float>(i) + 0.3f) / Trams;
        for (int j = 0; j < Sections; ++j) tram.sections.push_back(&section->Instantiate(&line.Owner()));
    }
}

}  // namespace

void BuildTramway(const Lot& lot, const StreetGrid& grid, Rect ring) {
    auto& line = lot.Placed({}).Spawn("Tramway").Add<Game::CityTram>();
    line.loop = true;
    std::vector<Vec3>& points = line.tracks.emplace_back().points;
    const std::array<Vec2, 4> corners{ring.Min(), {ring.x, ring.Max().y}, ring.Max(), {ring.Max().x, ring.y}};
    float distance = 0;
    for (size_t side = 0; side < corners.size(); ++side) {
        // Starts where the previous bend ends. The ring is followed with its inside on the +x
        // side, which is where the bends turn and the stops stand.
        const Lot start = lot.At(corners[side].x, corners[side].y, 90 * static_cast<float>(side)).At(0, CornerRadius);
        // A bend takes 16 m from each end, so a side of 232 m has a straight of 200 m. Sides must
        // be longer than 32 m.
        const float straight = Distance(corners[side], corners[(side + 1) % corners.size()]) - 2 * CornerRadius;
        const auto clear = [&](float along, float margin) {
            return !IsNearJunction(grid, lot.Frame().Local(OnMap(start.Point({0, 0, along}))), margin);
        };

        const std::vector<Place> run =
            SamplePath(0, straight, SpanPitch, [&](float along) { return start.Frame().Moved(0, 0, along); });
        for (size_t i = 0; i + 1 < run.size(); ++i) LayTrack(lot, {run[i], run[i + 1]});
        for (const float along : Spread(straight, SpanPitch))
            if (clear(along + straight / 2, 2)) start.At(0, along + straight / 2).Detail(DrawSpan);
        for (const float middle : Spread(straight, 200)) {
            // Spread counts from the middle of the straight, hence the shift by half. The stop
            // then moves on in steps of 2 m until its middle is at least 14 + 11 = 25 m from the
            // kerbs of a crossing street.
            float along = middle + straight / 2;
            while (!clear(along, IslandLength / 2 + 2 * StreetGrid::StopLine)) along += 2;
            PutStop(start.At(0, along));
            line.stops.push_back(distance + along);
        }

        const std::vector<Place> bend = SamplePath(0, 90, CornerStep, [&](float turn) {
            // Goes to the centre of the bend, turns there and steps back out by the radius. At 0
            // degrees this is the end of the straight, at 90 the start of the next one.
            return start.Frame().Moved(CornerRadius, 0, straight, turn).Moved(-CornerRadius, 0, 0);
        });
        LayTrack(lot, bend);
        // Straights add no points of their own, as the last point of one bend and the first of the
        // next already span them.
        for (const Place& place : bend) points.push_back(place.At(0, RailHeight, 0));
        distance += straight + CornerRadius * Pi / 2;
    }
    // The line is measured from the start of its first straight, where the last bend ends.
    std::ranges::rotate(points, points.end() - 1);
    AddTrams(line);
}

}  // namespace Railway::Content
