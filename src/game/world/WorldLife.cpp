/*
 * Each kind of life has a pool that grows to the number wanted and is then reused, with spare
 * members hidden rather than destroyed. OnUpdate runs the placing passes on two slow timers, since
 * they search the lists of chimneys, ponds and fields, and moves the visible ducks and flocks
 * every frame. A placing pass assigns positions and fresh random orbits, and the animation that
 * follows it in the same update turns them into poses. Materials by colour and the wing mesh are
 * static and so shared by all components of this class.
 */
#include "game/world/WorldLife.h"

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Profiler.h"
#include "game/core/ActiveCamera.h"
#include "game/track/RuntimeMaterials.h"
#include "game/world/ByQuality.h"
#include "game/world/Puffs.h"
#include "game/world/TimeOfDay.h"

#include <algorithm>

namespace Railway::Game {

namespace {

constexpr float SmokeInterval = 2, LifeInterval = 1.5f;  ///< seconds
constexpr float PondRange = 260;                         ///< metres from the camera
constexpr float RadiusPerDuck = 6;                       ///< metres
constexpr int FewestDucks = 3, MostDucks = 7;
constexpr float NearestField = 120, FarthestField = 650;  ///< metres from the camera between which a flock settles
// This lies beyond FarthestField on purpose: a flock that settles at 650 metres has 50 metres to
// spare before it is moved again.
constexpr float OutOfSight = 700;                         ///< metres from which it moves on
constexpr int FieldDraws = 12;
constexpr Color Plumage{0.08f, 0.08f, 0.09f};

// Height is left out, so a high camera does not push things out of range. The result is squared,
// and limits must be squared before they are compared with it.
float FlatDistanceSquared(Vec3 a, Vec3 b) {
    return LengthSquared(OnMap(a - b));
}

/// Looking along (-sin a, 0, cos a), the way round a circle that a positive speed goes.
Quat AlongCircle(float a, float speed) {
    return LookRotation(Vec3(-std::sin(a), 0, std::cos(a)) * Sign(speed));
}

}  // namespace

const ProfilerMarker ProfMarker("Railway.WorldLife");

void WorldLife::OnStart() {
    if (!smokeMaterial) smokeMaterial = RuntimeMaterials::Unlit({0.75f, 0.75f, 0.77f, 0.5f}, "Chimney smoke");
    // The pool is fixed at ten, which caps the smoking chimneys whatever smokeCount asks for.
    for (int i = 0; i < Emitters; ++i) MakeSmoke();
}

void WorldLife::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    const std::optional<Vec3> camera = ActiveCamera::TryGetPosition();
    // Without a camera there is nothing to place things around, so the timers and the animation
    // wait too.
    if (!camera) return;
    const int time = TimeOfDay::Current();

    // Both timers start at 0, so the first update with a camera places everything without a delay.
    smokeTimer -= Time::Delta();
    if (smokeTimer <= 0) {
        smokeTimer = SmokeInterval;
        PlaceSmoke(*camera, time != TimeOfDay::Day);
    }
    lifeTimer -= Time::Delta();
    if (lifeTimer <= 0) {
        lifeTimer = LifeInterval;
        PlaceDucks(*camera, time != TimeOfDay::Night);
        PlaceFlocks(*camera, time != TimeOfDay::Night);
    }
    AnimateDucks();
    AnimateFlocks();
}

// Builds one emitter for the pool. Its particles live in world space, so they drift on
// independently of the object, which is why PlaceSmoke has to clear them when it moves an emitter.
void WorldLife::MakeSmoke() {
    const ParticleSettings settings{
        .looping = true,
        .worldSpace = true,
        .maxParticles = 40,
        .rate = 3.5f,
        .shape = EmitterShape::Cone,
        .radius = 0.15f,
        .coneAngle = 8,
        .lifetime = {5, 8},
        .speed = {0.5f, 0.9f},
        .size = {0.8f, 1.5f},
        .color = Color{0.72f, 0.72f, 0.74f, 0.45f},
        .force = {0.15f, 0.05f, 0.08f},
        .sizeOverLife = Curve::Linear(0, 0.6f, 1, 3.2f),
        .colorOverLife = PuffFade(0.15f),
    };
    Object& chimney = Owner().AddChild("Chimney smoke", {}, Euler(-90, 0, 0));  // its cone points up
    auto& emitter = chimney.Add<ParticleSystem>(settings, smokeMaterial);
    emitter.shadows = ShadowCasting::Off;
    emitter.receiveShadows = false;
    // It stays hidden until PlaceSmoke gives it a chimney.
    chimney.SetActive(false);
    smoke.push_back(emitter);
}

