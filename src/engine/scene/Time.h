#pragma once

#include <cstdint>

namespace Engine {

/// The frame loop's two clocks, in seconds. Game time is real time multiplied by `Scale`, and stops with it; real
/// time never stops. Both stand still within a frame.
class Time {
public:
    static constexpr float FixedStep = 0.02f;
    /// A longer frame loses the rest of its game time, which bounds the fixed steps that catch up with it.
    static constexpr float LongestFrame = 1.f / 3;

    /// At 0 the fixed steps stop and the updates still run. A change takes effect with the next frame.
    static inline float Scale = 1;

    /// Game time of this frame; `FixedStep` during a fixed step.
    static float Delta() { return state.inFixedStep ? FixedStep : state.delta; }
    static float RealDelta() { return state.realDelta; }
    /// Game time since the start; during a fixed step, the time at the end of that step.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static float RealNow() { return static_cast<float>(state.realNow); }
    static double PreciseNow() { return state.inFixedStep ? state.fixedNow : state.now; }
    static double PreciseRealNow() { return state.realNow; }
    /// 0 while the scene loads, 1 in the first frame.
    static std::int64_t Frame() { return state.frame; }
    static bool InFixedStep() { return state.inFixedStep; }
    /// How far game time has run past the last fixed step, 0..1 of a step: the weight for interpolation.
    static float StepFraction() { return static_cast<float>((state.now - state.fixedNow) / FixedStep); }

private:
    friend class Scene;

    struct State {
        double now, realNow, fixedNow;
        float delta, realDelta;
        std::int64_t frame;
        bool inFixedStep;
    };
    static inline State state{};
};

}  // namespace Engine
