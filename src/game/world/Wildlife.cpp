/*
 * Ducks and birds are built here from simple shapes and moved along an Orbit, which holds the
 * centre, radius, angle and signed speed of a level circle. Seat and Place decide where a figure
 * belongs and start a new orbit only when it has to move; Animate then advances the orbit and adds
 * small sine waves, with a random phase so that neighbours do not move in step. Animate does
 * nothing while the figure is hidden. The bird meshes are shared by the flocks.
 */
#include "game/world/Wildlife.h"

#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/track/LowPolyMesh.h"
#include "game/track/LowPolyPalette.h"
#include "game/track/RuntimeMaterials.h"

namespace Railway::Game {

namespace {

constexpr float NearestField = 120, FarthestField = 650;  ///< metres from the camera between which a flock settles
constexpr float OutOfSight = 700;                         ///< metres from which it moves on
constexpr int FieldDraws = 12;
constexpr Color Plumage{0.08f, 0.08f, 0.09f};

std::shared_ptr<Mesh> birdMesh, wingMesh;

// Once the reset has dropped the meshes, the next Flock to be built makes them again.
const StartupHook resetHook(StartupHook::Reset, [] { birdMesh = wingMesh = nullptr; });

void EnsureBirdMeshes() {
    // Testing one mesh is enough, because both are made together and dropped together.
    if (birdMesh) return;
    LowPolyMesh body, wing;
    body.Blob({}, {0.06f, 0.05f, 0.16f}, Plumage);
    birdMesh = body.ToMesh("Bird");
    // One triangle for each side, so the wing can be seen from above and from below.
    for (const Vec3 side : {Axis::Up, Axis::Down})
        wing.Face({{0, 0, 0.12f}, {0.5f, 0, -0.05f}, {0, 0, -0.15f}}, side, Plumage);
    wingMesh = wing.ToMesh("Wing");
}

void AddPart(Object& parent, const char* name, Primitive shape, Vec3 position, Vec3 scale, Color color) {
    MeshRenderer& part = Primitives::Create(shape, name, &parent, RuntimeMaterials::LitBase());
    part.SetColor(color);
    part.shadows = ShadowCasting::Off;
    part.Owner().SetLocalPosition(position);
    part.Owner().SetLocalScale(scale);
}

}  // namespace

Orbit Orbit::Begin(Vec3 center, float radius, float angularSpeed) {
    return {center, radius, Random::Range(0.f, Tau), angularSpeed * Random::Sign()};
}

Duck::Duck(Object& parent) : figure(parent.AddChild("Duck")) {
    AddPart(*figure, "Body", Primitive::Sphere, {0, 0.12f, 0}, {0.32f, 0.22f, 0.5f}, {0.42f, 0.34f, 0.25f});
    AddPart(*figure, "Head", Primitive::Sphere, {0, 0.32f, 0.2f}, {0.17f, 0.18f, 0.19f}, {0.12f, 0.36f, 0.2f});
    AddPart(*figure, "Beak", Primitive::Cube, {0, 0.3f, 0.33f}, {0.06f, 0.04f, 0.12f}, {0.9f, 0.6f, 0.15f});
}

void Duck::Seat(int index, Vec4 shape) {
    figure->SetActive(true);
    // The exchange stores the new pond and compares the old one in one step. A new duck has pond
    // -1, so its first seat on a real pond gives it an orbit.
    if (std::exchange(pond, index) == index) return;
    const float radius = shape.w * Random::Range(0.25f, 0.65f);
    // Metres a second divided by the radius give radians a second: 0.5 on a circle of 10 metres is
    // 0.05. The floor of 3 metres keeps a duck on a tiny circle from spinning.
    orbit = Orbit::Begin(Vec3(shape), radius, Random::Range(0.25f, 0.6f) / std::max(radius, 3.f));
    phase = Random::Range(0.f, 6.f);
}

void Duck::Animate() {
    if (!figure->IsActiveSelf()) return;
    const float t = Time::Now();
    orbit.Advance();
    // The drift widens the circle by at most 15%, so a duck reaches no farther than 0.65 * 1.15,
    // about 0.75 of the pond's radius.
    const float drift = 1 + 0.15f * std::sin(0.13f * t + phase), bob = 0.02f * std::sin(2 * t + phase);
    figure->SetPose(orbit.center + orbit.Outward() * (orbit.radius * drift) + Axis::Up * bob, orbit.Heading());
}

Flock::Flock(Object& parent) : root(parent.AddChild("Bird flock")) {
    EnsureBirdMeshes();
    for (int count = Random::Range(10, 18); count > 0; --count) {
        Object& figure = LowPolyPalette::Spawn(*root, "Bird", birdMesh).Owner();
        birds.push_back({.figure = figure,
                         .leftWing = LowPolyPalette::Spawn(figure, "L", wingMesh).Owner(),
                         .rightWing = LowPolyPalette::Spawn(figure, "R", wingMesh).Owner(),
                         .offset = {Random::Range(-9.f, 9.f), Random::Range(-2.5f, 2.5f), Random::Range(-9.f, 9.f)},
                         .phase = Random::Range(0.f, 6.f)});
    }
}

void Flock::Place(std::span<const Vec3> fields, Vec3 camera) {
    // A field is taken up to 650 metres away but left only beyond 700, so a flock settled at the
    // edge does not move on at once. A failed choice clears hasField, and the next call tries
    // again.
    if (!hasField || Length(OnMap(orbit.center - camera)) > OutOfSight) hasField = ChooseField(fields, camera);
    root->SetActive(hasField);
}

bool Flock::ChooseField(std::span<const Vec3> fields, Vec3 camera) {
    const Vec3* chosen = nullptr;
    // Starting from the farthest distance allowed lets one comparison both keep the nearest draw
    // and reject fields out of range.
    float nearest = FarthestField;
    for (int draw = 0; draw < FieldDraws; ++draw) {
        const Vec3& field = Random::Pick(fields);
        const float distance = Length(OnMap(field - camera));
        if (distance < NearestField || distance > nearest) continue;
        nearest = distance;
        chosen = &field;
    }
    if (!chosen) return false;

    const float radius = Random::Range(35.f, 75.f), height = Random::Range(22.f, 40.f);
    orbit = Orbit::Begin(*chosen + Axis::Up * height, radius, Random::Range(9.f, 13.f) / radius);
    return true;
}

void Flock::Animate() {
    if (!root->IsActiveSelf()) return;
    const float t = Time::Now();
    orbit.Advance();
    root->SetPose(orbit.center + orbit.Outward() * orbit.radius + Axis::Up * (4 * std::sin(0.3f * t)), orbit.Heading());
    for (const Bird& bird : birds) {
        const Vec3 wander{1.5f * std::sin(0.7f * t + bird.phase), 0.75f * std::sin(1.1f * t + 2 * bird.phase),
                          1.5f * std::cos(0.5f * t + bird.phase)};
        // The offset is local to the root, so the whole formation turns with the root's heading.
        bird.figure->SetLocalPosition(bird.offset + wander);
        // The wing is flat, so the right one turned over is the left one.
        const float flap = 35 * std::sin(11 * t + bird.phase);
        // With a flap of 20 degrees the right wing stands at -20 and the left at 200, which puts
        // both tips at the same height on opposite sides.
        bird.leftWing->SetLocalRotation(AngleAxis(180 + flap, Axis::Forward));
        bird.rightWing->SetLocalRotation(AngleAxis(-flap, Axis::Forward));
    }
}

}  // namespace Railway::Game
