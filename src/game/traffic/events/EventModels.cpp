/*
 * Builds props by hanging scaled primitives under a new child of the given parent, all of them
 * coloured through one material cache. The tree is different: its logs and crowns are drawn into
 * generated meshes, which are kept in file-level pointers and shared by the objects spawned from
 * them. A startup reset clears those pointers, and the next request for a log or crown draws the
 * meshes again from a fixed seed. Cars come from the road traffic's models when the scene has
 * some.
 */
#include "game/traffic/events/EventModels.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Prefab.h"
#include "game/track/LowPolyMesh.h"
#include "game/track/LowPolyPalette.h"
#include "game/track/RuntimeMaterials.h"
#include "game/traffic/RoadTraffic.h"
#include "game/ui/kit/UiKit.h"

#include <utility>
#include <vector>

namespace Railway::Game {

namespace {

constexpr float Smoothness = 0.25f;

constexpr Color DarkMarking{0.15f, 0.12f, 0.1f}, LightMarking{0.9f, 0.88f, 0.84f};
constexpr Color Muzzle{0.85f, 0.6f, 0.58f}, Horns{0.9f, 0.88f, 0.8f}, Hooves{0.12f, 0.1f, 0.09f};

constexpr Color CarBody{0.7f, 0.12f, 0.1f}, CarCabin{0.2f, 0.25f, 0.3f};

constexpr Color Vest{1, 0.45f, 0.08f}, Overalls{0.15f, 0.18f, 0.25f}, Skin{0.9f, 0.72f, 0.6f};
constexpr Color Helmet{1, 0.85f, 0.1f}, Steel{0.55f, 0.56f, 0.58f}, SignRed{0.85f, 0.1f, 0.1f};

constexpr int SignFontSize = 64;
constexpr float SignCharacterSize = 0.06f;

constexpr Color Bark{0.33f, 0.24f, 0.17f}, CutWood{0.86f, 0.72f, 0.5f}, Earth{0.36f, 0.27f, 0.18f};
constexpr Color Leaves[] = {{0.22f, 0.42f, 0.16f}, {0.3f, 0.5f, 0.2f}, {0.18f, 0.34f, 0.14f}};
constexpr int CrownSeed = 4242;
constexpr int RootCount = 6, TwigCount = 3, LeafBlobs = 4;

// A plain list searched from the front by exact colour. Two colours that differ in the slightest
// get two materials.
std::vector<std::pair<Color, std::shared_ptr<Material>>> mats;
std::shared_ptr<Mesh> logMesh, rootLogMesh;
std::array<std::shared_ptr<Mesh>, EventModels::CrownParts> crownMeshes;

// The materials outlive a game; the meshes are built again for the next.
const StartupHook ResetMeshes(StartupHook::Reset, [] {
    // Empty pointers are what makes `EnsureTreeMeshes` build again.
    logMesh = rootLogMesh = nullptr;
    crownMeshes = {};
});

// The log runs from x = -1 to 1. The discs of cut wood stand 2 cm out of each end and are 1 cm
// narrower than the trunk, so a rim of bark shows around them.
void DrawLog(LowPolyMesh& mesh) {
    mesh.Cylinder({-1, 0, 0}, {1, 0, 0}, 0.32f, Bark, 9, false);
    mesh.Cylinder({-1.02f, 0, 0}, {-0.98f, 0, 0}, 0.31f, CutWood, 9);
    mesh.Cylinder({0.98f, 0, 0}, {1.02f, 0, 0}, 0.31f, CutWood, 9);
}

// Sits on the right end of what `DrawLog` draws, starting at x = 1. The roots are spread around
// the trunk's axis at 20, 80, 140 degrees and so on, each tilted a further 25 degrees.
void DrawRoots(LowPolyMesh& mesh) {
    mesh.Cylinder({1, 0, 0}, {1.35f, 0, 0}, 1.15f, Earth, 10);
    for (int k = 0; k < RootCount; ++k) {
        const Quat turn = AngleAxis(60.f * static_cast<float>(k) + 20, Axis::Right);
        mesh.Box(Vec3(1.4f, 0, 0) + turn * Vec3(0, 0.9f, 0), {0.12f, 0.8f, 0.12f}, Earth.Shaded(0.8f),
                 turn * AngleAxis(25, Axis::Forward));
    }
}

/// Every draw of `random` in the order in which the figures are written, so that the crowns never change.
void DrawCrown(LowPolyMesh& mesh, int index, RandomGenerator& random) {
    const auto r = [&random] { return random.Value(); };
    // The stem thins from one crown to the next, with radii of 0.22, 0.18 and 0.14, so the parts
    // taper toward the top of the tree.
    mesh.Cylinder({1.2f, 0, 0}, {-1.2f, 0.1f, 0}, 0.22f - 0.04f * static_cast<float>(index), Bark, 7);
    for (int b = 0; b < TwigCount; ++b) {
        // Each draw goes into a variable of its own, since declarators are evaluated from left to
        // right. Drawn inside the arguments of a call, their order would be left to the compiler.
        const float x0 = 2 * r() - 1;
        const float x = x0 - (0.6f + 0.6f * r()), y = 0.3f + 0.6f * r(), z = (b == 1 ? -1 : 1) * (0.8f + 0.8f * r());
        mesh.Cylinder({x0, 0, 0}, {x, y, z}, 0.08f, Bark, 5);
    }
    for (int j = 0; j < LeafBlobs; ++j) {
        const float cx = -1.2f + 2.4f * r(), cy = 0.3f + 0.6f * r(), cz = -1.4f + 2.8f * r();
        const float rx = 0.9f + 0.5f * r(), ry = 0.6f + 0.3f * r(), rz = 0.9f + 0.5f * r();
        // Four blobs share three greens, starting one further for each crown: crown 1 takes greens
        // 1, 2, 0 and 1.
        mesh.Blob({cx, cy, cz}, {rx, ry, rz}, Leaves[(index + j) % std::size(Leaves)]);
    }
}

}  // namespace

// The reference points into the list, and a later call with a new colour may move its elements.
// Copy the pointer to keep it for longer than one statement.
const std::shared_ptr<Material>& EventModels::M(Color colour) {
    for (const auto& [known, material] : mats)
        if (known == colour) return material;
    std::shared_ptr<Material> material = RuntimeMaterials::Lit(colour, "Event");
    material->smoothness = Smoothness;
    return mats.emplace_back(colour, std::move(material)).second;
}

Object& EventModels::Part(Object& parent, Primitive shape, std::optional<Quat> rotation, Vec3 position, Vec3 scale,
                          Color colour) {
    // The value of `shape` is the index here, so the names must stay in the order of the
    // `Primitive` values.
    static constexpr const char* Names[] = {"Cube", "Sphere", "Cylinder", "Capsule", "Quad"};
    Object& part = Primitives::Create(shape, Names[static_cast<int>(shape)], &parent, M(colour)).Owner();
    part.SetLocalPosition(position);
    part.SetLocalScale(scale);
    if (rotation) part.SetLocalRotation(*rotation);
    return part;
}

Object& EventModels::Cow(Object& parent, float yaw) {
    const Color coat = Random::Pick(CowColors);
    // Weighs the channels by how bright they look to the eye. The third coat comes to about 0.46
    // and the last to about 0.83, so of the present coats only the last gets dark markings.
    const bool pale = 0.299f * coat.r + 0.587f * coat.g + 0.114f * coat.b > 0.5f;
    const Color marking = pale ? DarkMarking : LightMarking;

    Object& cow = parent.AddChild("Cow", {}, Euler(0, yaw, 0));
    const auto cube = [&cow](Vec3 position, Vec3 scale, Color colour) {
        Part(cow, Primitive::Cube, std::nullopt, position, scale, colour);
    };
    cube({0, 1.05f, 0}, {0.75f, 0.75f, 1.8f}, coat);
    cube({0.2f, 1.12f, -0.2f}, {0.4f, 0.6f, 0.7f}, marking);
    cube({0, 1.25f, 1.1f}, {0.42f, 0.45f, 0.55f}, marking);
    cube({0, 1.15f, 1.42f}, {0.34f, 0.28f, 0.18f}, Muzzle);
    cube({0, 1.52f, 1.05f}, {0.6f, 0.07f, 0.07f}, Horns);
    for (const float x : {-0.26f, 0.26f}) {
        cube({x, 0.38f, -0.7f}, {0.16f, 0.8f, 0.16f}, coat);
        cube({x, 0.38f, 0.65f}, {0.16f, 0.8f, 0.16f}, Hooves);
    }
    cube({0, 0.95f, -0.95f}, {0.06f, 0.6f, 0.06f}, Hooves);
    return cow;
}

// The car model hangs under a plain "Stuck car" object, so the caller can place and turn that one
// without disturbing the model's own yaw and scale.
Object& EventModels::MakeCar(Object& root) {
    const auto* roads = Scene::Find<RoadTraffic>();
    Object& car = root.AddChild("Stuck car");
    if (!roads || (roads->carModels.empty() && roads->builtinCars.empty())) {
        Part(car, Primitive::Cube, std::nullopt, {0, 0.65f, 0}, {1.8f, 0.7f, 4.2f}, CarBody);
        Part(car, Primitive::Cube, std::nullopt, {0, 1.25f, -0.2f}, {1.6f, 0.6f, 2.2f}, CarCabin);
        return car;
    }

    // Pack models win over the built-in cars whenever there are any. The yaw and scale from the
    // traffic settings correct the pack's models only; built-in cars are used as they are.
    const bool fromPack = !roads->carModels.empty();
    Object& model = Random::Pick(fromPack ? roads->carModels : roads->builtinCars)->Instantiate(&car);
    model.SetLocalPose({}, Euler(0, fromPack ? roads->modelYaw : 0, 0));
    if (fromPack) model.SetLocalScale(model.LocalScale() * roads->modelScale);
    // Strips whatever physics the model brings, inactive children included, before the car is
    // handed out. With a collider left on it, trains could brake for it by themselves.
    for (Collider* collider : model.GetAllInChildren<Collider>(Include::Inactive)) collider->DestroyNow();
    for (RigidBody* body : model.GetAllInChildren<RigidBody>(Include::Inactive)) body->DestroyNow();
    return car;
}

Object& EventModels::Worker(Object& parent, Vec3 position) {
    Object& worker = parent.AddChild("Worker", position);
    Part(worker, Primitive::Capsule, std::nullopt, {0, 0.9f, 0}, {0.48f, 0.55f, 0.36f}, Vest);
    for (const Vec3 leg : {Vec3(-0.12f, 0.35f, 0), Vec3(0.12f, 0.35f, 0)})
        Part(worker, Primitive::Cube, std::nullopt, leg, {0.16f, 0.7f, 0.18f}, Overalls);
    Part(worker, Primitive::Sphere, std::nullopt, {0, 1.6f, 0}, Vec3(0.26f), Skin);
    Part(worker, Primitive::Sphere, std::nullopt, {0, 1.7f, 0}, {0.3f, 0.16f, 0.3f}, Helmet);
    return worker;
}

Object& EventModels::SpeedSign(Object& parent, Vec3 position, const std::string& text) {
    Object& sign = parent.AddChild("Sign", position);
    // A cylinder stands along y. The quarter turn about x lays that axis along the line, so the
    // round face looks at the train. The red disc, the white disc and the text then follow 3 cm
    // apart toward -z, which puts the text in front.
    const Quat facingTheTrain = Euler(90, 0, 0);
    Part(sign, Primitive::Cylinder, std::nullopt, {0, 1.1f, 0}, {0.07f, 1.1f, 0.07f}, Steel);
    Part(sign, Primitive::Cylinder, facingTheTrain, {0, 2.4f, -0.05f}, {0.8f, 0.02f, 0.8f}, SignRed);
    Part(sign, Primitive::Cylinder, facingTheTrain, {0, 2.4f, -0.08f}, {0.62f, 0.02f, 0.62f}, Color::White);

    const std::shared_ptr<Font>& font = UiKit::DefaultFont();
    const TextMeshFormat format{.font = font ? font->WorldGlyphs() : nullptr,
                                .fontSize = SignFontSize,
                                .characterSize = SignCharacterSize,
                                .anchor = {0.5f, 0.5f},
                                .bold = true};
    sign.AddChild("Text", {0, 2.4f, -0.11f}).Add<TextMesh>(text, format).color = Color::Black;
    return sign;
}

// The last crown is the last mesh to be made, so finding it means that the ones before it are
// there too. Further calls return at once.
void EventModels::EnsureTreeMeshes() {
    if (logMesh && rootLogMesh && crownMeshes.back()) return;
    LowPolyMesh log, rootLog;
    DrawLog(log);
    logMesh = log.ToMesh("Log");
    DrawLog(rootLog);
    DrawRoots(rootLog);
    rootLogMesh = rootLog.ToMesh("Log with root");

    // One generator runs through all crowns in turn. Another seed, another order or one extra draw
    // in `DrawCrown` would change the shape of everything drawn after it.
    RandomGenerator random(CrownSeed);
    for (int i = 0; i < CrownParts; ++i) {
        LowPolyMesh crown;
        DrawCrown(crown, i, random);
        crownMeshes[i] = crown.ToMesh("Crown " + std::to_string(i));
    }
}

Object& EventModels::Log(Object& parent, int index) {
    EnsureTreeMeshes();
    return LowPolyPalette::Spawn(parent, "Log " + std::to_string(index), index == 0 ? rootLogMesh : logMesh, true)
        .Owner();
}

// The index must lie within 0 to `CrownParts` - 1; `at` throws for anything else.
Object& EventModels::Crown(Object& parent, int index) {
    EnsureTreeMeshes();
    return LowPolyPalette::Spawn(parent, "Crown " + std::to_string(index), crownMeshes.at(index), true).Owner();
}

}  // namespace Railway::Game
