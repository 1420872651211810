/*
 * Makes houses that stand wall to wall in a row, in two kinds that hand their own proportions and
 * roofs to one shared builder. The builder draws a house at random, fits its width to the room
 * left in the row, and returns its plan with a function that puts it on a lot later. That function
 * draws outline, glass and trim as separate meshes. They read the same copied description, so the
 * parts line up without knowing of each other.
 */
#include "content/map/Shapes.h"
#include "content/map/towns/Buildings.h"
#include "content/map/towns/Windows.h"

namespace Railway::Content {

namespace {

constexpr std::array Plasters{Color::Hex(0xffdc78), Color::Hex(0xffb27e), Color::Hex(0xfb9c8e), Color::Hex(0xb0e2b8),
                              Color::Hex(0xa4d4f4), Color::Hex(0xfff3da), Color::Hex(0xdc7450), Color::Hex(0xf7bf4e),
                              Color::Hex(0xf4c4cc), Color::Hex(0xffe9b4)};
constexpr std::array Roofs{Hue::Tile, Hue::Tile, Color::Hex(0xa8452f), Hue::Slate, Color::Hex(0x4b917f)};
constexpr std::array Awnings{Hue::Red, Hue::Green, Hue::Blue, Hue::Orange, Hue::Teal};

/// A house in a row, with its front toward +z.
struct Townhouse {
    enum class Roof { Gabled, Stepped, Eaves, Mansard, Turret };

    Windows windows;
    Roof shape;
    Color wall, roof, accent;
    bool shop, balconies;

    bool ShowsGable() const { return shape == Roof::Gabled || shape == Roof::Stepped; }
    // Gables grow with the width, so a 10 m front rises 5.2 m. The other roofs share 3.8 m, which
    // is the sum of the mansard's 2.8 m slope and its 1 m cap.
    float Rise() const { return ShowsGable() ? windows.plan.x * 0.52f : 3.8f; }
    // Also where the smoke starts. The stack reaches 3.6 m down from here to end under the slope:
    // on a 10 m gable its foot is 2.5 m above the eaves, where the roof is about 3.1 m high.
    Vec3 ChimneyTop() const { return {windows.plan.x * 0.2f, windows.Height() + Rise() + 0.9f, -1.5f}; }

    // The blocks narrow upward to 1, 0.77, 0.55 and 0.32 of the width, and the factor 1.15 lifts
    // their top above the ridge.
    void DrawSteps(LowPolyMesh& m) const {
        constexpr float Steps = 4;
        for (float step = 0; step < Steps; ++step)
            Block(m, {0, Rise() * step / Steps * 1.15f, windows.plan.y / 2 - 0.24f},
                  {windows.plan.x * (1 - step / (Steps + 0.4f)), Rise() / Steps * 1.15f, 0.52f}, wall);
    }

    void DrawRoof(LowPolyMesh& m) const {
        const Vec2 plan = windows.plan;
        // Moves the drawing up to the eaves while it is in scope, so the cases below and DrawSteps
        // count heights from zero.
        const Posed eaves(m, Axis::Up * windows.Height());
        switch (shape) {
        case Roof::Gabled: return GableRoof(m, {}, AtHeight(plan, Rise()), wall, roof, 0.3f);
        case Roof::Stepped:
            DrawSteps(m);
            // Shorter by 0.5 m and moved back by half of that, the roof stays flush at the rear
            // and ends in front where the stepped wall begins.
            return GableRoof(m, {0, 0, -0.25f}, {plan.x, Rise(), plan.y - 0.5f}, wall, roof, 0.1f);
        case Roof::Eaves: {
            // A quarter turn lays the ridge along the street, so width and depth change places in
            // the next call.
            const Posed across(m, {}, 90);
            return GableRoof(m, {}, {plan.y, Rise(), plan.x}, wall, roof, 0.3f);
        }
        case Roof::Turret:
            Lathe(m, {0, 0, plan.y / 2 - 2.4f}, {{2.5f, 0}, {2.5f, 4.2f}}, wall, 8);
            Lathe(m, {0, 4.2f, plan.y / 2 - 2.4f}, {{2.9f, 0}, {2.1f, 2}, {0.5f, 3.3f}, {0, 6.5f}}, roof, 8);
            // The tower stands at the front of a mansard roof and needs that roof as well.
            [[fallthrough]];
        case Roof::Mansard:
            Frustum(m, {}, plan + 0.4f, plan - 2.4f, 2.8f, roof);
            // The cap narrows to a ridge as long as the width exceeds the depth: 24 by 14 m gives
            // 10 m. The minimum of 1 m covers plans that are not wider than deep.
            return Frustum(m, {0, 2.8f, 0}, plan - 2.4f, {std::max(plan.x - plan.y, 1.f), 0}, 1, roof.Shaded(0.85f));
        }
    }

