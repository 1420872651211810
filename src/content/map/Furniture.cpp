/*
 * Models the small things that stand about a station, in metres. Some functions draw straight into
 * a mesh; others return a recipe that captures its measures by value, because it runs after the
 * function has returned. The Put functions work on a lot instead: they give it a structure and,
 * for boards and lettering, spawn an object whose component shows the text.
 */
#include "content/map/Furniture.h"

#include "content/map/Hues.h"
#include "content/map/Shapes.h"
#include "game/stations/SignLabel.h"
#include "game/stations/StationSign.h"

namespace Railway::Content {

void Bench(LowPolyMesh& m) {
    Block(m, {0, 0.4f, 0}, {1.9f, 0.07f, 0.5f}, Hue::Timber);
    m.Box({0, 0.75f, -0.27f}, {1.9f, 0.36f, 0.06f}, Hue::Timber, Euler(-10, 0, 0));
    // The legs reach 0.6, above the seat, to meet the backrest, whose lower edge is at about 0.57.
    for (const float x : {-0.8f, 0.8f}) Block(m, {x, 0, -0.05f}, {0.08f, 0.6f, 0.5f}, Hue::Iron);
}

void LitterBin(LowPolyMesh& m) {
    Lathe(m, {}, {{0.2f, 0}, {0.28f, 0.75f}}, Hue::Green, 6);
    // Lies 2 centimetres above the rim and reads as the bin's dark opening.
    Disc(m, {0, 0.77f, 0}, 0.2f, Axis::Up, Hue::Black, 6);
}

Recipe FlowerBed(float length, Color bloom) {
    return [=](LowPolyMesh& m) {
        Block(m, {}, {length, 0.4f, 0.8f}, Hue::White);
        Frustum(m, {0, 0.4f, 0}, {length - 0.1f, 0.7f}, {length - 0.4f, 0.4f}, 0.25f, Hue::Leaf);
        // Flips with each bloom, which sets neighbours apart in place, height and tint. A bed of 3
        // metres gets five, from -1.15 to 1.05.
        float side = 1;
        for (float x = 0.35f - length / 2; x < length / 2 - 0.2f; x += 0.55f, side = -side)
            m.Blob({x, 0.7f + side * 0.05f, side * 0.12f}, {0.3f, 0.2f, 0.3f}, Lerp(bloom, Hue::White, side * 0.3f));
    };
}

Recipe Kiosk(Color color) {
    return [=](LowPolyMesh& m) {
        Block(m, {}, {3, 2.6f, 2.2f}, Hue::Cream);
        Block(m, {}, {3.1f, 0.95f, 2.4f}, color);
        // The panes stand 5 centimetres off the walls, since surfaces in one plane would flicker.
        Pane(m, {0, 1.6f, 1.15f}, {2.5f, 1.1f}, Axis::Forward, Hue::LitGlass);
        for (const float side : {-1.f, 1.f}) Pane(m, {side * 1.55f, 1.7f, 0}, {1.5f, 1}, {side, 0, 0}, Hue::LitGlass);
        Frustum(m, {0, 2.6f, 0}, {3.4f, 2.6f}, {1.2f, 0}, 0.7f, color);
        for (int stripe = -3; stripe <= 3; ++stripe) {
            const float x = static_cast<float>(stripe) * 0.45f;
            // The remainder of a negative odd number is -1, which still counts as true, so stripes
            // -3, -1, 1 and 3 are coloured and the rest white. Each is as wide as its step, which
            // leaves no gaps in the awning.
            Beam(m, {x, 2.55f, 1.1f}, {x, 2.2f, 2}, {0.45f, 0.05f}, stripe % 2 ? color : Hue::White);
        }
    };
}

Recipe Bunting(float length) {
    return [=](LowPolyMesh& m) {
        constexpr std::array Cloths{Hue::Red, Hue::White, Hue::Blue, Hue::Yellow};
        constexpr float Sag = 0.8f, Pennant = 0.55f;
        // A parabola that is zero at both ends and hangs 0.8 metres in the middle, whatever the
        // length.
        const auto point = [&](float z) { return Vec3(0, -4 * Sag * z * (length - z) / Square(length), z); };
        size_t cloth = 0;
        // Only whole pennants are hung: a length of 5 gets eight. Each is drawn once for either
        // side, so that it can be seen from both.
        for (float z = Pennant / 2; z + Pennant < length; z += Pennant, ++cloth)
            for (const Vec3 side : {Axis::Left, Axis::Right})
                m.Face({point(z), point(z + Pennant), point(z + Pennant / 2) + Axis::Down * 0.5f}, side,
                       Cloths[cloth % Cloths.size()]);
    };
}

void LuggageCart(LowPolyMesh& m) {
    Block(m, {0, 0.35f, 0}, {0.9f, 0.08f, 1.8f}, Hue::Timber);
    // One cylinder across the cart serves as a pair of wheels; its axis is as high as its radius,
    // so it touches the ground.
    for (const float z : {-0.6f, 0.6f}) m.Cylinder({-0.48f, 0.2f, z}, {0.48f, 0.2f, z}, 0.2f, Hue::Iron, 6);
    Railing(m, {-0.4f, 0.4f, -0.88f}, {0.4f, 0.4f, -0.88f}, Hue::Red, 0.8f);
    Block(m, {0, 0.43f, -0.35f}, {0.75f, 0.5f, 0.9f}, Hue::Rust);
    Block(m, {0, 0.43f, 0.5f}, {0.7f, 0.35f, 0.6f}, Hue::Blue);
    // Rests on the rust-coloured case, whose top is at 0.43 + 0.5 = 0.93.
    Block(m, {0.05f, 0.93f, -0.3f}, {0.5f, 0.25f, 0.7f}, Hue::Yellow);
}

Recipe NoticeBoard(Color color) {
    return [=](LowPolyMesh& m) {
        for (const float x : {-1.25f, 1.25f}) Block(m, {x, 0, 0}, {0.12f, 2.3f, 0.14f}, color);
        Block(m, {0, 0.95f, 0}, {2.5f, 1.3f, 0.08f}, color);
        Frustum(m, {0, 2.3f, 0}, {2.9f, 0.7f}, {2.5f, 0}, 0.3f, color);
        for (const auto& [x, paper] : {std::pair{-0.78f, Hue::Water}, {0.f, Hue::White}, {0.78f, Hue::Orange}})
            Pane(m, {x, 1.6f, 0.06f}, {0.68f, 1.05f}, Axis::Forward, Glowing(paper, 0.4f));
    };
}

Recipe PicketFence(float length, Color color) {
    return [=](LowPolyMesh& m) {
        // The fence has no thickness, so it is drawn once for each side. It runs from the origin
        // forward and is not centred on it: a length of 4 has pickets from 0.25 to 3.75. The rails
        // stand 2 centimetres out to show in front of the pickets.
        for (const Vec3 side : {Axis::Left, Axis::Right}) {
            for (const float y : {0.3f, 0.8f})
                Pane(m, Vec3(0, y, length / 2) + side * 0.02f, {length, 0.09f}, side, color.Shaded(0.9f));
            for (float z = 0.25f; z < length; z += 0.5f) Pane(m, {0, 0.55f, z}, {0.22f, 1.1f}, side, color);
        }
    };
}

void PutLantern(const Lot& lot, Color color) {
    lot.Structure([=](LowPolyMesh& m) {
        m.Taper({}, {0, 0.9f, 0}, 0.17f, 0.09f, color, 4, false);
        m.Cylinder({}, {0, 4.5f, 0}, 0.07f, color, 4, false);
        Rod(m, {-0.6f, 3.7f, 0}, {0.6f, 3.7f, 0}, 0.08f, color);
        for (const float x : {-0.6f, 0.6f}) {
            // The lamp widens upwards from 0.13 to 0.27, and the roof above it overhangs at 0.34
            // before it closes to a point.
            m.Taper({x, 3.7f, 0}, {x, 4.2f, 0}, 0.13f, 0.27f, Hue::Lamplight, 4, false);
            m.Taper({x, 4.2f, 0}, {x, 4.45f, 0}, 0.34f, 0, color, 4);
        }
    });
}

void PutFloodlight(const Lot& lot) {
    constexpr float Height = 17;
    lot.Structure([](LowPolyMesh& m) {
        // The footing starts a metre below the ground and ends 0.6 above it, so uneven ground does
        // not bare its underside.
        Block(m, Axis::Down, {1.2f, 1.6f, 1.2f}, Hue::Concrete);
        m.Taper({}, {0, Height, 0}, 0.3f, 0.14f, Hue::Steel, 5, false);
        m.Box({0, Height, 0}, {2.2f, 0.25f, 2.2f}, Hue::Iron);
        for (float heading = 0; heading < 360; heading += 90)
            m.Box(Around(heading, 0.95f, Height - 0.45f), {1.1f, 0.6f, 0.35f}, Hue::Lamplight, Euler(25, heading, 0));
    });
    // Lifted 10 centimetres to keep the pool of light out of the ground's own plane.
    lot.Raised(0.1f).LightPool(19);
}

void PutNameBoard(const Lot& lot, const std::string& site, float width) {
    // Everything follows from the width: a board 5 metres wide is 1 high with letters of 0.62, and
    // its name may take 4.6.
    const float height = width * 0.2f, rim = width * 0.03f;
    lot.Structure([=](LowPolyMesh& m) {
        m.Box({}, {width + rim, height + rim, 0.08f}, Glowing(Hue::White, 0.6f));
        // Thicker than the white plate behind it, so it covers the middle on both faces and leaves
        // a glowing rim.
        m.Box({}, {width, height, 0.16f}, Hue::Navy);
    });
    auto& sign = lot.Spawn("Name board").Add<Game::StationSign>();
    sign.factoryId = site;
    sign.maxWidth = width * 0.92f;
    sign.letterHeight = height * 0.62f;
    // The blue face is at 0.08, so the letters float 3 centimetres in front of it.
    sign.faceOffset = 0.11f;
}

void PutNamePost(const Lot& lot, const std::string& site, float width, float height) {
    lot.Structure([=](LowPolyMesh& m) {
        // With its rim the board reaches 0.515 of the width to either side, exactly where the
        // posts' inner faces are. Their tops end just above it: for a width of 4, 0.52 against
        // 0.46 over `height`. They start half a metre underground.
        for (const float x : {-width * 0.53f, width * 0.53f})
            Block(m, {x, -0.5f, 0}, {width * 0.03f, height + width * 0.13f + 0.5f, width * 0.03f}, Hue::Iron);
    });
    // The board is modelled around its centre, so `height` is where its middle hangs.
    PutNameBoard(lot.Raised(height), site, width);
}

// Shows the text as given, whereas a name board passes on only the site's id.
void PutLettering(const Lot& lot, const std::string& text, float letterHeight, Color color) {
    auto& label = lot.Spawn("Lettering").Add<Game::SignLabel>();
    label.text = text;
    label.letterHeight = letterHeight;
    label.color = color;
    label.style = Game::SignLabel::Style::Bold;
}

}  // namespace Railway::Content
