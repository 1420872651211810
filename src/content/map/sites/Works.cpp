/*
 * Lays out what an industry's yard has in common and fills its row of goods. LayOutWorks paints
 * the soil first and wears it with patches, then adds road, slabs, fences, lights, name posts,
 * office and signal cabin, placed largely by the constants at the top. PutStock bakes one mesh for
 * each kind of goods and hands the piles, middle ones first, to a StockPiles component that knows
 * the site by its id.
 */
#include "content/map/sites/Works.h"

#include "content/map/Furniture.h"
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/sites/Yard.h"
#include "engine/base/Random.h"
#include "game/stations/StockPiles.h"

namespace Railway::Content {

namespace {

constexpr float YardFrom = 14, YardTo = 132, YardEnd = 152;
constexpr float ServiceRoad = 100, ServiceRoadWidth = 7;
constexpr int PileCount = 8;

void PutFences(const Lot& lot, Color color) {
    const auto fence = [&](Vec2 from, Vec2 to) {
        lot.At(from.x, from.y).Detail([=](LowPolyMesh& m) {
            Railing(m, {}, AtHeight(to - from, 0), color.Shaded(0.8f), 2, 4);
        });
    };
    for (const float z : {-YardEnd, YardEnd}) {
        // Stops at x = 93, 3.5 short of the road's edge. The returns below end at z = 121.6 either
        // way, which leaves the track side open between them.
        fence({YardFrom + 1, z}, {ServiceRoad - ServiceRoadWidth, z});
        fence({YardFrom + 1, z}, {YardFrom + 1, z * 0.8f});
    }
}

/// Bare earth and weeds, so that no yard is one flat colour.
void WearGround(const Lot& lot) {
    constexpr std::array Soils{Soil::Earth, Soil::Verge, Soil::DryGrass};
    // Seeded from the lot's position, so a yard keeps its patches from run to run.
    RandomGenerator random(RoundToInt(std::abs(lot.Frame().position.x)));
    for (int patch = 0; patch < 36; ++patch) {
        // y holds a heading, not a height. Braces evaluate in order, which keeps the random
        // sequence fixed.
        const Vec3 spot{random.Range(YardFrom + 20, YardTo), random.Range(0.f, 180.f), random.Range(-YardEnd, YardEnd)};
        const Vec2 half{random.Range(2.5f, 5.f), random.Range(4.f, 11.f)};
        lot.At(spot.x, spot.z, spot.y).Paint(-half, half, random.Pick(Soils));
    }
}

}  // namespace

void LayOutWorks(const Lot& lot, const Site& site, Soil soil, Color color) {
    const float half = ServiceRoadWidth / 2, end = site.Layout().grounds.Max().y;
    lot.Paint({YardFrom, -YardEnd}, {YardTo, YardEnd}, soil);
    WearGround(lot);
    lot.Surface([=](LowPolyMesh& m) {
        Patch(m, {ServiceRoad, 0.06f, 0}, {2 * half, 2 * end}, Hue::Asphalt);
        for (float z = -96; z <= 96; z += 8)
            Patch(m, {YardFrom + 8, 0.06f, z}, {16, 8}, Hue::Concrete.Shaded(Repeat(z, 16) < 4 ? 1.03f : 0.97f));
        // Lies 0.02 above the slabs, so the two don't flicker.
        Patch(m, {YardFrom + 0.6f, 0.08f, 0}, {0.35f, 200}, Hue::Yellow);
    });
    PutFences(lot, color);
    for (const float z : {-100.f, 100.f}) PutFloodlight(lot.At(YardFrom + 3, z));
    for (const float z : {-35.f, 35.f}) PutFloodlight(lot.At(YardFrom + 17, z));
    for (float z = -78; z <= 78; z += 26) lot.At(StockX, z).Raised(0.1f).LightPool(17);
    for (const float z : {-114.f, 114.f}) PutNamePost(lot.At(YardFrom + 4, z, -20 * Sign(z)), site.id, 6.5f, 6.5f);

    lot.At(34, -136).Building(Hall{.size = {9, 6.4f, 18},
                                   .wall = Hue::White,
                                   .roof = color,
                                   .shape = Hall::Roof::Hip,
                                   .floors = 2,
                                   .windows = {.size = {1.6f, 1.3f}, .frame = color},
                                   .trim = color});
    lot.At(-13, 140).OnGround().Building(SignalCabin());
    for (float z = -YardEnd; z <= YardEnd; z += 16)
        if (std::abs(z) > 100) lot.At(YardTo + 12 + 4 * std::sin(z), z).Plant(TreeKind::Birch);
}

void PutStock(const Lot& lot, const Site& site, const std::vector<Recipe>& kinds, float pitch) {
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (const Recipe& kind : kinds) meshes.push_back(Scenery::Bake("Stock " + site.id, kind));

    Object& row = lot.At(StockX, 0).Spawn("Stock " + site.id);
    auto& stock = row.Add<Game::StockPiles>();
    stock.factoryId = site.id;
    for (int i = 0; i < PileCount; ++i) {
        const int pair = i / 2;  // piles stand in pairs, one each side of the row
        // With a pitch of 14 this yields 7, -7, 21, -21 and so on to -49.
        const float z = (static_cast<float>(pair) + 0.5f) * (i % 2 ? -pitch : pitch);
        // Adding pair makes two kinds alternate along the whole row; i alone would give each side
        // a single kind. kinds must not be empty, or the modulo divides by zero.
        stock.piles.push_back(&lot.Show(row.AddChild("Pile", {0, 0, z}), meshes[(i + pair) % meshes.size()]));
    }
}

}  // namespace Railway::Content