void WorldLife::PlaceSmoke(Vec3 camera, bool on) {
    // Zero leaves the list below empty, and the last loop then switches off whatever still smokes.
    const int n = on && !chimneys.empty() && !GraphicsOptions::Minimal() ? ByQuality(smokeCount) : 0;
    const auto distance = [camera](Vec3 chimney) { return FlatDistanceSquared(chimney, camera); };

    // The first in range fill the list; after that each one in range takes the place of the farthest when nearer.
    std::vector<Vec3> chosen;
    for (const Vec3 chimney : chimneys) {
        if (n <= 0 || distance(chimney) > Square(smokeRadius)) continue;
        if (std::ssize(chosen) < n) {
            chosen.push_back(chimney);
            continue;
        }
        // With room for two and chimneys at 300, 200 and 100 metres, the third replaces the one at
        // 300, so the list ends with the two nearest whatever their order.
        const auto farthest = std::ranges::max_element(chosen, {}, distance);
        if (distance(chimney) < distance(*farthest)) *farthest = chimney;
    }

    for (int i = 0; i < std::ssize(smoke); ++i) {
        ParticleSystem& emitter = *smoke[i];
        Object& object = emitter.Owner();
        if (i < std::ssize(chosen)) {
            // An emitter that keeps its chimney is left alone and its plume goes on unbroken. One
            // that moves is cleared first, or its old smoke would hang over the chimney it left.
            if (Distance(object.Position(), chosen[i]) > 1) {
                emitter.Clear();
                object.SetPosition(chosen[i]);
            }
            // Play is called only for an emitter that is hidden or has stopped, so a running one
            // is not restarted at each pass.
            if (!object.IsActiveSelf() || !emitter.IsEmitting()) {
                object.SetActive(true);
                emitter.Play();
            }
        } else if (object.IsActiveSelf()) {
            emitter.Stop();
            emitter.Clear();
            object.SetActive(false);
        }
    }
}

void WorldLife::Part(Object& parent, std::string name, Primitive shape, Vec3 position, Vec3 scale, Color color) {
    MeshRenderer& part = Primitives::Create(shape, std::move(name), &parent, Lit(color));
    part.shadows = ShadowCasting::Off;
    part.Owner().SetLocalPosition(position);
    part.Owner().SetLocalScale(scale);
}

const std::shared_ptr<Material>& WorldLife::Lit(Color color) {
    // The lookup adds an empty entry for a new colour, and the reference lets the next line fill
    // it in place. Parts of the same colour thus share one material.
    std::shared_ptr<Material>& material = mats[{color.r, color.g, color.b, color.a}];
    if (!material) material = RuntimeMaterials::Lit(color);
    return material;
}

void WorldLife::MakeDuck() {
    Object& duck = Owner().AddChild("Duck");
    Part(duck, "Body", Primitive::Sphere, {0, 0.12f, 0}, {0.32f, 0.22f, 0.5f}, {0.42f, 0.34f, 0.25f});
    Part(duck, "Head", Primitive::Sphere, {0, 0.32f, 0.2f}, {0.17f, 0.18f, 0.19f}, {0.12f, 0.36f, 0.2f});
    Part(duck, "Beak", Primitive::Cube, {0, 0.3f, 0.33f}, {0.06f, 0.04f, 0.12f}, {0.9f, 0.6f, 0.15f});
    // The pond starts at -1, so the first placing gives the duck its circle.
    ducks.push_back({.t = duck});
}

