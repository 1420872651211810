/*
 * Furnishes the countryside with hedges, avenues, lineside objects and things on and beside the
 * water. Plants go into the map's cover, from which the terrain later takes its trees, while
 * models go into a scenery group. Both pass tests for room before they are placed, apart from
 * boats and reeds, which have tests of their own. One generator with a fixed seed makes the
 * choices in turn, so an added, removed or reordered draw changes everything scattered after it.
 */
#include "content/map/Sweep.h"
#include "content/map/land/Land.h"
#include "content/map/land/TreeModels.h"
#include "engine/base/Noise.h"
#include "engine/base/Random.h"

namespace Railway::Content {

namespace {

constexpr Color Timber = Color::Hex(0x8A6642), White = Color::Hex(0xF4F2EC), Rock = Color::Hex(0x9A968E);

// Two or three stones, each 0.55 times the last: 2 m gives 2, 1.1 and 0.6, and 0.33 ends the loop.
// The generator is a copy, so drawing leaves the caller's sequence alone.
void DrawBoulders(LowPolyMesh& mesh, RandomGenerator random) {
    for (float size = random.Range(1.1f, 2.2f); size > 0.5f; size *= 0.55f)
        Clump(mesh, AtHeight(random.InsideUnitCircle() * 2.f, size * 0.2f), Vec3(1.2f, 0.8f, 1) * size, Rock, random);
}

void DrawHaystacks(LowPolyMesh& mesh, RandomGenerator random) {
    constexpr Color Hay = Color::Hex(0xD9B75C);
    for (const float z : {-4.f, 0.f, 4.f}) {
        // The foot lies half a metre below the ground, so that no gap shows on a slope.
        const Vec3 foot(random.Range(-1.5f, 1.5f), -0.5f, z), shoulder = foot + Axis::Up * random.Range(1.8f, 2.4f);
        mesh.Taper(foot, shoulder, 1.7f, 1.4f, Hay.Shaded(0.93f), 7, false);
        mesh.Taper(shoulder, shoulder + Axis::Up * 1.5f, 1.4f, 0, Hay, 7, false);
        // The pole stands out 0.7 m above the tip of the hay.
        mesh.Cylinder(shoulder, shoulder + Axis::Up * 2.2f, 0.06f, Timber, 3, false);
    }
}

// Height zero is the water level here, because reeds are placed afloat; the stems start 0.4 m
// under it.
void DrawReeds(LowPolyMesh& mesh, RandomGenerator random) {
    for (int i = 0; i < 14; ++i) {
        const Vec3 foot = AtHeight(random.InsideUnitCircle() * 2.6f, -0.4f);
        const Vec3 tip = foot + AtHeight(random.InsideUnitCircle() * 0.4f, random.Range(1.6f, 2.6f));
        mesh.Taper(foot, tip, 0.16f, 0, Color::Hex(i % 3 ? 0x6FA040 : 0xA9B552), 3, false);
    }
}

// The bow points along +z and the hull reaches 0.3 m below the water level at height zero. Each
// side of the hull is mirrored by the sign, but the sails keep their corners and change just the
// normal, so that the thin sheets are seen from both sides.
void DrawSailingBoat(LowPolyMesh& mesh, RandomGenerator random) {
    constexpr std::array Paints{Color::Hex(0xD9482F), Color::Hex(0x2F6FB5), Color::Hex(0xF2B632)};
    const Color paint = random.Pick(Paints);
    constexpr Vec3 Bow(0, 0.9f, 4.2f), Stem(0, -0.3f, 3), Skeg(0, -0.3f, -3);
    for (const float side : {-1.f, 1.f}) {
        const Vec3 beam(side * 1.3f, 0.7f, 0.4f), quarter(side, 0.7f, -3.2f), outward(side, -0.4f, 0);
        mesh.Face({Bow, beam, Stem}, outward, paint);
        mesh.Face({beam, quarter, Skeg, Stem}, outward, paint);
        mesh.Face({{0, 1.6f, 0.5f}, {0, 9.4f, 0.6f}, {1.2f, 1.6f, -3.2f}}, {side, 0.3f, 0}, White);
        mesh.Face({{0, 1.1f, 4}, {0, 8.4f, 0.8f}, {0.8f, 1.4f, 0.9f}}, {side, 0.3f, 0}, Lerp(paint, White, 0.35f));
    }
    mesh.Face({Bow, {1.3f, 0.7f, 0.4f}, {1, 0.7f, -3.2f}, {-1, 0.7f, -3.2f}, {-1.3f, 0.7f, 0.4f}}, Axis::Up,
              Color::Hex(0xD9BC8A));
    mesh.Face({{1, 0.7f, -3.2f}, {-1, 0.7f, -3.2f}, Skeg}, Axis::Back, paint);
    mesh.Cylinder({0, 0.7f, 0.7f}, {0, 9.7f, 0.7f}, 0.07f, Timber, 4, false);
}

void DrawCampsite(LowPolyMesh& mesh, RandomGenerator random) {
    constexpr std::array Canvases{Color::Hex(0xF08A2E), Color::Hex(0x3F8FD0), Color::Hex(0xE8D04A)};
    for (const float x : {-2.6f, 2.4f}) {
        const Color canvas = random.Pick(Canvases);
        Sweep(mesh, std::array{Place{{x, 0, -3.4f}}, Place{{x, 0, 0}}},
              {{-1.8f, -0.4f, canvas}, {0, 1.9f, canvas}, {1.8f, -0.4f}});
        // Adding 1 to z turns the normals outwards: -3.4 gives -2.4, to the back, and 0 gives 1,
        // to the front.
        for (const float z : {-3.4f, 0.f})
            mesh.Face({{x - 1.8f, -0.4f, z}, {x, 1.9f, z}, {x + 1.8f, -0.4f, z}}, {0, 0, z + 1}, canvas.Shaded(0.7f));
    }
    mesh.Taper({0, -0.2f, 3}, {0, 0.8f, 3}, 0.5f, 0, Glowing(Color::Hex(0xFF7A1F)), 5, false);
    mesh.Cylinder({-2, 0.1f, 2.2f}, {-1.6f, 0.1f, 4}, 0.3f, Timber, 5);
}

void DrawSheep(LowPolyMesh& mesh, RandomGenerator random) {
    constexpr Color Dark = Color::Hex(0x3A3532);
    Clump(mesh, {0, 0.75f, 0}, {0.5f, 0.45f, 0.75f}, White, random);
    // Six sheep in ten have their heads down to graze, and the rest look up.
    mesh.Box({0, random.Chance(0.6f) ? 0.35f : 0.95f, 0.85f}, {0.26f, 0.28f, 0.42f}, Dark, Euler(35, 0, 0));
    // Each pair of legs is a single wide box.
    for (const float z : {-0.4f, 0.4f}) mesh.Box({0, 0.15f, z}, {0.45f, 0.6f, 0.12f}, Dark, {}, false);
}

// Needs no chance, but takes a generator so that its signature fits Model.
void DrawDistancePost(LowPolyMesh& mesh, RandomGenerator) {
    mesh.Box({0, 0.6f, 0}, {0.14f, 1.8f, 0.14f}, Color::Hex(0x3A3D42), {}, false);
    mesh.Box({0, 1.55f, 0}, {0.6f, 0.42f, 0.16f}, White);
}

void DrawRelayCabinet(LowPolyMesh& mesh, RandomGenerator) {
    mesh.Box({0, 0.7f, 0}, {0.8f, 1.8f, 1.3f}, Color::Hex(0xAEB6BA), {}, false);
    mesh.Box({0, 1.65f, 0}, {0.95f, 0.1f, 1.45f}, Color::Hex(0x6F7880));
}

/// Scatters things by chance, but always the same way, and only where there is room.
class WaysideBuilder {
public:
    explicit WaysideBuilder(MapBuild& map) : map(map), country(map.country), group(map.scenery.Group("Lineside")) {}

