/*
 * Sets the volumes of three looping sounds, and places a dog's barks, by the camera's distance
 * from listed points. Every 0.4 real seconds Measure() turns the distances into target volumes;
 * each frame Blend() moves the loops toward them, which hides the coarse steps. Barks run on a
 * timer of their own in game time and use the village that Measure() last found.
 */
#include "game/audio/AmbientSounds.h"

#include "engine/base/Random.h"
#include "game/audio/AmbientClips.h"
#include "game/audio/PlayerVolume.h"
#include "game/audio/SoundSources.h"
#include "game/core/ActiveCamera.h"
#include "game/world/TimeOfDay.h"

namespace Railway::Game {
namespace {

constexpr float MeasureInterval = 0.4f;  ///< real seconds
constexpr float BlendRate = 0.6f;        ///< volume a real second
constexpr int LoopPriority = 120;
constexpr float ForestAtNight = 0.2f, CityAtNight = 0.55f;  ///< shares of the day's volume
constexpr float WaterDistanceScale = 1.6f;                  ///< water does not carry as far

constexpr float ShortestBarkGap = 25, LongestBarkGap = 60;  ///< game seconds
constexpr float BarkRange = 220;                            ///< metres from the village
constexpr float DogScatter = 40;                            ///< metres about the village's point
constexpr float DogNear = 12, DogFar = 260;                 ///< metres
constexpr float LoudestBark = 0.25f;

}  // namespace

float AmbientSounds::Sfx() {
    return PlayerVolume::Ambient();
}

AmbientSounds::Place AmbientSounds::Nearest(std::span<const Vec3> points, Vec3 from) {
    // An empty list gives 9999 m and the listener's own position; so does a list whose points all
    // lie farther than that.
    Place nearest{Nowhere, from};
    for (const Vec3& point : points)
        if (const float distance = Distance(OnMap(point), OnMap(from)); distance < nearest.distance)
            nearest = {distance, point};
    return nearest;
}

float AmbientSounds::Fade(float distance) const {
    // With the defaults, 95 m is a quarter of the way from 40 to 260 and gives about 0.84; 150 m
    // gives 0.5.
    return SmoothStep(1, 0, InverseLerp(near, far, distance));
}

void AmbientSounds::OnStart() {
    srcForest = MakeLoop("Forest", forestClip ? forestClip : AmbientClips::Forest());
    srcCity = MakeLoop("City", cityClip ? cityClip : AmbientClips::City());
    srcWater = MakeLoop("Water", waterClip ? waterClip : AmbientClips::Water());

    srcDog = AddSilentSource(Owner(), "Dog", false);
    srcDog->spatial = true;
    srcDog->minDistance = DogNear;
    srcDog->maxDistance = DogFar;
}

Ref<AudioSource> AmbientSounds::MakeLoop(std::string name, SharedClip clip) const {
    AudioSource& source = AddSilentSource(Owner(), std::move(name), true);
    source.priority = LoopPriority;
    source.SetClip(std::move(clip));
    return source;
}

void AmbientSounds::OnUpdate() {
    const std::optional<Vec3> listener = ActiveCamera::TryGetPosition();
    // Without a camera the timers stand still and the loops keep their volumes.
    if (!listener) return;

    // Starts at zero, so the first update with a camera measures before it blends.
    if ((timer -= Time::RealDelta()) <= 0) {
        timer = MeasureInterval;
        Measure(*listener);
    }
    const float step = BlendRate * Time::RealDelta();
    Blend(*srcForest, tForest, step);
    Blend(*srcCity, tCity, step);
    Blend(*srcWater, tWater, step);

    if ((dogTimer -= Time::Delta()) <= 0) {
        // Restarts even with no village in range, so coming near one does not set off a bark that
        // was long due.
        dogTimer = Random::Range(ShortestBarkGap, LongestBarkGap);
        if (villageDist < BarkRange && srcDog) Bark();
    }
}

void AmbientSounds::Measure(Vec3 listener) {
    const float volume = Sfx();
    const bool night = TimeOfDay::Current() == TimeOfDay::Night;
    tForest = (night ? ForestAtNight : 1) * volume * forestVolume * Fade(Nearest(forest, listener).distance);
    tCity = (night ? CityAtNight : 1) * volume * cityVolume * Fade(Nearest(city, listener).distance);
    // Scaling the distance by 1.6 makes water silent from 260 / 1.6 = 162.5 m and full within 25
    // m.
    tWater = volume * waterVolume * Fade(WaterDistanceScale * Nearest(water, listener).distance);
    const Place dogs = Nearest(village, listener);
    villageDist = dogs.distance;
    nearestVillage = dogs.point;
}

void AmbientSounds::Blend(AudioSource& source, float target, float maxStep) {
    if (!source.Clip()) return;
    source.volume = MoveTowards(source.volume, target, maxStep);
    if (source.volume > Inaudible && !source.IsPlaying()) source.Play();
    // Asks for the target too, so that a loop turning up again from near silence is not paused.
    if (source.volume <= Inaudible && target <= Inaudible && source.IsPlaying()) source.Pause();
}

void AmbientSounds::Bark() {
    const float x = Random::Range(-DogScatter, DogScatter);
    const float z = Random::Range(-DogScatter, DogScatter);
    // The offsets span a square, so a dog may be up to 57 m from the point.
    srcDog->Owner().SetPosition(nearestVillage + Vec3(x, 1, z));
    srcDog->pitch = Random::Range(0.85f, 1.25f);
    srcDog->PlayOneShot(barkClip ? barkClip : AmbientClips::Bark(), Sfx() * std::min(dogVolume, LoudestBark));
}

}  // namespace Railway::Game
