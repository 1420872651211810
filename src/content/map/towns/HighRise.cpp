/*
 * Designs blocks of flats and office towers and wraps each as a parcel. The random choices are
 * made once, into a `Flats` or an `Office`, and the parcel's function keeps a copy of it, so the
 * building looks the same whenever it is drawn. Flats are split into outline, glass and trim, all
 * placed by the same `Windows`, while an office is one mesh stacked tier by tier. The `room` on
 * offer is ignored here, so a parcel can be wider than that.
 */
#include "content/map/Shapes.h"
#include "content/map/towns/Buildings.h"
#include "content/map/towns/Windows.h"

namespace Railway::Content {

namespace {

constexpr std::array Panels{Hue::White, Color::Hex(0xe9dfc8), Color::Hex(0xd9e2e8), Color::Hex(0xedcfae)};
constexpr std::array Stripes{Hue::Orange,          Hue::Teal,           Color::Hex(0x4f8fd0), Color::Hex(0xd9624a),
                             Color::Hex(0xeebd45), Color::Hex(0x7db55a)};
constexpr std::array Tints{Color::Hex(0x4f93c9), Color::Hex(0x4aa6ad), Color::Hex(0x3c69a5), Color::Hex(0x76aed6)};
constexpr Color Roofing = Color::Hex(0x7c8088);
constexpr float Forecourt = 4;  ///< metres of lawn before and behind

// The parapet is a solid slab 0.8 m thick, so the roofing has to lie above it, at 0.95 m, to be
// seen. It stops short of the edge and leaves a rim of parapet colour.
void DrawFlatRoof(LowPolyMesh& m, Vec2 plan, float height, Color parapet) {
    Block(m, Axis::Up * height, AtHeight(plan + 0.5f, 0.8f), parapet);
    Patch(m, Axis::Up * (height + 0.95f), plan - 0.6f, Roofing);
}

/// Prefabricated flats, with coloured stacks of balconies.
struct Flats {
    Windows windows;
    Color wall, stripe;

    // Bays 1, 4, 7 and so on of the two long fronts; the end walls have none.
    static bool HasBalcony(const Windows::Opening& window) { return window.normal.z != 0 && window.bay % 3 == 1; }

    void DrawOutline(LowPolyMesh& m) const {
        const Vec2 plan = windows.plan;
        const float height = windows.Height();
        // Starts 1 m below ground and is 1 m taller to match, so the top is still at `height` and
        // uneven ground shows no gap.
        Block(m, Axis::Down, AtHeight(plan, height + 1), wall);
        DrawFlatRoof(m, plan, height, stripe);
        for (const float x : Spread(plan.x, 17)) Block(m, {x, height, 0}, {4, 3.2f, 5}, wall);
        // One strip runs the full height of each stack, so the ground-floor windows alone are used
        // to place them. The offset moves the strip's centre from the window to mid-height: with a
        // window at 1.6 m in a 15 m wall it is 5.9, and 1.6 + 5.9 = 7.5.
        for (const Windows::Opening& window : windows.Openings())
            if (window.floor == 0 && (HasBalcony(window) || window.normal.x != 0))
                Pane(m, window.At(0, height / 2 - window.center.y, FrameRelief), {3.2f, height}, window.normal, stripe);
    }

    void DrawTrim(LowPolyMesh& m) const {
        Block(m, {}, AtHeight(windows.plan + 0.2f, 0.8f), Hue::Stone);
        for (const Windows::Opening& window : windows.Openings()) {
            if (!HasBalcony(window)) continue;
            // On the ground floor a stack has no balcony: at the front (+z) it gets a door under a
            // canopy, at the back nothing.
            if (window.floor > 0) {
                DrawBalcony(m, window, 3.2f, Lerp(stripe, Hue::White, 0.35f));
            } else if (window.normal.z > 0) {
                DrawDoorway(m, window.At(0, 0.1f - window.center.y, 0), window.normal, Hue::Iron);
                // Centred 0.9 m out and 1.8 m deep, the canopy just touches the wall.
                m.Box(window.At(0, 1.1f, 0.9f), {3.2f, 0.2f, 1.8f}, Hue::Concrete);
            }
        }
    }
};

Parcel FlatsOf(RandomGenerator& random, Vec2 plan, int floors) {
    // The pitch fits a little over three times into 12 m, so a 36 m front has room for nine bays,
    // three of them with balconies. The initialisers run in the order written; moving a random
    // draw changes every building that follows.
    const Flats flats{.windows = {.plan = plan,
                                  .floors = floors,
                                  .storey = 3,
                                  .size = {2, 1.5f},
                                  .pitch = 3.99f,
                                  .sidePitch = 7.5f,
                                  .litShare = 0.55f,
                                  .seed = random.Range(0, 1 << 20)},
                      .wall = random.Pick(Panels),
                      .stripe = random.Pick(Stripes)};
    // The forecourt is added on all four sides: a 36 by 13 m block claims 44 by 21 m.
    return {plan + 2 * Forecourt,
            [flats](const Lot& lot) {
                lot.Building([flats](LowPolyMesh& m) { flats.DrawOutline(m); });
                lot.Glazing([flats](LowPolyMesh& m) { flats.windows.DrawGlass(m); });
                lot.Detail([flats](LowPolyMesh& m) { flats.DrawTrim(m); });
                const Vec2 half = flats.windows.plan / 2.f;
                // Paths cross the lawn at +z, the side that has the doors.
                for (const float x : Spread(2 * half.x, 12))
                    lot.Pave({x - 1.3f, half.y}, {x + 1.3f, half.y + Forecourt}, Hue::Concrete);
            },
            random.Range(4.f, 12.f)};
}

/// Glass between bands of stone, in tiers that step back toward a crown.
struct Office {
    static constexpr float Storey = 3.8f, Setback = 0.76f;

