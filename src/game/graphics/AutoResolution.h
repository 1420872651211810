#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// Draws fewer pixels while the frame rate stays below its target.
///
/// It steps down quickly and up slowly. A step down that does not help shows that pixels are not the cost, so it is
/// undone, and after the second such step the controller gives up for the run.
class AutoResolution final : public Component {
public:
    static constexpr float Window = 3;                           ///< seconds over which the rate is measured
    static constexpr float LowRatio = 0.85f, GoodRatio = 0.97f;  ///< of the target
    static constexpr float Step = 0.1f, RaiseStep = 0.05f;

    static void Boot();

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnFocus(bool value) override { focused = value; }

    bool Allowed() const;
    void Measure(float dt);
    void Decide(float fps, float target);
    void Drop(float fps);
    void UndoDrop(float fps);
    void Raise(bool fastEnough);

    float time = 0;
    int frames = 0;
    float cooldown = 0;       ///< measured seconds before the next change
    bool checkDrop = false;   ///< the next window judges the last step down
    float fpsBeforeDrop = 0;  ///< the rate of the window that caused it
    int failed = 0;
    int goodWindows = 0;
    bool stopped = false, floorReported = false;
    bool focused = true;

    static inline Ref<AutoResolution> instance;
};

}  // namespace Railway::Game