    void DrawOutline(LowPolyMesh& m) const {
        const Vec2 plan = windows.plan;
        // The walls start a metre below the ground and are a metre taller for it, so they still
        // end at the eaves.
        Block(m, Axis::Down, AtHeight(plan, windows.Height() + 1), wall);
        DrawRoof(m);
        Block(m, ChimneyTop() + Axis::Down * 3.6f, {0.9f, 3.6f, 1.4f}, Hue::Brick);
    }

    void DrawGlass(LowPolyMesh& m) const {
        const Vec2 plan = windows.plan;
        windows.DrawGlass(m);
        if (shop) Pane(m, {0, 1.6f, plan.y / 2 + GlassRelief}, {plan.x - 1.6f, 1.8f}, Axis::Forward, Hue::LitGlass);
    }

    void DrawAttic(LowPolyMesh& m) const {
        const float front = windows.plan.y / 2, eaves = windows.Height();
        const auto light = [&](Vec3 center) {
            Pane(m, center + Axis::Forward * FrameRelief, {1.25f, 1.45f}, Axis::Forward, Hue::White);
            Pane(m, center + Axis::Forward * GlassRelief, {0.9f, 1.1f}, Axis::Forward, Hue::LitGlass);
        };
        if (ShowsGable()) return light({0, eaves + Rise() * 0.36f, front + 0.02f});
        for (const float x : Spread(windows.plan.x - 2, windows.pitch * 1.8f)) {
            const Posed dormer(m, {x, eaves + 0.4f, front - 0.6f});
            // The front of this block is at -1.15 + 1.45 = 0.3 m, the same z as the light below;
            // change them together.
            Block(m, {0, 0, -1.15f}, {1.6f, 1.7f, 2.9f}, wall);
            Prism(m, {{-1.05f, 1.7f}, {1.05f, 1.7f}, {0, 2.4f}}, -3.6f, 0.5f, roof);
            light({0, 0.9f, 0.3f});
        }
    }

    void DrawShopfront(LowPolyMesh& m) const {
        const float front = windows.plan.y / 2, width = windows.plan.x - 1.2f;
        Pane(m, {0, 1.6f, front + FrameRelief}, {windows.plan.x - 0.6f, 3.2f}, Axis::Forward, accent.Shaded(0.7f));
        for (const float x : Spread(width, windows.pitch))
            Pane(m, {x, 1.6f, front + BarRelief}, {0.14f, 1.8f}, Axis::Forward, Hue::White);
        const std::vector<float> stripes = Spread(width, windows.pitch * 0.4f);
        // Half of one stripe's share of the width, so neighbours meet without a gap whatever their
        // number.
        const float half = width / static_cast<float>(stripes.size()) / 2;
        bool white = true;
        for (const float x : stripes) {
            // The flag flips before it is read, so the first stripe has the accent colour.
            const Color cloth = (white = !white) ? Hue::White : accent;
            m.Face({{x - half, 3.3f, front},
                    {x + half, 3.3f, front},
                    {x + half, 2.7f, front + 1.3f},
                    {x - half, 2.7f, front + 1.3f}},
                   Normalized(Vec3(0, 1.3f, 0.6f)), cloth);
            // The valance hangs from the lower edge of the awning: 2.57 m plus half of 0.26 m is
            // 2.7 m.
            Pane(m, {x, 2.57f, front + 1.3f}, {2 * half, 0.26f}, Axis::Forward, cloth);
        }
    }