    Vec2 plan;
    std::vector<int> tiers;  ///< the floors of each
    Color glass, frame;
    bool spire;
    int seed;

    // Draws one tier as if it stood on the ground; the caller's pose lifts it. The extra metre
    // below sinks into the tier underneath.
    void DrawTier(LowPolyMesh& m, Vec2 size, int floors) const {
        const float pitch = 6.5f;
        const Windows bays{.plan = size, .floors = floors, .storey = Storey, .pitch = pitch, .sidePitch = pitch};
        Block(m, Axis::Down, AtHeight(size, bays.Height() + 1), frame);
        DrawFlatRoof(m, size, bays.Height(), frame);
        // A fresh generator makes the panes repeat on every drawing. Adding `floors` varies them
        // between tiers, though tiers with equally many floors share a sequence.
        RandomGenerator random(seed + floors);
        for (const Windows::Opening& bay : bays.Openings()) {
            const float wall = bay.normal.x != 0 ? size.y : size.x;
            const Color tint = glass.Shaded(random.Range(0.9f, 1.08f) + 0.012f * static_cast<float>(bay.floor));
            // The bays stretch to fill the wall: 25 m holds three, each 8.33 m wide, less 0.5 m
            // for the frame. A wall shorter than `pitch` would divide by zero; the narrowest here,
            // 21 m set back twice, is still 12.1 m.
            Pane(m, bay.At(0, 0, GlassRelief), {wall / std::floor(wall / pitch) - 0.5f, Storey - 0.9f}, bay.normal,
                 Glowing(tint, random.Chance(0.4f) ? random.Range(0.35f, 0.8f) : 0));
        }
    }

    void operator()(LowPolyMesh& m) const {
        Vec2 size = plan;
        float height = 0;
        for (const int floors : tiers) {
            // Lasts for one pass of the loop, so each tier is posed from the ground and not from
            // the tier before.
            const Posed tier(m, Axis::Up * height);
            DrawTier(m, size, floors);
            height += Storey * static_cast<float>(floors);
            size *= Setback;
        }
        m.Box({0, 3.9f, plan.y / 2 + 1.2f}, {9, 0.4f, 2.4f}, Hue::Lamplight);
        // `size` has shrunk once more after the last tier: a 30 m side with two tiers leaves 17.3
        // m, and the crown takes 0.8 of that.
        if (!spire) return Block(m, Axis::Up * height, AtHeight(size * 0.8f, 4), Hue::Steel);
        Frustum(m, Axis::Up * height, size, Vec2(1), 9, glass);
        m.Taper(Axis::Up * (height + 9), Axis::Up * (height + 22), 0.5f, 0, Hue::Lamplight, 4, false);
    }
};

}  // namespace

Parcel BlockOfFlats(RandomGenerator& random, float) {
    // Whole multiples of 12 m keep the bays in threes, so each stack of balconies has a plain bay
    // on either side.
    const float length = 12 * static_cast<float>(random.Range(3, 6));
    return FlatsOf(random, {length, 13}, random.Chance(0.55f) ? 5 : 9);
}

Parcel TowerOfFlats(RandomGenerator& random, float) {
    return FlatsOf(random, {24, 17}, random.Range(11, 17));
}

Parcel OfficeTower(RandomGenerator& random, float) {
    constexpr std::array Frames{Hue::White, Hue::Silver, Hue::White, Hue::Cream};
    Office office{.plan = {random.Range(23.f, 32.f), random.Range(21.f, 26.f)},
                  .tiers = {random.Range(5, 15), random.Range(2, 7)},
                  .glass = random.Pick(Tints),
                  .frame = random.Pick(Frames),
                  .spire = random.Chance(0.3f),
                  .seed = random.Range(0, 1 << 20)};
    // A spire needs a slimmer base, so it brings a third tier of three floors.
    if (office.spire) office.tiers.push_back(3);
    return {office.plan + 2 * Forecourt,
            [office](const Lot& lot) {
                lot.Building(office);
                lot.Pave(-office.plan / 2.f - Forecourt, office.plan / 2.f + Forecourt, Hue::Flagstone);
            },
            10};
}

}  // namespace Railway::Content
