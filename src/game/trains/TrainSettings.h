#pragma once

#include <cstdint>

namespace Railway {

inline constexpr float KmhPerMetrePerSecond = 3.6f;

constexpr float ToKmh(float metresPerSecond) {
    return metresPerSecond * KmhPerMetrePerSecond;
}
constexpr float FromKmh(float kmh) {
    return kmh / KmhPerMetrePerSecond;
}

/// What a designer tunes of the train simulation. `TrainManager` carries these.
struct TrainSettings {
    float couplingDistance = 1;       ///< metres; the widest gap that can be coupled across
    float couplingMaxSpeedKmh = 6;    ///< the highest closing speed at which vehicles couple
    bool autoCoupleOnContact = true;  ///< a soft touch couples
    float uncoupleMaxSpeedKmh = 0;    ///< 0 allows uncoupling at any speed
    float recoupleCooldown = 4;       ///< seconds after uncoupling or rerailing in which nothing couples by itself

    bool simulateGrades = true;
    float idleBrakeDeceleration = 0.15f;  ///< m/s²; the hand brake of a consist without a locomotive
    float airDragPerVehicle = 8;          ///< N per (m/s)²

    bool autoStop = true;            ///< brake for dead ends, blocked switches, obstacles and red signals
    float stopMargin = 3;            ///< metres kept before those
    bool autoBrakeForTrains = true;  ///< slow to coupling speed before other vehicles

    bool detectObstacles = true;
    std::uint32_t obstacleMask = ~0u;  ///< the layers that count as obstacles
    float obstacleProbeRadius = 1.3f;  ///< metres
    float obstacleProbeHeight = 1.5f;  ///< metres from the rail to the probe's centre
    float obstacleProbeDistance = 80;  ///< metres

    float derailMinSpeedKmh = 7;       ///< a slower collision is only a push
    float derailKickRefMass = 25'000;  ///< kg; heavier vehicles are thrown less far
    float derailMassMultiplier = 2;    ///< factor on the mass of wrecks and the strength of their couplings
};

}  // namespace Railway