// Puts the ducks on the nearest pond within PondRange. If there is none, or it is switched off,
// the count stays 0 and the whole pool is hidden.
void WorldLife::PlaceDucks(Vec3 camera, bool on) {
    int chosen = -1;
    if (on)
        for (int i = 0; i < std::ssize(ponds); ++i) {
            const float distance = FlatDistanceSquared(Vec3(ponds[i]), camera);
            if (distance < Square(PondRange) &&
                (chosen < 0 || distance < FlatDistanceSquared(Vec3(ponds[chosen]), camera)))
                chosen = i;
        }
    int count = 0;
    if (chosen >= 0) {
        // One duck for each 6 metres of radius, from three to seven: a radius of 30 gives 5, one
        // of 12 gives 2 and is raised to 3, and one of 60 is cut to 7.
        count = std::min(RoundToInt(ponds[chosen].w / RadiusPerDuck), MostDucks);
        if (count < 4) count = FewestDucks;
    }
    while (std::ssize(ducks) < count) MakeDuck();

    for (int i = 0; i < std::ssize(ducks); ++i) {
        Duck& duck = ducks[i];
        duck.t->SetActive(i < count);
        // The first test also guards the index below: with no pond chosen the count is 0, so
        // ponds[-1] is not reached. A duck already on this pond keeps its circle and swims on.
        if (i >= count || duck.pond == chosen) continue;
        const Vec4 pond = ponds[chosen];
        duck.pond = chosen;
        duck.c = Vec3(pond);
        duck.r = pond.w * Random::Range(0.25f, 0.65f);
        duck.a = Random::Range(0.f, Tau);
        const float swim = Random::Range(0.25f, 0.6f);
        // Dividing metres a second by the radius gives radians a second, and the random sign sets
        // the way round. Below 3 metres the radius counts as 3, so small circles are not swum at a
        // dizzy rate.
        duck.speed = swim / std::max(duck.r, 3.f) * Random::Sign();
        duck.phase = Random::Range(0.f, 6.f);
    }
}

void WorldLife::AnimateDucks() {
    const float t = Time::Now();
    for (Duck& duck : ducks) {
        if (!duck.t->IsActiveSelf()) continue;
        duck.a += duck.speed * Time::Delta();
        // The distance from the middle breathes by up to 15%, which makes the path less of a
        // perfect circle. At most it is 0.65 * 1.15, about 0.75 of the pond's radius, so the duck
        // stays on the water.
        const float d = duck.r * (1 + 0.15f * std::sin(0.13f * t + duck.phase));
        const Vec3 at = duck.c + Vec3(d * std::cos(duck.a), 0.02f * std::sin(2 * t + duck.phase), d * std::sin(duck.a));
        duck.t->SetPose(at, AlongCircle(duck.a, duck.speed));
    }
}

const std::shared_ptr<Mesh>& WorldLife::WingMesh() {
    if (!wingMesh) {
        MeshData wing;
        wing.positions = {{0, 0, 0.12f}, {0.5f, 0, -0.05f}, {0, 0, -0.15f}};
        wing.SubMesh() = {0, 1, 2, 0, 2, 1};  // a triangle that shows from both sides
        wing.RecalculateNormals();
        wingMesh = Mesh::Create("Wing", std::move(wing));
    }
    return wingMesh;
}

void WorldLife::MakeFlock() {
    Flock& flock = flocks.emplace_back();
    flock.root = Owner().AddChild("Bird flock");
    std::shared_ptr<Material>& wingMaterial = mats[{0, 0, 0, 1}];
    if (!wingMaterial) wingMaterial = RuntimeMaterials::Lit(Plumage);

    for (int count = Random::Range(10, 18); count > 0; --count) {
        Bird& bird = flock.birds.emplace_back();
        bird.t = flock.root->AddChild("Bird");
        bird.phase = Random::Range(0.f, 6.f);
        const float x = Random::Range(-9.f, 9.f), y = Random::Range(-2.5f, 2.5f), z = Random::Range(-9.f, 9.f);
        bird.offset = {x, y, z};
        Part(*bird.t, "Body", Primitive::Sphere, {}, {0.12f, 0.1f, 0.32f}, Plumage);
        for (const bool left : {true, false}) {
            Object& wing = bird.t->AddChild(left ? "L" : "R");
            // Both wings use the same mesh, which reaches out along positive x; the scale of -1
            // mirrors it for the left side.
            wing.SetLocalScale({left ? -1.f : 1.f, 1, 1});
            auto& renderer = wing.Add<MeshRenderer>(WingMesh(), wingMaterial);
            renderer.shadows = ShadowCasting::Off;
            (left ? bird.wl : bird.wr) = wing;
        }
    }
}

