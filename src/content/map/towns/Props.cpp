/*
 * Draws the small props out of simple solids, around an origin on the ground. Things that always
 * look the same are plain drawing functions, while those with a colour or size return a recipe,
 * which holds its values by copy because it is run after the function has returned. The two Put
 * functions work on a lot instead and add the lamp's model together with the pool of light below
 * its head, so the two must be moved together.
 */
#include "content/map/towns/Props.h"

#include "content/map/Furniture.h"
#include "content/map/Hues.h"
#include "content/map/Shapes.h"
#include "content/map/towns/Settlement.h"

namespace Railway::Content {

void Well(LowPolyMesh& m) {
    Drum(m, {}, 0.85f, 0.9f, Hue::Stone, 6);
    // The water lies 3 cm above the top of the drum, which is closed and would otherwise hide it.
    Disc(m, {0, 0.93f, 0}, 0.6f, Axis::Up, Hue::Navy, 6);
    for (const float z : {-0.75f, 0.75f}) Rod(m, {0, 0.8f, z}, {0, 2.2f, z}, 0.16f, Hue::Bark);
    Rod(m, {0, 1.5f, -0.75f}, {0, 1.5f, 0.95f}, 0.24f, Hue::Sawn);
    Prism(m, {{-1, 2.05f}, {1, 2.05f}, {0, 2.85f}}, -1.1f, 1.1f, Hue::Tile);
}

void Woodpile(LowPolyMesh& m) {
    Block(m, {}, {2.8f, 1.3f, 0.9f}, Hue::Sawn);
    // The cover falls from 1.65 at the back to 1.35 at the front, just above the pile's top at
    // 1.3.
    Beam(m, {0, 1.65f, -0.6f}, {0, 1.35f, 0.7f}, {3.2f, 0.08f}, Hue::Bark);
}

void Greenhouse(LowPolyMesh& m) {
    Prism(m, {{-1.4f, 0}, {1.4f, 0}, {1.4f, 1.5f}, {0, 2.3f}, {-1.4f, 1.5f}}, -2.4f, 2.4f, Color::Hex(0xbfe4e2));
    // The ribs are 6 cm wider than the glass on both sides and 8 cm higher at the ridge, so they
    // stand out from its surface.
    for (const float z : {-2.4f, 0.f, 2.4f})
        Prism(m, {{-1.46f, 1.5f}, {1.46f, 1.5f}, {0, 2.38f}}, z - 0.06f, z + 0.06f, Hue::White);
}

void WashingLine(LowPolyMesh& m) {
    for (const float x : {-2.6f, 2.6f}) Rod(m, {x, 0, 0}, {x, 2.1f, 0}, 0.12f, Hue::Bark);
    Rod(m, {-2.6f, 2, 0}, {2.6f, 2, 0}, 0.04f, Hue::White);
    // Four cloths, 1.2 apart from -1.8 to 1.8, hang centred on the line with gaps of 0.25.
    float x = -1.8f;
    for (const Color cloth : {Hue::White, Hue::Pink, Hue::White, Hue::Water}) {
        // Two panes back to back, so that the cloth can be seen from both sides.
        for (const Vec3 side : {Axis::Forward, Axis::Back}) Pane(m, {x, 1.5f, 0}, {0.95f, 1}, side, cloth);
        x += 1.2f;
    }
}

void Haycock(LowPolyMesh& m) {
    Lathe(m, {}, {{1.4f, 0}, {1.3f, 1.4f}, {0, 3}}, Hue::Straw, 6);
}

void Playground(LowPolyMesh& m) {
    Block(m, {}, {11, 0.12f, 8}, Hue::Sawn);
    // The legs start 1 m to either side and meet at the bar, which makes an A at each end of the
    // swings.
    for (const float x : {-4.5f, -1.f})
        for (const float z : {-1.f, 1.f}) Rod(m, {x, 0, z}, {x, 2.6f, 0}, 0.14f, Hue::Red);
    Rod(m, {-4.5f, 2.6f, 0}, {-1, 2.6f, 0}, 0.14f, Hue::Yellow);
    for (const float x : {-3.5f, -2.f}) {
        Rod(m, {x, 2.6f, 0}, {x, 0.6f, 0}, 0.05f, Hue::Iron);
        Block(m, {x, 0.55f, 0}, {0.6f, 0.08f, 0.3f}, Hue::Blue);
    }
    Block(m, {3, 0, -2}, {1.5f, 2.6f, 1.5f}, Hue::Blue);
    Frustum(m, {3, 2.6f, -2}, {2, 2}, {}, 1.1f, Hue::Red);
    // The slide starts at z = -1.3, just inside the tower's front at -1.25, so the two join
    // without a gap.
    Beam(m, {3, 1.6f, -1.3f}, {3, 0.2f, 2}, {0.9f, 0.12f}, Hue::Yellow);
}

void Shelter(LowPolyMesh& m) {
    Block(m, {0, 0, -0.6f}, {4.4f, 2.4f, 0.08f}, Glowing(Color::Hex(0xa9d3e4), 0.35f));
    for (const float x : {-2.2f, 2.2f}) Block(m, {x, 0, -0.3f}, {0.12f, 2.4f, 0.7f}, Hue::Iron);
    m.Box({0, 2.5f, 0}, {4.9f, 0.2f, 1.6f}, Hue::Red);
    // Moves what is drawn while `seat` exists. Parts that belong to the unmoved shelter have to be
    // drawn before it.
    const Posed seat(m, {0, 0, -0.2f});
    Bench(m);
}

Recipe Shed(Color wall, Color roof) {
    return [=](LowPolyMesh& m) {
        // The walls go 0.4 m into the ground, so that no gap shows below them where it dips.
        Prism(m, {{-1.8f, -0.4f}, {1.8f, -0.4f}, {1.8f, 2.1f}, {-1.8f, 2.1f}}, -2.3f, 2.3f, wall);
        GableRoof(m, {0, 2.1f, 0}, {3.6f, 1.2f, 4.6f}, wall, roof, 0.3f);
        // The door is 0.1 m in front of the wall, which ends at z = 2.3.
        Pane(m, {0, 0.95f, 2.4f}, {1.5f, 1.9f}, Axis::Forward, wall.Shaded(0.65f));
    };
}

Recipe VegetableBeds(Vec2 size, Color crop) {
    return [=](LowPolyMesh& m) {
        // The soil starts 0.3 below the ground and is 0.42 thick, so its top is at 0.12, where the
        // rows begin.
        Block(m, Axis::Down * 0.3f, AtHeight(size, 0.42f), Color::Hex(0x7d5838));
        float shade = 1;
        for (const float x : Spread(size.x, 1.4f)) {
            // Alternates between 1.12 and 1, so that neighbouring rows can be told apart.
            shade = 2.12f - shade;
            Frustum(m, {x, 0.12f, 0}, {0.8f, size.y - 0.6f}, {0, size.y - 1.2f}, 0.5f, crop.Shaded(shade));
        }
    };
}

Recipe ParkedCar(Color color) {
    return [=](LowPolyMesh& m) {
        Frustum(m, {0, 0.3f, 0}, {1.75f, 4.2f}, {1.7f, 4}, 0.6f, color);
        Frustum(m, {0, 0.9f, -0.3f}, {1.62f, 2.5f}, {1.4f, 1.5f}, 0.52f, Hue::Glass);
        // The cabin ends at 1.42. The painted roof lies 3 cm above it and is slightly larger,
        // which hides the glass top.
        Patch(m, {0, 1.45f, -0.3f}, {1.45f, 1.55f}, color);
        // One cylinder across the whole car shows as a wheel on both sides.
        for (const float z : {-1.3f, 1.3f}) m.Cylinder({-0.9f, 0.33f, z}, {0.9f, 0.33f, z}, 0.35f, Hue::Black, 6);
    };
}

Recipe MarketStall(Color color) {
    return [=](LowPolyMesh& m) {
        Block(m, {}, {3.2f, 0.95f, 1.6f}, Hue::Timber);
        for (const float x : {-1.5f, 1.5f}) Rod(m, {x, 0, 0}, {x, 2.4f, 0}, 0.12f, Hue::Bark);
        Block(m, {-0.75f, 0.95f, 0.1f}, {1.2f, 0.25f, 1.1f}, Hue::Orange);
        Block(m, {0.75f, 0.95f, 0.1f}, {1.2f, 0.25f, 1.1f}, Hue::Leaf);
        // Turned by 90 degrees, the canopy's z runs along the counter, and its stripes follow one
        // another from end to end.
        const Posed canopy(m, {0, 2.3f, 0}, 90);
        bool white = false;
        // A length of 3.6 gives five stripes of 0.72, which the 0.36 to each side fills exactly.
        // The flag flips before use, so both end stripes are coloured.
        for (const float z : Spread(3.6f, 0.7f))
            Prism(m, {{-1.3f, 0}, {1.3f, 0}, {0, 0.7f}}, z - 0.36f, z + 0.36f, (white = !white) ? color : Hue::White);
    };
}

void PutStreetLamp(const Lot& lot) {
    lot.Detail([](LowPolyMesh& m) {
        m.Taper({}, {0, 7.4f, 0}, 0.15f, 0.08f, Hue::Iron, 4, false);
        Rod(m, {0, 7.3f, 0}, {0, 8, 2}, 0.12f, Hue::Iron);
        m.Box({0, 7.95f, 2.3f}, {0.5f, 0.26f, 1}, Hue::Lamplight);
    });
    // The light lies under the lamp's head, not at the foot of the pole.
    lot.At(0, 2.3f).LightPool(11);
}

void PutLampPole(const Lot& lot) {
    lot.Detail([](LowPolyMesh& m) {
        // The pole starts 1 m below the ground, so it still stands in it on a slope.
        m.Taper(Axis::Down, {0, 6.6f, 0}, 0.16f, 0.11f, Hue::Bark, 4, false);
        Rod(m, {0, 5.3f, 0}, {0, 5.9f, 1.3f}, 0.08f, Hue::Iron);
        m.Taper({0, 5.75f, 1.3f}, {0, 6.05f, 1.3f}, 0.4f, 0, Hue::Green, 5);
        m.Blob({0, 5.68f, 1.3f}, Vec3(0.24f), Hue::Lamplight);
    });
    lot.At(0, 1.3f).Raised(0.1f).LightPool(8);
}

// Draws from the caller's generator, so a call also shifts whatever is drawn from it afterwards.
Color CarColor(RandomGenerator& random) {
    constexpr std::array Paints{Hue::Red, Hue::White, Hue::Blue, Hue::Yellow, Hue::Teal, Hue::Silver, Hue::Navy};
    return random.Pick(Paints);
}

}  // namespace Railway::Content
