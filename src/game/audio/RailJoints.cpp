/*
 * Sounds the wheels of a moving train over rail joints, in one of two ways that `Tick` chooses
 * between each frame. With recorded hits, the distance travelled is turned into a joint number for
 * each axle, and a change of that number becomes a strike, placed and faded by where the camera
 * is. Without them, a counter of metres starts a pair of clacks once a rail length, the second
 * timed by the axle spacing. `Init` has to come before the first `Tick`, as both ways play on what
 * it hands over.
 */
#include "game/audio/RailJoints.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/sound/AudioSource.h"
#include "game/audio/ProceduralSounds.h"
#include "game/core/ActiveCamera.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSettings.h"

namespace Railway::Game {
namespace {

constexpr float LongestPairGap = 0.3f;  ///< seconds
constexpr float SecondClackStrength = 0.85f;
constexpr float HardestHitKmh = 100;
constexpr float QuietestHit = 0.01f;
constexpr float FadeFrom = 0.7f;  ///< share of the hearing distance
constexpr float AtTheEar = 0.1f;  ///< metres; a hit this near has no direction

// Number i may be missing: a gap is skipped and the later numbers are still tried, so the result
// holds no null clips but may be empty.
std::vector<SharedClip> LoadNumbered(std::string_view prefix) {
    std::vector<SharedClip> clips;
    for (int i = 0; i < RailJoints::MostHits; ++i)
        if (SharedClip clip = Resources::Load<AudioClip>(std::string(prefix) + std::to_string(i)))
            clips.push_back(clip);
    return clips;
}

}  // namespace

void RailJoints::Init(SourceFactory makeSource, AudioSource& oneShots) {
    factory = std::move(makeSource);
    oneShotSrc = oneShots;
}

// The -1 matches no vehicle count, so the axles are rebuilt even when the next train is as long as
// the last. `travelled` may run on, because new axles take their first joint number from it.
void RailJoints::Reset() {
    distance = 0;
    axles.clear();
    axleVehicles = -1;
}

// The exterior hits alone decide: if there are none, the built-in pair plays even when interior
// ones were found.
void RailJoints::Tick(const Motion& motion) {
    if (recordedClacks && !hitsLoaded) LoadHits();
    if (recordedClacks && !hitsOut.empty())
        RecordedClacks(motion);
    else
        TickPair(motion);
}

void RailJoints::LoadHits() {
    // Set before the outcome is known, so that a game without hits does not search its resources
    // again in each frame.
    hitsLoaded = true;
    hitsOut = LoadNumbered(ExteriorHits);
    hitsIn = LoadNumbered(InteriorHits);
    // `Strike` picks from this list in the cab and needs at least one clip there.
    if (hitsIn.empty()) hitsIn = hitsOut;
}

void RailJoints::TickPair(const Motion& motion) {
    const float dt = Time::Delta();
    // The order of the conditions matters: distance is added only at an audible speed and while
    // time runs.
    if (ToKmh(motion.speed) >= clackMinKmh && dt > 0 && (distance += motion.speed * dt) >= railLength) {
        // The remainder is kept, not zeroed, so the beat holds its average spacing: 25.4 m leaves
        // 0.4 m towards the next joint.
        distance -= railLength;
        Clack(motion, 1);
        // At 20 m/s the second clack follows after 2.6 / 20 = 0.13 s; at 5 m/s it would be 0.52 s
        // and is cut to 0.3 s. The floor of 0.5 m/s keeps the division from zero.
        secondClackAt = Time::PreciseNow() + std::min(LongestPairGap, axleSpacing / std::max(0.5f, motion.speed));
    }
    if (secondClackAt && Time::PreciseNow() >= *secondClackAt) {
        secondClackAt.reset();
        Clack(motion, SecondClackStrength);
    }
}

void RailJoints::Clack(const Motion& motion, float strength) {
    oneShotSrc->pitch = Random::Range(0.92f, 1.08f) * motion.pitch;
    oneShotSrc->PlayOneShot(railClack ? railClack : ProceduralSounds::Clack(),
                            strength * Lerp(0.35f, 1, motion.speed01) * clackVolume * motion.volume);
}

void RailJoints::RecordedClacks(const Motion& motion) {
    const std::shared_ptr<TrainConsist> consist = motion.locomotive ? motion.locomotive->Consist() : nullptr;
    if (!consist || Time::Delta() <= 0) return;
    if (consist->Count() != axleVehicles) BuildAxles(*consist);

    travelled += motion.speed * Time::Delta();
    // A creeping train counts its joints too, or they would all sound at once when it speeds up.
    const bool audible = ToKmh(motion.speed) >= clackMinKmh;
    for (Axle& axle : axles) {
        const int joint = JointAt(axle.offset);
        // The exchange has to stand first, since `&&` would skip it and leave the count stale. An
        // axle that passes several joints in one frame strikes once.
        if (std::exchange(axle.count, joint) != joint && audible && axle.vehicle) Strike(axle, motion);
    }
}

// Lays the axles out along the train, four to a vehicle, from the coupler distances. With bogies
// 17 m apart and axles 2.6 m apart, the first vehicle gets -9.8, -7.2, 7.2 and 9.8 m, negative
// being ahead of its middle. The counts start at the present joint, so building makes no sound.
void RailJoints::BuildAxles(const TrainConsist& consist) {
    axles.clear();
    axleVehicles = consist.Count();
    float centre = 0;
    const RailVehicle* previous = nullptr;
    for (const Ref<RailVehicle>& vehicle : consist.Vehicles()) {
        if (previous) centre += previous->rearCouplerDistance + vehicle->frontCouplerDistance;
        for (const float bogie : {-0.5f, 0.5f}) {
            for (const float axle : {-0.5f, 0.5f}) {
                const float offset = centre + bogie * vehicle->bogieSpacing + axle * axleSpacing;
                axles.push_back({vehicle, bogie < 0, offset, JointAt(offset)});
            }
        }
        previous = vehicle.Get();
    }
}

RailJoints::Heard RailJoints::HearOutside(const Axle& axle) const {
    const Camera* camera = ActiveCamera::Current();
    if (!camera) return {exteriorClackVolume / 2};

    const TrackCursor& bogie = axle.front ? axle.vehicle->FrontBogie() : axle.vehicle->RearBogie();
    const Vec3 position = bogie.segment ? bogie.Position() : axle.vehicle->Owner().Position();
    const Vec3 toHit = position - camera->Owner().Position();
    const float metres = Length(toHit);
    // With the default distances the fade runs from 56 to 80 m. At 68 m it is 0.5, and the level
    // is 0.75 * 0.5 * 10 / 68, about 0.055.
    const float fade = 1 - InverseLerp(FadeFrom * clackHearDistance, clackHearDistance, metres);
    return {.level = exteriorClackVolume * fade * std::min(1.f, clackNearDistance / std::max(metres, AtTheEar)),
            .pan = metres > AtTheEar ? clackStereo * Dot(toHit / metres, camera->Owner().Right()) : 0};
}

void RailJoints::Strike(const Axle& axle, const Motion& motion) {
    // Inside the cab just the locomotive's own axles are heard, centred and at a fixed level.
    if (motion.fromCab && axle.vehicle.Get() != motion.locomotive) return;
    const Heard heard = motion.fromCab ? Heard{interiorClackVolume} : HearOutside(axle);
    if (heard.level < QuietestHit) return;

    // Pitch and pan belong to the source, not to the hit, so successive hits take the eight
    // sources in turn. A source is made when its turn first comes.
    Ref<AudioSource>& source = hitPool[hitNext];
    if (!source) source = factory("RailHit " + std::to_string(hitNext), false);
    hitNext = (hitNext + 1) % hitPool.size();

    source->pitch = Random::Range(0.94f, 1.06f) * motion.pitch;
    source->pan = heard.pan;
    const SharedClip& clip = Random::Pick(motion.fromCab ? hitsIn : hitsOut);
    const float strength = Lerp(0.4f, 1, ToKmh(motion.speed) / HardestHitKmh) * Random::Range(0.85f, 1.f);
    source->PlayOneShot(clip, strength * heard.level * motion.volume);
}

}  // namespace Railway::Game
