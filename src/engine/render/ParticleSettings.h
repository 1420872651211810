#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"

namespace Engine {

/// Each particle draws its own value between the two; one value serves for both.
template <class T> struct Between {
    T from{};
    T to{};

    Between(T only = {}) : from(only), to(only) {}
    Between(T first, T second) : from(first), to(second) {}
};

/// Colours at times from 0 to 1, blended in between. White when it has none.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;  ///< in order of time

    Color Evaluate(float time) const;
};

enum class EmitterShape {
    Cone,        ///< from a disc of `radius`, along +z, spreading by up to `coneAngle`
    Box,         ///< from within `boxSize`, along +z
    Sphere,      ///< from within `radius`, outward
    Hemisphere,  ///< the sphere's upper half
};

struct ParticleBurst {
    float time = 0;  ///< seconds into the cycle
    int count = 0;
};

struct ParticleSettings {
    float duration = 5;  ///< seconds in a cycle of emission
    bool looping = true;
    bool worldSpace = false;  ///< particles stay behind when the emitter moves
    bool realTime = false;    ///< goes on while the game is paused
    int maxParticles = 1000;

    float rate = 0;          ///< particles a second
    Curve rateOverDuration;  ///< multiplies the rate, over 0..1; none is 1
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 1;
    float coneAngle = 25;  ///< degrees from the axis
    Vec3 boxSize{1};

    Between<float> lifetime = 5;  ///< seconds
    Between<float> speed = 5;     ///< m/s
    Between<float> size = 1;      ///< metres across
    Between<float> rotation = 0;  ///< degrees
    Between<Color> color = Color::White;

    float gravity = 0;            ///< share of the earth's
    Vec3 force;                   ///< m/s², along the world's axes
    float speedLimit = Infinity;  ///< m/s
    float dampen = 0;             ///< the share of the speed above the limit that is lost in a thirtieth of a second
    Curve sizeOverLife;           ///< multiplies the size, over 0..1; none is 1
    Gradient colorOverLife;

    /// Draws each along its motion, `lengthScale` × size + `velocityScale` × speed long, with v along its length.
    bool stretched = false;
    float velocityScale = 0;
    float lengthScale = 2;
};

}  // namespace Engine
