#include "game/world/WorldLife.h"

#include "engine/render/ParticleSystem.h"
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
constexpr std::array FlockCount{2, 2, 3};

ParticleSystem& MakeSmoke(Object& parent, std::shared_ptr<Material> material) {
    const ParticleSettings settings{
        .worldSpace = true,
        .maxParticles = 40,
        .rate = 3.5f,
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
    Object& chimney = parent.AddChild("Chimney smoke", {}, Euler(-90, 0, 0));
    chimney.SetActive(false);
    auto& smoke = chimney.Add<ParticleSystem>(settings, std::move(material));
    smoke.shadows = ShadowCasting::Off;
    return smoke;
}

}  // namespace

void WorldLife::OnStart() {
    if (!smokeMaterial) smokeMaterial = RuntimeMaterials::SoftParticles();
    for (Ref<ParticleSystem>& emitter : smoke) emitter = MakeSmoke(Owner(), smokeMaterial);
}

const ProfilerMarker ProfMarker("Railway.WorldLife");

void WorldLife::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    const std::optional<Vec3> camera = ActiveCamera::TryGetPosition();
    if (!camera) return;
    const int time = TimeOfDay::Current();

    smokeTimer -= Time::Delta();
    if (smokeTimer <= 0) {
        smokeTimer = SmokeInterval;
        PlaceSmoke(*camera, time != TimeOfDay::Day && !GraphicsOptions::Minimal());
    }
    lifeTimer -= Time::Delta();
    if (lifeTimer <= 0) {
        lifeTimer = LifeInterval;
        PlaceDucks(*camera, time != TimeOfDay::Night);
        PlaceFlocks(*camera, time != TimeOfDay::Night);
    }
    for (Duck& duck : ducks) duck.Animate();
    for (Flock& flock : flocks) flock.Animate();
}

std::vector<Vec3> WorldLife::NearestChimneys(Vec3 camera, size_t count) const {
    const auto distance = [camera](Vec3 chimney) { return LengthSquared(OnMap(chimney - camera)); };
    std::vector<Vec3> nearest(std::min(count, smoke.size()));
    nearest.erase(std::ranges::partial_sort_copy(chimneys, nearest, {}, distance, distance).out, nearest.end());
    std::erase_if(nearest, [&](Vec3 chimney) { return distance(chimney) > Square(smokeRadius); });
    return nearest;
}

void WorldLife::PlaceSmoke(Vec3 camera, bool on) {
    // A chimney that is still among the nearest keeps its emitter, and with it the plume that has built up.
    std::vector<Vec3> unlit = NearestChimneys(camera, on ? ByQuality(smokeCount) : 0);
    for (ParticleSystem* emitter : smoke) {
        Object& object = emitter->Owner();
        if (!object.IsActiveSelf()) continue;
        if (std::erase_if(unlit, [&](Vec3 chimney) { return Distance(chimney, object.Position()) <= 1; })) continue;
        emitter->Stop();
        emitter->Clear();
        object.SetActive(false);
    }
    for (ParticleSystem* emitter : smoke) {
        Object& object = emitter->Owner();
        if (unlit.empty() || object.IsActiveSelf()) continue;
        object.SetPosition(unlit.back());
        object.SetActive(true);
        emitter->Play();
        unlit.pop_back();
    }
}

void WorldLife::PlaceDucks(Vec3 camera, bool on) {
    const auto distance = [camera](Vec4 pond) { return Length(OnMap(Vec3(pond) - camera)); };
    const auto pond = std::ranges::min_element(ponds, {}, distance);
    const bool inSight = on && pond != ponds.end() && distance(*pond) < PondRange;
    const int count = inSight ? Clamp(RoundToInt(pond->w / RadiusPerDuck), FewestDucks, MostDucks) : 0;

    while (std::ssize(ducks) < count) ducks.emplace_back(Owner());
    for (int i = 0; i < std::ssize(ducks); ++i)
        i < count ? ducks[i].Seat(static_cast<int>(pond - ponds.begin()), *pond) : ducks[i].Hide();
}

void WorldLife::PlaceFlocks(Vec3 camera, bool on) {
    const int count = on && !fields.empty() ? ByQuality(FlockCount) : 0;
    while (std::ssize(flocks) < count) flocks.emplace_back(Owner());
    for (int i = 0; i < std::ssize(flocks); ++i) i < count ? flocks[i].Place(fields, camera) : flocks[i].Hide();
}

}  // namespace Railway::Game
