/*
 * Sets a pier with a lighthouse, a steamer and rowing boats on the shore of a lake near the line
 * of one site. BuildPier searches that line for the water, walks down to its level and hands
 * PutPier a lot there. PutPier places everything in that lot's frame, with y = 0 at the water and
 * +z out over the lake, and passes the drawing functions on as mesh builders.
 */
#include "content/map/Furniture.h"
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/sites/Sites.h"

namespace Railway::Content {

namespace {

/// Floats on y = 0.
Recipe RowingBoat(Color color) {
    return [=](LowPolyMesh& m) {
        // The outline is given in x and y and then laid flat, so its y becomes z and a negative
        // depth lies above the water: the hull, from -0.45 to 0.2, stands 0.45 m out of it.
        const Posed flat(m, {}, Euler(90, 0, 0));
        Prism(m, {{-0.7f, -2}, {0.7f, -2}, {0.9f, 0.4f}, {0, 2.5f}, {-0.9f, 0.4f}}, -0.45f, 0.2f, color);
        // Ends 0.03 m above the hull's rim, or the dark inside would be hidden within the hull.
        Prism(m, {{-0.55f, -1.85f}, {0.55f, -1.85f}, {0.72f, 0.4f}, {0, 2.1f}, {-0.72f, 0.4f}}, -0.48f, 0, Hue::Bark);
        for (const float y : {-1.1f, 0.4f}) m.Box({0, y, -0.5f}, {1.45f, 0.35f, 0.06f}, Hue::Sawn);
    };
}

void DrawSteamer(LowPolyMesh& m) {
    {
        const Posed flat(m, {}, Euler(90, 0, 0));
        Prism(m, {{-2.2f, -11}, {2.2f, -11}, {3, -7}, {3, 6}, {0, 13}, {-3, 6}}, -1.3f, 0.5f, Hue::Navy);
        Prism(m, {{-2.3f, -11.1f}, {2.3f, -11.1f}, {3.1f, -7}, {3.1f, 6}, {0, 13.3f}, {-3.1f, 6}}, -1.6f, -1.3f,
              Hue::White);
    }
    Block(m, {0, 1.6f, -1.5f}, {4.6f, 2.3f, 14}, Hue::White);
    m.Box({0, 4, -2}, {5.4f, 0.2f, 16}, Hue::Red);
    Block(m, {0, 4.1f, 3}, {3.2f, 2, 3.2f}, Hue::White);
    m.Box({0, 5.3f, 3.4f}, {3.3f, 0.8f, 2.6f}, Hue::LitGlass);
    for (const float side : {-1.f, 1.f})
        for (float z = -7; z < 5; z += 1.8f)
            Pane(m, {side * 2.35f, 2.9f, z}, {1.2f, 0.9f}, {side, 0, 0}, Hue::LitGlass);
    Drum(m, {0, 4.1f, -2}, 0.9f, 3, Hue::Yellow);
    // The cap ends at 7.1 + 0.7 = 7.8 m, where PutPier lets out the smoke.
    Drum(m, {0, 7.1f, -2}, 0.92f, 0.7f, Hue::Black);
}

void DrawLighthouse(LowPolyMesh& m) {
    Drum(m, {0, -4, 0}, 4.5f, 5.3f, Hue::Stone);
    // Each band starts with the radius at which the one below ends: 2.3 to 2.08 m, then 2.08 to
    // 1.86 m.
    for (int band = 0; band < 4; ++band) {
        const auto y = static_cast<float>(band);
        m.Taper({0, 1.3f + y * 3, 0}, {0, 4.3f + y * 3, 0}, 2.3f - y * 0.22f, 2.08f - y * 0.22f,
                band % 2 ? Hue::Red : Hue::White, 10, false);
    }
    m.Cylinder({0, 13.3f, 0}, {0, 13.7f, 0}, 2.2f, Hue::Iron, 10);
    Drum(m, {0, 13.7f, 0}, 1.15f, 1.8f, Hue::Lamplight, 8);
    Lathe(m, {0, 15.5f, 0}, {{1.6f, 0}, {0, 1.5f}}, Hue::Red, 8);
}

/// The lot is on the water at the shore and faces the lake.
void PutPier(const Lot& lot) {
    constexpr float Length = 46, Deck = 1.2f, Landing = -8;
    lot.Structure([](LowPolyMesh& m) {
        for (float z = Landing; z < Length; z += 2)
            m.Box({0, Deck, z + 1}, {3.6f, 0.2f, 1.94f}, Hue::Timber.Shaded(1.1f + 0.07f * std::sin(z * 5)));
        // The piles reach from 4 m below the water to 2.2 m above it, so their heads stand out
        // over the deck.
        for (float z = Landing; z < Length; z += 6)
            for (const float x : {-1.8f, 1.8f}) Drum(m, {x, -4, z}, 0.2f, 5 + Deck, Hue::Bark, 5);
    });
    lot.At(0, Length + 3).Building(DrawLighthouse);
    lot.At(5.6f, 30).Building(DrawSteamer);
    lot.At(5.6f, 30).Smoke({0, 7.8f, -2});
    // Raised before each use, so the boats lie at 15, 21, 27 and 33 m.
    float z = 9;
    for (const Color color : {Hue::Red, Hue::White, Hue::Green, Hue::Yellow})
        lot.At(-4.8f, z += 6, 80 + color.g * 20).Structure(RowingBoat(color));
    for (const float along : {4.f, 22.f, 40.f}) {
        PutLantern(lot.At(-1.5f, along, 90).Raised(Deck), Hue::Navy);
        lot.At(0, along).Raised(Deck + 0.1f).LightPool(3);
    }
    lot.At(-16, 3).Raised(Deck).Building(Hall{.size = {7, 3.4f, 12}, .wall = Hue::BarnRed, .roof = Hue::Slate});
    lot.Paint({-30, -40}, {24, 0}, Soil::Sand);
}

}  // namespace

void BuildPier(MapBuild& map) {
    constexpr float LakeHalfWidth = 120;
    const Country& country = map.country;
    const Site& stop = country.SiteNamed("stop_lake");
    const Alignment& alignment = country.railway.lines[stop.line].alignment;
    Vec2 from;
    Nearby lake;
    for (float chainage = 0; chainage < alignment.Length(); chainage += 20) {
        const Vec2 point = alignment.Point(chainage);
        const Nearby water = country.NearestWater(point);
        // The distance to the water's own point less that to its edge serves as its half width:
        // 300 m and 150 m give 150, which passes, while a narrow river does not.
        if (water && water.distance < lake.distance &&
            Distance(point, OnMap(water.point)) - water.distance > LakeHalfWidth)
            from = point, lake = water;
    }
    if (!lake) return;
    // The walk goes on in steps of 1 m until the ground is no higher than the water, which puts
    // the lot's origin at the shore.
    const Vec2 to = OnMap(lake.point);
    while (from != to && country.GroundAt(from) > lake.point.y) from = MoveTowards(from, to, 1);
    PutPier(Lot(map, "Sites", Place::Facing(AtHeight(from, lake.point.y), AtHeight(to - from, 0))));
}

}  // namespace Railway::Content