// Keeps two or three flocks by graphics quality, or none when switched off or without fields. A
// flock holds its field until the camera is more than OutOfSight away, and only then are new
// fields drawn.
void WorldLife::PlaceFlocks(Vec3 camera, bool on) {
    const int count = on && !fields.empty() ? (GraphicsOptions::Quality() > 1 ? 3 : 2) : 0;
    while (std::ssize(flocks) < count) MakeFlock();

    for (int i = 0; i < std::ssize(flocks); ++i) {
        Flock& flock = flocks[i];
        if (i >= count) {
            flock.root->SetActive(false);
            continue;
        }
        flock.root->SetActive(true);
        if (flock.field >= 0 && FlatDistanceSquared(flock.c, camera) <= Square(OutOfSight)) continue;

        int winner = -1;
        // Random draws rather than a full search let flocks settle on different fields, while
        // keeping the nearest draw favours those close by. Fields nearer than 120 metres are
        // passed over, so birds do not appear right over the camera.
        for (int draw = 0; draw < FieldDraws; ++draw) {
            const int field = Random::Range(0, static_cast<int>(fields.size()));
            const float distance = FlatDistanceSquared(fields[field], camera);
            if (distance >= Square(NearestField) &&
                (winner < 0 || distance < FlatDistanceSquared(fields[winner], camera)))
                winner = field;
        }
        // The old field and circle are kept when no draw fits, so the flock shows up there again
        // if the camera comes back before another field is found.
        if (winner < 0 || FlatDistanceSquared(fields[winner], camera) > Square(FarthestField)) {
            flock.root->SetActive(false);  // until a later pass finds a field
            continue;
        }
        flock.field = winner;
        flock.c = fields[winner];
        flock.r = Random::Range(35.f, 75.f);
        flock.h = Random::Range(22.f, 40.f);
        flock.a = Random::Range(0.f, Tau);
        const float pace = Random::Range(9.f, 13.f);
        // At 10 metres a second on a radius of 50 this is 0.2 radians a second, a lap of about 31
        // seconds.
        flock.speed = pace / flock.r * Random::Sign();
    }
}

void WorldLife::AnimateFlocks() {
    const float t = Time::Now();
    for (Flock& flock : flocks) {
        if (!flock.root->IsActiveSelf()) continue;
        flock.a += flock.speed * Time::Delta();
        // One heading serves the whole flock, so the birds face the same way.
        const Quat heading = AlongCircle(flock.a, flock.speed);
        const Vec3 centre{flock.c.x + flock.r * std::cos(flock.a), flock.c.y + flock.h + 4 * std::sin(0.3f * t),
                          flock.c.z + flock.r * std::sin(flock.a)};
        for (const Bird& bird : flock.birds) {
            const float phi = bird.phase;
            // The wander is added to the bird's fixed offset and stays within 1.5 metres along
            // each axis, so the flock shifts about without breaking up.
            const Vec3 place = bird.offset + Vec3(1.5f * std::sin(0.7f * t + phi), 0.75f * std::sin(1.1f * t + 2 * phi),
                                                  1.5f * std::cos(0.5f * t + phi));
            // Turning the place by the heading makes the formation swing round the bend as one
            // body.
            bird.t->SetPose(centre + heading * place, heading);
            const float w = 35 * std::sin(11 * t + phi);
            // The left wing is mirrored, so opposite angles bring both tips to the same height and
            // the wings beat together, up to 35 degrees either way.
            bird.wl->SetLocalRotation(AngleAxis(w, Axis::Forward));
            bird.wr->SetLocalRotation(AngleAxis(-w, Axis::Forward));
        }
    }
}

}  // namespace Railway::Game