    /// A row of bushes and trees along some edges of the fields.
    void PlantHedges() {
        constexpr float Gap = 4, Step = 6;
        for (const Field& field : country.fields) {
            // The rows start from one corner and follow two edges, so a field plants nothing along
            // its other two. They stand 4 m outside it.
            const Vec2 corner = field.rect.Min() - Gap;
            for (const Vec2 run : {Vec2(field.rect.width, 0), Vec2(0, field.rect.height)}) {
                if (!random.Chance(0.45f)) continue;
                const bool windbreak = random.Chance(0.25f);
                // Starting at Gap makes up for the shifted corner. Poplars in a windbreak stand an
                // even 9 m apart, and hedge plants 3.6 to 9.6 m.
                for (float along = Gap; along < Length(run);
                     along += windbreak ? 1.5f * Step : Step * random.Range(0.6f, 1.6f))
                    TryPlant(corner + Normalized(run) * along, windbreak              ? TreeKind::Poplar
                                                               : random.Chance(0.16f) ? TreeKind::Oak
                                                                                      : TreeKind::Bush);
            }
        }
    }

    /// Some stretches of road are avenues.
    void PlantAvenues() {
        constexpr float Step = 16, StretchLength = 400, Setback = 5;
        for (const Road& road : country.roads) {
            for (float along = 0; along < road.Length(); along += Step) {
                const Place place = road.PlaceAt(along);
                // The noise changes slowly over 400 m, so neighbouring steps mostly agree and
                // whole stretches are planted or left bare.
                if (PerlinNoise(place.position.x / StretchLength + 60, place.position.z / StretchLength + 20) < 0.6f)
                    continue;
                for (const float side : {-1.f, 1.f})
                    if (const Vec2 point = OnMap(place.At(side * (road.width / 2 + Setback), 0, 0));
                        !map.cover.IsReserved(point))
                        TryPlant(point, TreeKind::Poplar);
            }
        }
    }

