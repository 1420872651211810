/*
 * Adjusts the render scale to the measured frame rate. OnUpdate passes each permitted frame to
 * Measure, which averages a window and hands the rate to Decide, and that picks between Drop,
 * UndoDrop and Raise. These share one cooldown, which runs only in measured time. While the scale
 * is held by the player or a benchmark, it is set to full.
 */
#include "game/graphics/AutoResolution.h"

#include "engine/system/Device.h"
#include "game/core/Analytics.h"
#include "game/core/GamePause.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/GraphicsMaster.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/graphics/WorldDiagnostics.h"
#include "game/localisation/Loc.h"
#include "game/photo/PhotoMode.h"
#include "game/trains/TrainInteraction.h"

namespace Railway::Game {
namespace {

const StartupHook bootHook(StartupHook::AfterLoad, &AutoResolution::Boot);

// The margin absorbs the rounding error of repeated float steps, so a scale that is a hair above
// the lowest counts as being there.
constexpr float Floor = GraphicsOptions::LowestAutoScale + 0.001f;
constexpr float LeastGain = 1.04f;  ///< in frame rate, for a step down to have helped
constexpr int FailuresToGiveUp = 2, WindowsToRaise = 5;
// Seconds
constexpr float LongestFrame = 0.5f;
constexpr float DropCooldown = 6, RaiseCooldown = 20, FailureCooldown = 30;

/// The player has chosen the scale, or is looking at what the settings cost.
bool HeldAtFull() {
    // The game instance is used unchecked, so callers must test IsReady first, as both do.
    const SettingsState& settings = RailwayGame::Instance->State().settings;
    return GraphicsMaster::IsOpen() || WorldDiagnostics::Benchmarking() || settings.gfxScale > 0 ||
           settings.gfxAutoRes == 0;
}

void Nudge(float step) {
    GraphicsOptions::SetAutoScale(GraphicsOptions::AutoScale() + step);
}

void Report(const char* action, float fps) {
    Analytics::Event("auto_res", {{"action", action},
                                  {"scale", Round(GraphicsOptions::RenderScaleNow() * 100) / 100},
                                  {"fps", RoundToInt(fps)},
                                  {"device", Device::Facts.model}});
}

void MigrateTier() {
    if (!GraphicsOptions::MigrateDeviceTier(RailwayGame::Instance->State().settings)) return;
    RailwayGame::Instance->RequestSave();
    if (auto* line = Scene::Find<TrainInteraction>()) line->Show(Loc::T("gfx.tier_migrated"));
}

}  // namespace

void AutoResolution::Boot() {
    if (!instance) instance = &Object::Create("Auto resolution").Add<AutoResolution>();
}

void AutoResolution::OnWake() {
    RailwayGame::Ready.Add(this, [] { MigrateTier(); });
}

bool AutoResolution::Allowed() const {
    return RailwayGame::IsReady() && focused && !GamePause::IsPaused() && !PhotoMode::Active() && !HeldAtFull();
}

void AutoResolution::OnUpdate() {
    if (Allowed()) return Measure(Time::RealDelta());
    if (RailwayGame::IsReady() && HeldAtFull()) GraphicsOptions::SetAutoScale(1);
    // A broken window is thrown away, so frames from before and after a pause are not averaged
    // together.
    time = 0;
    frames = 0;
}

void AutoResolution::Measure(float dt) {
    // A single long hitch would distort the average, so such a frame counts neither as a frame nor
    // as time.
    if (stopped || dt <= 0 || dt > LongestFrame) return;
    ++frames;
    time += dt;
    cooldown -= dt;
    if (time >= Window) Decide(std::exchange(frames, 0) / std::exchange(time, 0), GraphicsOptions::TargetFps());
}

void AutoResolution::Decide(float fps, float target) {
    const bool low = fps < LowRatio * target;
    // At a target of 60, below 51 is low. After a drop made at 40, the next window must reach 41.6
    // to count as a gain. The exchange stands first so that the mark is cleared whatever the other
    // tests say.
    const bool dropFailed = std::exchange(checkDrop, false) && fps < LeastGain * fpsBeforeDrop && low;
    if (dropFailed)
        UndoDrop(fps);
    else if (!low)
        Raise(fps >= GoodRatio * target);
    else
        Drop(fps);
}

void AutoResolution::Drop(float fps) {
    goodWindows = 0;
    if (GraphicsOptions::AutoScale() <= Floor) {
        if (!std::exchange(floorReported, true)) Report("floor", fps);
    } else if (cooldown <= 0) {
        fpsBeforeDrop = fps;
        checkDrop = true;
        // This outlasts one window, so the drop is judged before another can follow.
        cooldown = DropCooldown;
        Nudge(-Step);
    }
}

void AutoResolution::UndoDrop(float fps) {
    cooldown = FailureCooldown;
    // The count is not reset by a drop that helped, so the two failures need not be consecutive.
    if (++failed < FailuresToGiveUp) return Nudge(Step);
    stopped = true;
    GraphicsOptions::SetAutoScale(1);
    Report("cpu_bound", fps);
}

void AutoResolution::Raise(bool fastEnough) {
    goodWindows = fastEnough && GraphicsOptions::AutoScale() < 1 ? goodWindows + 1 : 0;
    // Good windows keep adding up during a cooldown, so the raise can follow in the first good
    // window after it ends.
    if (goodWindows < WindowsToRaise || cooldown > 0) return;
    goodWindows = 0;
    cooldown = RaiseCooldown;
    Nudge(RaiseStep);
}

}  // namespace Railway::Game
