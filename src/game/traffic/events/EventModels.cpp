#include "game/traffic/events/EventModels.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Prefab.h"
#include "game/track/LowPolyMesh.h"
#include "game/track/LowPolyPalette.h"
#include "game/traffic/RoadTraffic.h"

#include <map>

namespace Railway::Game {

namespace {

constexpr Color Coats[] = {{0.42f, 0.26f, 0.15f}, {0.12f, 0.1f, 0.09f}, {0.62f, 0.42f, 0.25f}, {0.85f, 0.83f, 0.78f}};
constexpr Color DarkMarking{0.15f, 0.12f, 0.1f}, LightMarking{0.9f, 0.88f, 0.84f};
constexpr Color Muzzle{0.85f, 0.6f, 0.58f}, Horn{0.9f, 0.88f, 0.8f}, Soot{0.12f, 0.1f, 0.09f};

constexpr Color Vest{1, 0.45f, 0.08f}, Overalls{0.15f, 0.18f, 0.25f}, Skin{0.9f, 0.72f, 0.6f};
constexpr Color Helmet{1, 0.85f, 0.1f}, Reflective{0.95f, 0.95f, 0.92f};
constexpr Color ConeOrange{1, 0.4f, 0.05f}, Steel{0.55f, 0.56f, 0.58f}, Rust{0.35f, 0.3f, 0.28f};
constexpr Color SignRed{0.85f, 0.1f, 0.1f}, SignYellow{1, 0.82f, 0.1f}, Creosote{0.32f, 0.22f, 0.14f};
constexpr Vec3 SignFace{0, 2.4f, -0.11f};

constexpr Color Bark{0.33f, 0.24f, 0.17f}, CutWood{0.86f, 0.72f, 0.5f}, Earth{0.36f, 0.27f, 0.18f};
constexpr Color Leaves[] = {{0.22f, 0.42f, 0.16f}, {0.3f, 0.5f, 0.2f}, {0.18f, 0.34f, 0.14f}};
constexpr int CrownSeed = 4242;

std::map<std::pair<std::string, int>, std::shared_ptr<Mesh>> meshes;

const StartupHook resetHook(StartupHook::Reset, [] { meshes.clear(); });

/// `draw` runs the first time that this variant of the name is shown.
template <class Draw> Object& Show(Object& parent, const std::string& name, Draw draw, int variant = 0) {
    std::shared_ptr<Mesh>& mesh = meshes[{name, variant}];
    if (!mesh) {
        LowPolyMesh builder(LowPolyMesh::Paint::Vertices);
        draw(builder);
        mesh = builder.ToMesh(name);
    }
    return LowPolyPalette::Spawn(parent, name, mesh, true).Owner();
}

void DrawCowHead(LowPolyMesh& mesh, Color coat, Color marking) {
    mesh.Box({0, 1.24f, 0.92f}, {0.4f, 0.5f, 0.5f}, coat, Euler(-20, 0, 0));
    mesh.xf = Compose({0, 1.38f, 1.25f}, Euler(25, 0, 0));
    mesh.Box({}, {0.42f, 0.42f, 0.5f}, marking);
    mesh.Box({0, -0.05f, 0.33f}, {0.34f, 0.28f, 0.18f}, Muzzle);
    for (const float side : {-1.f, 1.f}) {
        mesh.Box({0.3f * side, 0.08f, -0.17f}, {0.22f, 0.13f, 0.05f}, coat, Euler(0, 0, -15 * side));
        mesh.Box({0.205f * side, 0.09f, 0.1f}, {0.03f, 0.07f, 0.07f}, Soot);
        mesh.Taper({0.14f * side, 0.18f, -0.15f}, {0.32f * side, 0.42f, -0.1f}, 0.05f, 0.01f, Horn, 5);
    }
    mesh.xf = Mat4(1);
}

void DrawCow(LowPolyMesh& mesh, Color coat) {
    const bool pale = 0.299f * coat.r + 0.587f * coat.g + 0.114f * coat.b > 0.5f;
    const Color marking = pale ? DarkMarking : LightMarking;
    mesh.Box({0, 1.05f, 0}, {0.75f, 0.72f, 1.8f}, coat);
    mesh.Box({0, 1.42f, 0}, {0.5f, 0.08f, 1.7f}, coat);
    mesh.Box({0, 0.66f, 0.05f}, {0.6f, 0.12f, 1}, coat);
    mesh.Box({0.2f, 1.16f, -0.3f}, {0.38f, 0.53f, 0.62f}, marking);
    mesh.Box({-0.2f, 1.1f, 0.3f}, {0.38f, 0.64f, 0.5f}, marking);
    mesh.Box({0.3f, 0.88f, 0.5f}, {0.18f, 0.3f, 0.34f}, marking);
    mesh.Box({-0.3f, 1, -0.58f}, {0.18f, 0.34f, 0.3f}, marking);
    mesh.Blob({0, 0.62f, -0.45f}, {0.22f, 0.2f, 0.24f}, Muzzle);
    for (const float x : {-0.26f, 0.26f}) {
        for (const float z : {-0.7f, 0.65f}) {
            mesh.Taper({x, 0.1f, z}, {x, 0.8f, z}, 0.075f, 0.13f, coat, 6, false);
            mesh.Box({x, 0.04f, z + 0.01f}, {0.16f, 0.14f, 0.19f}, Soot);
        }
    }
    mesh.Cylinder({0, 1.36f, -0.9f}, {0, 0.75f, -1.02f}, 0.03f, coat, 4);
    mesh.Blob({0, 0.68f, -1.03f}, {0.07f, 0.15f, 0.07f}, Soot);
    DrawCowHead(mesh, coat, marking);
}

void DrawBoxCar(LowPolyMesh& mesh) {
    mesh.Box({0, 0.65f, 0}, {1.8f, 0.7f, 4.2f}, {0.7f, 0.12f, 0.1f});
    mesh.Box({0, 1.25f, -0.2f}, {1.6f, 0.6f, 2.2f}, {0.2f, 0.25f, 0.3f});
}

/// With a shovel in the right hand.
void DrawWorker(LowPolyMesh& mesh) {
    mesh.Box({0, 1.12f, 0}, {0.48f, 0.66f, 0.3f}, Vest);
    for (const float y : {0.95f, 1.15f}) mesh.Box({0, y, 0}, {0.5f, 0.06f, 0.32f}, Reflective);
    for (const float side : {-1.f, 1.f}) {
        mesh.Box({0.12f * side, 0.44f, 0}, {0.18f, 0.72f, 0.2f}, Overalls);
        mesh.Box({0.12f * side, 0.02f, 0.04f}, {0.19f, 0.16f, 0.3f}, Soot);
        mesh.Cylinder({0.29f * side, 1.4f, 0}, {0.35f * side, 0.94f, 0.12f}, 0.07f, Vest.Shaded(0.85f), 5);
        mesh.Box({0.36f * side, 0.89f, 0.14f}, Vec3(0.11f), Skin);
    }
    mesh.Box({0, 1.58f, 0}, {0.22f, 0.26f, 0.23f}, Skin);
    mesh.Taper({0, 1.69f, 0}, {0, 1.82f, 0}, 0.17f, 0.1f, Helmet);
    mesh.Cylinder({0, 1.67f, 0.03f}, {0, 1.7f, 0.03f}, 0.21f, Helmet);
    mesh.Cylinder({0.36f, 1.3f, 0.12f}, {0.42f, 0.25f, 0.2f}, 0.025f, CutWood, 4);
    mesh.Box({0.42f, 0.14f, 0.2f}, {0.22f, 0.3f, 0.03f}, Steel);
}

void DrawCone(LowPolyMesh& mesh) {
    mesh.Box({0, 0, 0}, {0.62f, 0.16f, 0.62f}, Soot);
    mesh.Taper({0, 0.08f, 0}, {0, 0.54f, 0}, 0.26f, 0.16f, ConeOrange, 8, false);
    mesh.Taper({0, 0.54f, 0}, {0, 0.77f, 0}, 0.16f, 0.11f, Reflective, 8, false);
    mesh.Taper({0, 0.77f, 0}, {0, 1.05f, 0}, 0.11f, 0.045f, ConeOrange);
}

void DrawPost(LowPolyMesh& mesh, float height) {
    mesh.Cylinder({0, -0.5f, 0}, {0, height, 0}, 0.04f, Steel, 6);
}

void DrawSpeedSign(LowPolyMesh& mesh) {
    DrawPost(mesh, SignFace.y);
    mesh.Cylinder({0, SignFace.y, -0.04f}, {0, SignFace.y, -0.07f}, 0.48f, SignRed, 16);
    mesh.Cylinder({0, SignFace.y, -0.07f}, {0, SignFace.y, -0.09f}, 0.37f, Color::White, 16);
}

void DrawWarningBoard(LowPolyMesh& mesh) {
    constexpr float Height = 2;
    const Quat onItsCorner = Euler(0, 0, 45);
    DrawPost(mesh, Height);
    mesh.Box({0, Height, -0.05f}, {0.9f, 0.9f, 0.03f}, Soot, onItsCorner);
    mesh.Box({0, Height, -0.07f}, {0.8f, 0.8f, 0.03f}, SignYellow, onItsCorner);
    mesh.Box({0, Height + 0.1f, -0.09f}, {0.11f, 0.4f, 0.03f}, Soot);
    mesh.Box({0, Height - 0.23f, -0.09f}, {0.11f, 0.11f, 0.03f}, Soot);
}

void DrawSleeperPile(LowPolyMesh& mesh) {
    for (int layer = 0; layer < 4; ++layer) {
        const int half = 7 - layer;
        for (int i = -half; i <= half; ++i)
            mesh.Box({0.3f + 0.05f * static_cast<float>(i % 2), 0.1f + 0.21f * static_cast<float>(layer),
                      0.4f * static_cast<float>(i)},
                     {2.6f, 0.2f, 0.32f}, Creosote.Shaded((i + layer) % 2 ? 1 : 1.3f), {}, false);
    }
}

void DrawRailStack(LowPolyMesh& mesh) {
    for (const float z : {-4.5f, 0.f, 4.5f}) mesh.Box({0, -0.15f, z}, {1, 0.4f, 0.25f}, Creosote);
    for (const float x : {-0.3f, -0.1f, 0.1f, 0.3f}) mesh.Box({x, 0.13f, x}, {0.12f, 0.16f, 12}, Rust);
}

void DrawLog(LowPolyMesh& mesh, bool withRoots) {
    mesh.Cylinder({-1, 0, 0}, {1, 0, 0}, 0.32f, Bark, 9, false);
    for (const float end : {-1.f, 1.f}) mesh.Cylinder({0.98f * end, 0, 0}, {1.02f * end, 0, 0}, 0.31f, CutWood, 9);
    if (!withRoots) return;
    mesh.Taper({0.4f, 0, 0}, {1, 0, 0}, 0.32f, 0.55f, Bark, 9, false);
    mesh.Cylinder({1, 0, 0}, {1.35f, 0, 0}, 1.15f, Earth, 10);
    for (float angle = 20; angle < 360; angle += 60) {
        const Quat turn = AngleAxis(angle, Axis::Right);
        mesh.Box(Vec3(1.4f, 0, 0) + turn * Vec3(0, 0.9f, 0), {0.12f, 0.8f, 0.12f}, Earth.Shaded(0.8f),
                 turn * AngleAxis(25, Axis::Forward));
    }
}

void DrawCrown(LowPolyMesh& mesh, int index) {
    RandomGenerator random(CrownSeed + index);
    mesh.Cylinder({1.2f, 0, 0}, {-1.2f, 0.1f, 0}, 0.22f - 0.04f * static_cast<float>(index), Bark, 7);
    for (const float side : {1.f, -1.f, 1.f}) {
        const Vec3 fork{random.Range(-1.f, 1.f), 0, 0};
        const Vec3 twig{-random.Range(0.6f, 1.2f), random.Range(0.3f, 0.9f), side * random.Range(0.8f, 1.6f)};
        mesh.Cylinder(fork, fork + twig, 0.08f, Bark, 5);
    }
    // A low tier of foliage on the ground, and a thinner one above it that shows from afar.
    for (int clump = 0; clump < 7; ++clump) {
        const float tier = clump < 4 ? 0 : 1;
        const Vec3 center{random.Range(-1.2f, 1.2f), random.Range(0.3f, 0.9f) + tier,
                          random.Range(-1.4f, 1.4f) / (1 + tier)};
        const Vec3 radii{random.Range(0.9f, 1.4f), random.Range(0.6f, 0.9f), random.Range(0.9f, 1.4f)};
        mesh.Blob(center, radii, Leaves[(index + clump) % std::size(Leaves)]);
    }
}

}  // namespace

Object& EventModels::Cow(Object& parent) {
    const int coat = Random::Range(0, static_cast<int>(std::size(Coats)));
    const auto draw = [&](LowPolyMesh& mesh) { DrawCow(mesh, Coats[coat]); };
    return Show(parent, "Cow", draw, coat);
}

Object& EventModels::Car(Object& parent) {
    const auto* roads = Scene::Find<RoadTraffic>();
    if (!roads || (roads->carModels.empty() && roads->builtinCars.empty()))
        return Show(parent, "Stuck car", DrawBoxCar);

    const bool fromPack = !roads->carModels.empty();
    Object& car = parent.AddChild("Stuck car");
    Object& model = Random::Pick(fromPack ? roads->carModels : roads->builtinCars)->Instantiate(&car);
    model.SetLocalPose({}, Euler(0, fromPack ? roads->modelYaw : 0, 0));
    if (fromPack) model.SetLocalScale(model.LocalScale() * roads->modelScale);
    for (Collider* collider : model.GetAllInChildren<Collider>(Include::Inactive)) collider->DestroyNow();
    for (RigidBody* body : model.GetAllInChildren<RigidBody>(Include::Inactive)) body->DestroyNow();
    return car;
}

Object& EventModels::Worker(Object& parent) {
    return Show(parent, "Worker", DrawWorker);
}

Object& EventModels::Cone(Object& parent) {
    return Show(parent, "Cone", DrawCone);
}

Object& EventModels::SpeedSign(Object& parent, const std::string& text) {
    Object& sign = Show(parent, "Sign", DrawSpeedSign);
    sign.AddChild("Text", SignFace)
        .Add<TextMesh>(text, TextMeshFormat{.font = {}, .characterSize = 0.07f, .bold = true})
        .color = Color::Black;
    return sign;
}

Object& EventModels::WarningBoard(Object& parent) {
    return Show(parent, "Warning", DrawWarningBoard);
}

Object& EventModels::SleeperPile(Object& parent) {
    return Show(parent, "Sleepers", DrawSleeperPile);
}

Object& EventModels::RailStack(Object& parent) {
    return Show(parent, "Rails", DrawRailStack);
}

Object& EventModels::Log(Object& parent, int index) {
    return Show(parent, "Log " + std::to_string(index), [&](LowPolyMesh& mesh) { DrawLog(mesh, index == 0); });
}

Object& EventModels::Crown(Object& parent, int index) {
    return Show(parent, "Crown " + std::to_string(index), [&](LowPolyMesh& mesh) { DrawCrown(mesh, index); });
}

}  // namespace Railway::Game