    // Walks along a line in steps of 20 m and rolls for each kind of object separately, so one
    // step can get several or none. Offsets are in metres from the alignment, on either side,
    // except that distance posts keep to one side.
    void FurnishLine(int line) {
        constexpr float Step = 20, PostEvery = 200, PostOffset = 6.6f;
        const Alignment& alignment = country.railway.lines[line].alignment;
        for (float chainage = 0; chainage < alignment.Length(); chainage += Step) {
            const float yaw = Yaw(AtHeight(alignment.Direction(chainage), 0));
            const auto beside = [&](float near, float far) {
                const float side = random.Sign();
                return alignment.Point(chainage, side * random.Range(near, far));
            };
            // Comes after yaw and before any draw, so a skipped step uses up no random numbers.
            if (country.railway.StructureAt(line, chainage, Step)) continue;
            // Half a step of slack lets one step in ten pass: at 400 m the remainder is 0, at 420
            // m it is 20 and fails.
            if (Repeat(chainage, PostEvery) < Step / 2)
                TryPut(alignment.Point(chainage, PostOffset), yaw, {0.6f, 2, 0.6f}, DrawDistancePost);
            if (random.Chance(0.03f)) TryPut(beside(7.5f, 8), yaw, {1, 2, 1.5f}, DrawRelayCabinet);
            if (random.Chance(0.1f)) TryPut(beside(14, 70), yaw, {9, 3, 9}, DrawBoulders);
            if (random.Chance(0.035f)) TryPut(beside(24, 80), yaw, {7, 5, 12}, DrawHaystacks);
            if (random.Chance(0.025f)) Graze(beside(30, 60));
            // The place is drawn before the chance is taken, so these draws happen even when no
            // bush follows.
            if (const Vec2 point = beside(11, 24); random.Chance(0.6f) && !map.cover.IsReserved(point))
                TryPlant(point, TreeKind::Bush);
        }
    }

