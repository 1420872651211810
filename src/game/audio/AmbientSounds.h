#pragma once

#include "game/Prelude.h"
#include "game/audio/SharedClip.h"

#include <span>
#include <vector>

namespace Engine {
class AudioSource;
}

namespace Railway::Game {

/// Gives places their sound: birds near woods, traffic near towns, water near rivers and lakes, and now and then a dog
/// in a village. Each loop is as loud as the camera is near to the nearest point of its kind.
///
/// The map places one and fills its lists. Points about 100 m apart cover an area evenly; their height is ignored.
class AmbientSounds final : public Component {
public:
    static constexpr float Nowhere = 9999;  ///< metres to a kind of place that the map does not have

    struct Place {
        float distance = Nowhere;  ///< metres, over the ground
        Vec3 point;
    };

    std::vector<Vec3> forest, city, village, water;  ///< world positions

    float forestVolume = 0.32f;
    float cityVolume = 0.28f;
    float waterVolume = 0.3f;
    float dogVolume = 0.22f;  ///< counts up to 0.25
    float near = 40;          ///< metres; full volume within
    float far = 260;          ///< metres; silent beyond

    SharedClip forestClip, cityClip, waterClip, barkClip;  ///< none: the built-in one

    /// The player's effects times the ambience slider; 1 until the game is ready.
    static float Sfx();
    static Place Nearest(std::span<const Vec3> points, Vec3 from);
    /// The share of its volume that a place has at that distance.
    float Fade(float distance) const;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<AudioSource> MakeLoop(std::string name, SharedClip clip) const;
    void Measure(Vec3 listener);
    static void Blend(AudioSource& source, float target, float maxStep);
    void Bark();

    Ref<AudioSource> srcForest, srcCity, srcWater, srcDog;
    float tForest = 0, tCity = 0, tWater = 0;  ///< the volumes that the loops move toward
    float timer = 0;                           ///< real seconds until the distances are measured again
    float dogTimer = 15;                       ///< game seconds until a dog may bark
    Vec3 nearestVillage;
    float villageDist = Nowhere;  ///< metres
};

}  // namespace Railway::Game
