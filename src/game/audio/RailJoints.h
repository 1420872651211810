#pragma once

#include "game/audio/SharedClip.h"
#include "game/audio/voices/LocoSoundBase.h"

#include <array>
#include <optional>

namespace Railway {
class RailVehicle;
class TrainConsist;
}  // namespace Railway

namespace Railway::Game {

/// The beat of wheels over rail joints.
///
/// When the game has hits among its resources, every axle of the train strikes every joint, heard from where its bogie
/// is. Without them one built-in pair of clacks stands for the whole train.
class RailJoints {
public:
    static constexpr int MostHits = 12;  ///< of each kind; the resources are numbered from 0
    static constexpr std::string_view ExteriorHits = "RailwaySounds/rail_hit_";
    static constexpr std::string_view InteriorHits = "RailwaySounds/rail_hit_in_";

    /// The train in this frame.
    struct Motion {
        RailVehicle* locomotive;  ///< may be none
        float speed;              ///< m/s, never negative
        float speed01;            ///< share of the top speed
        float volume, pitch;      ///< factors on every hit
        bool fromCab;
    };

    float railLength = 25;     ///< metres
    float axleSpacing = 2.6f;  ///< metres, within a bogie
    float clackMinKmh = 4;     ///< silent below

    SharedClip railClack;  ///< none: the built-in one
    float clackVolume = 0.55f;

    bool recordedClacks = true;  ///< use the resources' hits, when there are any
    float exteriorClackVolume = 0.75f;
    float interiorClackVolume = 0.4f;
    float clackNearDistance = 10;  ///< metres; a hit is at full strength within, and falls as 1 / distance beyond
    float clackHearDistance = 80;  ///< metres; silent beyond
    float clackStereo = 0.6f;      ///< 0 is centred

    /// The built-in pair plays on `oneShots`.
    void Init(SourceFactory makeSource, AudioSource& oneShots);
    /// For another train.
    void Reset();
    void Tick(const Motion& motion);

private:
    struct Axle {
        Ref<RailVehicle> vehicle;
        bool front;    ///< in the bogie that is nearer to the consist's end A
        float offset;  ///< metres behind the middle of the first vehicle
        int count;     ///< the last joint that it passed
    };
    struct Heard {
        float level = 0, pan = 0;
    };

    void LoadHits();
    void TickPair(const Motion& motion);
    void Clack(const Motion& motion, float strength);

    void RecordedClacks(const Motion& motion);
    void BuildAxles(const TrainConsist& consist);
    int JointAt(float offset) const { return FloorToInt((travelled - offset) / railLength); }
    Heard HearOutside(const Axle& axle) const;
    void Strike(const Axle& axle, const Motion& motion);

    SourceFactory factory;
    Ref<AudioSource> oneShotSrc;
    float distance = 0;                   ///< metres since the last pair
    std::optional<double> secondClackAt;  ///< game time

    bool hitsLoaded = false;
    std::vector<SharedClip> hitsOut, hitsIn;
    std::vector<Axle> axles;
    int axleVehicles = -1;  ///< how many vehicles `axles` was built for
    double travelled = 0;   ///< metres, whichever way
    std::array<Ref<AudioSource>, 8> hitPool;
    std::size_t hitNext = 0;
};

}  // namespace Railway::Game
