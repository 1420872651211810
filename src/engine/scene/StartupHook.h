#pragma once

namespace Engine {

/// A function that runs at the start of every scene. Define one beside the class that it serves:
///
///     const StartupHook resetHook(StartupHook::Reset, &Weather::ResetStatics);
class StartupHook {
public:
    enum Phase {
        Reset,       ///< clears static state; it also runs when the scene ends, so that nothing outlives it
        BeforeLoad,  ///< before the scene's objects are made
        AfterLoad,   ///< after they have woken
    };

    /// Within a phase hooks run by rising `order`; equal ones must not depend on each other.
    StartupHook(Phase phase, void (*action)(), int order = 0);

    static void Run(Phase phase);
};

}  // namespace Engine
