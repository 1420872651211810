/*
 * Builds tractors, their tools and combines out of boxes and cylinders, and turns their wheels.
 * Each model function writes one part into the shared builder; Cached turns it into a mesh once
 * per key, and later machines reuse it. Tractor and Combine hang these meshes under a new root and
 * return a rig with the parts that move, whose Roll the owner calls with the distance covered.
 * Models have x across, y up from the ground and z forward, in metres.
 */
#include "game/world/FarmMachines.h"

#include "game/track/LowPolyMesh.h"
#include "game/track/LowPolyPalette.h"

#include <fmt/format.h>

#include <map>

namespace Railway::Game {

namespace {

constexpr Color Tyre{0.1f, 0.1f, 0.1f}, Rim{0.85f, 0.78f, 0.2f}, Dark{0.16f, 0.17f, 0.18f};
constexpr Color Glass{0.32f, 0.45f, 0.55f}, Steel{0.45f, 0.47f, 0.5f}, Light{1, 0.95f, 0.7f};
constexpr bool NoBottom = false;
constexpr float Sides[] = {-1, 1};
constexpr float ReelSpeed = 70;  ///< degrees a second

std::map<std::string, std::shared_ptr<Mesh>> cache;
/// Every model is put together in this one builder, which is cleared before each.
LowPolyMesh mb;

const StartupHook resetHook(StartupHook::Reset, &FarmMachines::ResetStatics);

// The colour is reduced to eight bits a channel, so colours that differ by less share a key and
// hence a mesh.
std::string Hex(Color32 color) {
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

// The key must name every argument that alters the model, or a machine would get another's mesh.
// The model must not call Cached itself, as that would clear the builder halfway. The returned
// reference points into the cache and ends with ResetStatics.
template <class Model, class... Args>
const std::shared_ptr<Mesh>& Cached(const std::string& key, Model model, Args... args) {
    std::shared_ptr<Mesh>& mesh = cache[key];
    if (!mesh) {
        mb.Clear();
        model(mb, args...);
        mesh = mb.ToMesh(key);
    }
    return mesh;
}

// The axle lies along x through the origin, so the wheel can spin about its own centre.
void WheelMesh(LowPolyMesh& m, float radius, float width, Color rim) {
    m.Cylinder({-width / 2, 0, 0}, {width / 2, 0, 0}, radius, Tyre, 12);
    for (int lug = 0; lug < 12; ++lug) {
        // Twelve lugs, 30° apart. The same turn moves the lug round the rim and tilts it to match.
        const Quat turn = Euler(30.f * lug, 0, 0);
        m.Box(turn * Vec3(0, radius, 0), {0.96f * width, 0.12f * radius, 0.2f * radius}, Tyre.Shaded(1.4f), turn,
              NoBottom);
    }
    // The hub stands 2 cm proud of the tyre on each side, so the two faces do not coincide.
    for (const float side : Sides)
        m.Cylinder({side * width / 2, 0, 0}, {side * (width / 2 + 0.02f), 0, 0}, 0.55f * radius, rim, 10);
}

void ModelTractor(LowPolyMesh& m, Color body) {
    m.Box({0, 0.75f, 0.2f}, {0.9f, 0.35f, 3.2f}, Dark);                   // chassis
    m.Box({0, 1.25f, 1.05f}, {0.95f, 0.75f, 1.9f}, body);                 // bonnet
    m.Box({0, 1.15f, 2.02f}, {0.85f, 0.55f, 0.08f}, Dark, {}, NoBottom);  // grille
    for (const float side : Sides) m.Box({side * 0.3f, 1.42f, 2.04f}, {0.16f, 0.1f, 0.04f}, Light, {}, NoBottom);
    m.Box({0, 1.05f, -0.6f}, {1.4f, 0.5f, 1.4f}, body);  // cab base
    // The posts stand at the cab's corners, 0.62 before and behind its centre at z -0.6.
    for (const float side : Sides)
        for (const float post : {0.02f, -1.22f}) m.Box({side * 0.66f, 1.95f, post}, {0.08f, 1.3f, 0.08f}, body);
    m.Box({0, 2.65f, -0.6f}, {1.5f, 0.12f, 1.5f}, body);  // roof
    m.Box({0, 1.95f, -0.6f}, {1.26f, 1.2f, 1.18f}, Glass);
    m.Box({0, 1.75f, -0.75f}, {0.45f, 0.5f, 0.4f}, Dark);                                            // seat
    m.Cylinder({0.32f, 1.6f, 1.5f}, {0.32f, 2.75f, 1.5f}, 0.06f, Dark, 6);                           // exhaust
    for (const float side : Sides) m.Box({side * 0.92f, 1.6f, -0.75f}, {0.55f, 0.08f, 1.5f}, body);  // mudguards
    m.Box({0, 0.75f, -1.55f}, {0.5f, 0.2f, 0.5f}, Dark);                                             // hitch
}

// Drawn in the tractor's own space, so it is spawned on the root without an offset; its beam
// starts at z -1.5, under the hitch.
void ModelPlow(LowPolyMesh& m) {
    m.Box({0, 0.75f, -2.3f}, {0.2f, 0.2f, 1.6f}, Steel);
    m.Box({0, 0.55f, -3}, {2.4f, 0.18f, 0.18f}, {0.75f, 0.2f, 0.12f}, Euler(0, 25, 0));
    // The shares step 0.6 across and 0.25 back, from x -0.9 to 0.9, to follow the slanted beam.
    for (int share = 0; share < 4; ++share)
        m.Box({0.6f * share - 0.9f, 0.25f, -2.8f - 0.25f * share}, {0.12f, 0.5f, 0.5f}, Steel, Euler(0, 25, 20));
}

// The cutter reaches out on one side only, from x 0.6 to 3.2, beyond the wheels.
void ModelMower(LowPolyMesh& m) {
    m.Box({1.9f, 0.3f, -0.9f}, {2.6f, 0.12f, 0.35f}, Steel);
    m.Box({1, 0.6f, -1.1f}, {1.2f, 0.12f, 0.12f}, {0.8f, 0.2f, 0.1f});
}

// The origin is the coupling point and the load lies behind it, so turning the trailer object
// swings it about the hitch.
void ModelTrailer(LowPolyMesh& m) {
    constexpr Color Floor{0.55f, 0.13f, 0.1f}, Board{0.45f, 0.5f, 0.32f};
    m.Box({0, 0.8f, -0.6f}, {0.18f, 0.18f, 1.4f}, Dark);  // drawbar
    m.Box({0, 1.05f, -3.3f}, {2.1f, 0.15f, 4.2f}, Floor);
    for (const float side : Sides) m.Box({side * 1.02f, 1.4f, -3.3f}, {0.06f, 0.55f, 4.2f}, Board);
    m.Box({0, 1.4f, -1.22f}, {2.1f, 0.55f, 0.06f}, Board);  // front board
    m.Box({0, 1.4f, -5.38f}, {2.1f, 0.55f, 0.06f}, Board);  // rear board
    m.Box({0, 0.85f, -3.3f}, {1.6f, 0.25f, 3.6f}, Dark);    // chassis
}

void ModelCombine(LowPolyMesh& m, Color body) {
    constexpr Color Grain{0.82f, 0.68f, 0.3f}, Trim{0.92f, 0.9f, 0.85f};
    m.Box({0, 2.1f, -0.6f}, {2.7f, 2.3f, 5.6f}, body);
    m.Box({0, 1, -0.6f}, {2, 0.5f, 5}, Dark);                       // under-frame
    m.Box({0, 3.55f, -0.4f}, {2.6f, 0.7f, 3}, body.Shaded(0.92f));  // grain tank
    m.Box({0, 3.92f, -0.4f}, {2.4f, 0.06f, 2.8f}, Grain, {}, NoBottom);
    m.Box({0, 2.2f, -3.45f}, {2.4f, 1.6f, 0.2f}, Trim);  // rear panel
    m.Box({0, 3.3f, -3}, {1.4f, 0.5f, 0.8f}, Dark);      // engine housing
    m.Box({-0.2f, 3.75f, 2.35f}, {1.6f, 1.5f, 1.4f}, Glass);
    m.Box({-0.2f, 4.55f, 2.35f}, {1.8f, 0.12f, 1.6f}, body);  // cab roof
    // The cab sits 0.2 off the centre line; its glass spans x -1 to 0.6 and the posts stand just
    // inside these edges.
    for (const float x : {-0.98f, 0.58f})
        for (const float z : {1.67f, 3.03f}) m.Box({x, 3.75f, z}, {0.07f, 1.5f, 0.07f}, body);
    m.Box({0, 2.95f, 2.2f}, {2.4f, 0.12f, 1.8f}, Dark);                                // cab platform
    m.Box({0, 1.6f, 3}, {1.3f, 0.9f, 2}, body, Euler(20, 0, 0));                       // feeder
    m.Cylinder({1.45f, 3.6f, -2.2f}, {1.45f, 3.9f, 2}, 0.16f, body.Shaded(0.85f), 8);  // unloading auger
    // The stripes lie against the body's sides, whose half width is 1.35, and stand out by 2 cm.
    for (const float side : Sides) m.Box({side * 1.36f, 2.3f, -0.6f}, {0.02f, 0.25f, 5.4f}, Trim, {}, NoBottom);
    for (const float x : {-0.8f, 0.4f}) m.Box({x, 4.65f, 3.12f}, {0.22f, 0.12f, 0.06f}, Light, {}, NoBottom);
    m.Box({0, 0.75f, 4.3f}, {6.2f, 0.5f, 1.3f}, body);     // header
    m.Box({0, 0.45f, 4.95f}, {6.2f, 0.1f, 0.25f}, Steel);  // cutter bar
    for (const float side : Sides) m.Box({side * 3.05f, 1.1f, 4.4f}, {0.1f, 1, 1.4f}, body.Shaded(0.9f));
    // Fifteen dividers, 0.42 apart, reach x 2.94 on either side and so stay within the header's
    // half width of 3.1.
    for (int divider = -7; divider <= 7; ++divider)
        m.Box({0.42f * divider, 0.42f, 5.15f}, {0.06f, 0.06f, 0.35f}, Steel, {}, NoBottom);
}

// Modelled about its own shaft, as Roll turns it on the spot.
void ModelReel(LowPolyMesh& m) {
    m.Cylinder({-3, 0, 0}, {3, 0, 0}, 0.06f, Steel, 6);
    for (int bat = 0; bat < 5; ++bat) {
        // Five bats share the circle at 72° each. A spoke is centred at half the bat's distance,
        // so it runs from the shaft to the bat.
        const Quat turn = Euler(72.f * bat, 0, 0);
        m.Box(turn * Vec3(0, 0.55f, 0), {5.9f, 0.05f, 0.12f}, {0.85f, 0.2f, 0.12f}, turn);
        for (const float spoke : {-2.8f, 0.f, 2.8f})
            m.Box(Vec3(spoke, 0, 0) + turn * Vec3(0, 0.28f, 0), {0.04f, 0.55f, 0.04f}, Steel, turn);
    }
}

void Wheel(FarmMachines::Rig& rig, Object& parent, Vec3 position, float radius, float width, Color rim) {
    const std::string key = fmt::format("wheel {:.2f} {:.2f} {}", radius, width, Hex(rim));
    // The outer object holds the position and the inner one only the spin, so a rotation written
    // by Roll never disturbs the placing.
    Object& spin = parent.AddChild("Wheel", position).AddChild("Spin");
    // Wheels cast no shadows, whatever the machine was asked for.
    LowPolyPalette::Spawn(spin, "Tyre", Cached(key, WheelMesh, radius, width, rim), false);
    // The two lists grow together, because Roll pairs them by index.
    rig.wheels.push_back(spin);
    rig.radii.push_back(radius);
}

void AddTrailer(FarmMachines::Rig& rig, bool shadows) {
    Object& trailer = rig.root->AddChild("Trailer", {0, 0, -1.6f});
    LowPolyPalette::Spawn(trailer, "Trailer body", Cached("trailer", ModelTrailer), shadows);
    for (const float side : Sides)
        for (const float axle : {-2.6f, -4.f})
            Wheel(rig, trailer, {0.85f * side, 0.5f, axle}, 0.5f, 0.3f, {0.7f, 0.7f, 0.7f});
    rig.trailer = trailer;
    // A marker for a load, just above the floor, whose top is at 1.125, and midway between the two
    // axles.
    rig.trailerBed = trailer.AddChild("Bed", {0, 1.15f, -3.3f});
}

}  // namespace

void FarmMachines::Rig::Roll(float metres) {
    // Despite its name this sums metres; each wheel makes its own angle from them. After 0.8 m a
    // rear wheel of radius 0.8 has turned 57° and a front one of 0.48 has turned 95°. Negative
    // metres turn them back.
    wheelAngle += metres;
    for (size_t i = 0; i < wheels.size(); ++i)
        if (wheels[i]) wheels[i]->SetLocalRotation(AngleAxis(wheelAngle / radii[i] * RadToDeg, Axis::Right));
    if (!reel) return;
    // The reel goes by time, not distance, so it also turns when Roll is called with 0 metres.
    reelAngle += ReelSpeed * Time::Delta();
    reel->SetLocalRotation(AngleAxis(reelAngle, Axis::Right));
}

FarmMachines::Rig FarmMachines::Tractor(Object& parent, Color body, Tool tool, bool shadows) {
    Object& root = parent.AddChild("Tractor");
    Rig rig{.root = root};
    LowPolyPalette::Spawn(root, "Body", Cached("tractor " + Hex(body), ModelTractor, body), shadows);
    for (const float side : Sides) {
        // Every wheel sits at the height of its radius, so it touches the ground at y 0.
        Wheel(rig, root, {0.95f * side, 0.8f, -0.75f}, 0.8f, 0.45f, Rim);  // rear
        Wheel(rig, root, {0.8f * side, 0.48f, 1.45f}, 0.48f, 0.3f, Rim);   // front
    }
    if (tool == Tool::Plow) LowPolyPalette::Spawn(root, "Plow", Cached("plow", ModelPlow), shadows);
    if (tool == Tool::Mower) LowPolyPalette::Spawn(root, "Mower", Cached("mower", ModelMower), shadows);
    if (tool == Tool::Trailer) AddTrailer(rig, shadows);
    return rig;
}

FarmMachines::Rig FarmMachines::Combine(Object& parent, Color body, bool shadows) {
    Object& root = parent.AddChild("Combine");
    Rig rig{.root = root};
    LowPolyPalette::Spawn(root, "Body", Cached("combine " + Hex(body), ModelCombine, body), shadows);
    for (const float side : Sides) {
        Wheel(rig, root, {1.2f * side, 0.85f, 1.3f}, 0.85f, 0.55f, Rim);    // front drive wheel
        Wheel(rig, root, {1.05f * side, 0.55f, -2.6f}, 0.55f, 0.35f, Rim);  // rear steering wheel
    }
    // The reel is an object of its own in front of the body; its presence is what makes Roll turn
    // one.
    rig.reel = root.AddChild("Reel", {0, 1.45f, 4.75f});
    LowPolyPalette::Spawn(*rig.reel, "Reel mesh", Cached("reel", ModelReel), shadows);
    return rig;
}

// The builder needs no reset here, since Cached clears it before each model.
void FarmMachines::ResetStatics() {
    cache.clear();
}

}  // namespace Railway::Game