    void DrawTrim(LowPolyMesh& m) const {
        const Vec2 plan = windows.plan;
        Block(m, {}, AtHeight(plan + 0.08f, 0.75f), Hue::Stone);
        Block(m, Axis::Up * (windows.storey + 0.1f), {plan.x + 0.1f, 0.2f, plan.y + 0.3f}, Hue::White);
        m.Box(Axis::Up * (windows.Height() - 0.16f), {plan.x + 0.1f, 0.3f, plan.y + 0.6f}, Hue::White);
        for (const Windows::Opening& window : windows.Openings()) {
            // Windows at the sides and the back make do with one white pane and never get a
            // balcony.
            if (window.normal.z <= 0) {
                Pane(m, window.At(0, 0, FrameRelief), windows.size + 0.36f, window.normal, Hue::White);
                continue;
            }
            windows.DrawFrame(m, window, Hue::White);
            // Floors count from 0, so balconies begin on the third storey and a house of two
            // floors has none, whatever the flag says.
            if (balconies && window.floor > 1 && window.bay % 3 == 1)
                DrawBalcony(m, window, 2.3f, Lerp(wall, Hue::White, 0.6f));
        }
        DrawAttic(m);
        if (shop) DrawShopfront(m);
        DrawDoorway(m, {Spread(plan.x, windows.pitch).front(), 0.2f, plan.y / 2}, Axis::Forward, accent);
    }
};

struct Proportions {
    float narrowest, widest, depth, pitch;  ///< metres
    int fewestFloors, mostFloors;
    std::vector<Townhouse::Roof> roofs;
};

Parcel RowHouse(RandomGenerator& random, float room, const Proportions& kind) {
    // Take widths of 8.5 to 13 m. With 20 m of room and 12 m drawn, the 8 m left would be too
    // narrow, so this house takes 10 m and the next one, offered 10 m, takes it whole. When less
    // than 0.8 of the narrowest width is left, the plan comes out wider than the room.
    float width = random.Range(kind.narrowest, kind.widest);
    // The last houses of a row share out what is left, so that it ends on the corner.
    if (room - width < kind.narrowest) width = room > kind.widest ? room / 2 : std::max(room, kind.narrowest * 0.8f);
    const bool shop = random.Chance(0.5f);
    // Braced fields are evaluated in order, so adding or moving a draw changes what the later ones
    // get from the generator.
    const Townhouse house{.windows = {.plan = {width, kind.depth},
                                      .floors = random.Range(kind.fewestFloors, kind.mostFloors + 1),
                                      .storey = random.Range(3.2f, 3.5f),
                                      .size = {1.25f, 1.75f},
                                      .pitch = kind.pitch,
                                      .sidePitch = 2 * kind.pitch,
                                      .firstFrontFloor = shop ? 1 : 0,
                                      .seed = random.Range(0, 1 << 20)},
                          .shape = random.Pick(kind.roofs),
                          .wall = random.Pick(Plasters),
                          .roof = random.Pick(Roofs),
                          .accent = random.Pick(Awnings),
                          .shop = shop,
                          .balconies = random.Chance(0.5f)};
    // The returned function outlives this call, so it holds the house by value; a reference would
    // dangle.
    return {house.windows.plan, [house](const Lot& lot) {
                lot.Building([house](LowPolyMesh& m) { house.DrawOutline(m); });
                lot.Glazing([house](LowPolyMesh& m) { house.DrawGlass(m); });
                lot.Detail([house](LowPolyMesh& m) { house.DrawTrim(m); });
                if (house.ShowsGable()) lot.Smoke(house.ChimneyTop());
            }};
}

}  // namespace

Parcel MerchantHouse(RandomGenerator& random, float room) {
    using enum Townhouse::Roof;
    // A roof that is listed twice comes up twice as often: Eaves has two chances in seven, Mansard
    // one.
    return RowHouse(random, room,
                    {8.5f, 13, 11, 2.7f, 2, 4, {Gabled, Gabled, Stepped, Stepped, Eaves, Eaves, Mansard}});
}

Parcel Tenement(RandomGenerator& random, float room) {
    using enum Townhouse::Roof;
    // None of these roofs shows a gable, which would rise 15.6 m over a 30 m front, so tenements
    // have no smoke either.
    return RowHouse(random, room, {18, 30, 14, 3.8f, 3, 5, {Eaves, Eaves, Eaves, Mansard, Mansard, Mansard, Turret}});
}

}  // namespace Railway::Content
