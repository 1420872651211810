#pragma once

#include "game/audio/SharedClip.h"

#include <array>

namespace Railway::Game {

/// The general sounds of the interface and of trains. Each is synthesised once and is the same on every run.
struct ProceduralSounds {
    // Played once
    static SharedClip Click();
    static SharedClip Coin();
    static SharedClip LevelUp();
    static SharedClip Clack();  ///< a wheel on a rail joint
    static SharedClip Couple();
    static SharedClip Crash();

    // Loops
    static SharedClip DieselEngine();
    static SharedClip ElectricEngine();
    static SharedClip BrakeSqueal();
    static SharedClip Horn();
    static SharedClip SpeedBeep();  ///< two short beeps in one second
    static SharedClip Rain();
    static SharedClip RollRumble();
    static SharedClip RollHiss();

    // The ED4M electric train
    static constexpr int Ed4mZones = 3;  ///< of its timbre: series, series-parallel and high speed
    using Ed4mLevels = std::array<float, 12>;

    static constexpr std::array<float, Ed4mZones> Ed4mBase{100, 220, 480};  ///< Hz: the fundamental of each zone
    /// dB of the harmonic orders 1 to 12 of each zone.
    static constexpr std::array<Ed4mLevels, Ed4mZones> Ed4mProfile{{
        {9, 18, 19, 16, 15, 12, 11, 8, 6, 7, 5, 5},
        {18.5f, 14.5f, 12.5f, 10, 8.5f, 11, 9.5f, 8.5f, 6.5f, 6, 5.5f, 5.5f},
        {20, 11.7f, 11.6f, 10.4f, 8.8f, 6.7f, 5.4f, 5, 4.5f, 4.5f, 4.5f, 4.5f},
    }};
    static constexpr std::array<float, Ed4mZones> Ed4mHalfOrders{0, 0.12f, 0.3f};  ///< level of the orders 0.5 to 2.5

    static SharedClip Contactor();  ///< one clack of its contactors
    /// The whine of its motors and gears, and their metallic overtones: two-second loops, one for each zone, pitched at
    /// its `Ed4mBase`. The zone is clamped to 0..2.
    static SharedClip Ed4mMotor(int zone);
    static SharedClip Ed4mMetal(int zone);
    /// A zone's profile as amplitudes above the noise, the largest being 1.
    static Ed4mLevels Ed4mAmps(int zone);
};

}  // namespace Railway::Game
