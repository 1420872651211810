#pragma once

#include "game/audio/SharedClip.h"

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
};

}  // namespace Railway::Game