    // Distance to water is negative over the water and positive ashore. Boats need to be more than
    // 45 m from the bank, reeds grow from 4 m out to 1 m inland, and campsites lie 14 to 28 m
    // inland.
    void FurnishWaters() {
        constexpr float Step = 14, SeenWithin = 320, OpenWater = -45;
        // The middles of the track segments stand in for where passengers look from; things
        // farther than 320 m from all of them are left out.
        std::vector<Vec2> viewpoints;
        for (const RailLayout::Segment& segment : country.railway.segments)
            viewpoints.push_back(OnMap(segment.curve.WorldBounds().Center()));
        const auto isSeen = [&](Vec2 point) {
            return std::ranges::any_of(
                viewpoints, [&](Vec2 viewpoint) { return LengthSquared(viewpoint - point) < Square(SeenWithin); });
        };
        Grid<char>(country.extent, Step).ForEachIn(country.extent, [&](char, Vec2 point) {
            const Nearby water = country.NearestWater(point);
            if (water.distance > 2 * Step || !isSeen(point) || country.NearestTrack(point).distance < Step ||
                country.NearestRoad(point).distance < Step)
                return;
            const Place afloat{AtHeight(point, water.point.y), random.Range(0.f, 360.f)};
            if (water.distance < OpenWater && random.Chance(0.016f)) Put(afloat, {4, 10, 9}, DrawSailingBoat);
            if (water.distance > -4 && water.distance < 1 && random.Chance(0.55f)) Put(afloat, {6, 3, 6}, DrawReeds);
            // The campsite is turned so that its fire, on the +z side, is towards the water.
            if (water.distance > Step && random.Chance(0.012f))
                TryPut(point, Yaw(water.point - afloat.position), {10, 2, 9}, DrawCampsite);
        });
    }

private:
    using Model = void (*)(LowPolyMesh&, RandomGenerator);

    bool HasRoom(Vec2 point, float radius) const {
        return country.IsClear(point, radius) && !country.IsBuiltUp(point, radius);
    }

    // The scale is drawn before the tests, so a refused plant uses as many random numbers as an
    // accepted one.
    void TryPlant(Vec2 point, TreeKind kind) {
        const float scale = random.Range(0.7f, 1.2f);
        if (HasRoom(point, kind == TreeKind::Bush ? 3 : 4.5f) && country.NearestTrack(point).distance > 9)
            map.cover.Plant(point, kind, scale);
    }

    // The seed is drawn now and stored with the model, so the shape doesn't depend on when the
    // mesh is drawn. Places no test on the spot; TryPut does that first.
    void Put(const Place& place, Vec3 size, Model model) {
        group.Put(WorldCategory::RoadObject, place, size,
                  [model, seed = random.NextBits()](LowPolyMesh& mesh) { model(mesh, RandomGenerator(seed)); });
    }

    // Half the depth of the object serves as its radius. A campsite 9 m deep is checked at four
    // corners 4.5 m out along both axes, and paint other than Wild at any of them rules it out.
    void TryPut(Vec2 point, float yaw, Vec3 size, Model model) {
        constexpr float SteepestFooting = 0.16f;
        const float radius = size.z / 2;
        const auto taken = [&](Vec2 offset) { return map.cover.PaintAt(point + offset * radius) != Soil::Wild; };
        if (!HasRoom(point, radius / 2) ||
            std::ranges::any_of(std::array<Vec2, 4>{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}}, taken))
            return;
        // Boulders may lie on any slope, while other models need nearly level ground.
        if (model == DrawBoulders || country.SlopeAt(point) < SteepestFooting)
            Put({country.OnGround(point), yaw}, size, model);
    }

    // The count is a number of tries: each sheep is tested on its own, so a flock by a road or a
    // steep slope comes out smaller.
    void Graze(Vec2 middle) {
        constexpr float Spread = 15;
        for (int count = random.Range(7, 14); count > 0; --count) {
            const Vec2 point = middle + random.InsideUnitCircle() * Spread;
            TryPut(point, random.Range(0.f, 360.f), {1.2f, 1.4f, 2.2f}, DrawSheep);
        }
    }

    MapBuild& map;
    const Country& country;
    SceneryGroup group;
    // Declared with a fixed seed, so that each build of the same map scatters alike.
    RandomGenerator random{7};
};

}  // namespace

void BuildWayside(MapBuild& map) {
    WaysideBuilder builder(map);
    builder.PlantHedges();
    builder.PlantAvenues();
    for (int line = 0; line < std::ssize(map.country.railway.lines); ++line) builder.FurnishLine(line);
    builder.FurnishWaters();
}

}  // namespace Railway::Content
