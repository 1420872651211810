/*
 * Opens, runs and closes the graphics screen. `Open` creates a single component on first use, and
 * `Show` then takes over the view, pauses the game and brings up the panel. Whether `takeover`
 * holds a value is what counts as open: the late update works only while it does, and `Close`
 * empties it and undoes the rest.
 */
#include "game/graphics/GraphicsMaster.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/system/Input.h"
#include "game/core/Analytics.h"
#include "game/core/GamePause.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/graphics/GraphicsPanel.h"
#include "game/photo/PhotoMode.h"
#include "game/stations/BoardingCamera.h"
#include "game/ui/hud/CleanView.h"
#include "game/ui/hud/GameHints.h"

namespace Railway::Game {
namespace {

constexpr float DepthAboveSource = 20;
constexpr float OrbitSpeed = 12;  ///< degrees a second
// Seconds
constexpr float MeterWindow = 0.5f, RescanEvery = 0.5f;

void LeaveOtherViews() {
    if (PhotoMode::Active()) PhotoMode::Toggle();
    if (CleanView::Active()) CleanView::Instance->Exit();
    if (BoardingCamera::Active()) BoardingCamera::Instance->Release();
}

/// The one that the player sees through: the main camera, else the deepest that draws in perspective to the screen.
const Camera* SourceCamera() {
    if (Camera::Main()) return Camera::Main();
    const Camera* deepest = nullptr;
    // Of cameras with equal depth the first in the list wins. Without a suitable one the result is
    // null.
    for (const Camera* camera : Camera::All())
        if (!camera->target && !camera->orthographic && (!deepest || camera->depth > deepest->depth)) deepest = camera;
    return deepest;
}

}  // namespace

void GraphicsMaster::Open(bool first) {
    if (!RailwayGame::IsReady() || IsOpen()) return;
    if (!instance) instance = &Object::Create("Graphics master").Add<GraphicsMaster>();
    instance->Show(first);
}

void GraphicsMaster::Show(bool first) {
    LeaveOtherViews();
    const Camera* source = SourceCamera();
    // Without a camera `takeover` stays empty, so the screen does not count as open and there is
    // no pause to lift.
    if (!source) return;

    takeover.emplace(*this, "Graphics master camera", source, DepthAboveSource);
    GamePause::Set(this, true);
    showcase = GraphicsShowcase::PickTarget(Owner(), source->Owner());
    angle = Random::Range(0.f, 360.f);
    // Places the camera before the first update. It needs `takeover`, `showcase` and `angle`, so
    // all three are set above.
    Orbit(0);

    GameHints::SuspendForGraphics();
    takeover->HideCanvases();
    ShowPanel();
    // Starts a fresh meter window, so that frames from an earlier opening are not counted. The
    // panel shows the previous `lastFps` until that window is full.
    frames = 0;
    fpsTimer = 0;
    Analytics::Event("graphics_master", {{"action", "open"}, {"first", first ? 1 : 0}});
}

void GraphicsMaster::ShowPanel() {
    // Built once and then only switched on and off. Its close button ends up in `Close`, like
    // Escape.
    if (!panel) panel = &GraphicsPanel::Build(Owner(), [this] { Close(); });
    panel->Owner().SetActive(true);
    panel->ShowFps(lastFps);
    panel->RefreshAll();
}

void GraphicsMaster::OnLateUpdate() {
    if (!takeover) return;
    // The game is paused here, so the orbit, the meter and the rescan all run on real time.
    Orbit(Time::RealDelta());
    MeasureFps(Time::RealDelta());
    if ((rescan -= Time::RealDelta()) <= 0) {
        rescan = RescanEvery;
        takeover->HideCanvases();  // A popup may have come up meanwhile.
    }
    // When `CloseGraphicsHelp` returns true, that press is used up and the screen stays open.
    if (Input::Pressed(Key::Escape) && !GameHints::CloseGraphicsHelp()) Close();
}

void GraphicsMaster::Orbit(float dt) {
    // At 12 degrees a second a full circle takes 30 seconds.
    angle += OrbitSpeed * dt;
    const Vec3 eye = showcase.EyeAt(angle);
    takeover->CameraObject().SetPose(eye, LookRotation(showcase.center - eye));
}

void GraphicsMaster::MeasureFps(float dt) {
    ++frames;
    fpsTimer += dt;
    if (fpsTimer < MeterWindow) return;
    // Reads both counters and resets them in one go: 30 frames in 0.5 s show as 60. The check
    // above keeps the divisor at half a second or more.
    lastFps = RoundToInt(std::exchange(frames, 0) / std::exchange(fpsTimer, 0));
    panel->ShowFps(lastFps);
}

void GraphicsMaster::Close() {
    // Also reached from `OnDestroy`, so a second call must do nothing.
    if (!takeover) return;
    takeover.reset();
    if (showcase.train) showcase.train->Destroy();
    GameHints::ResumeAfterGraphics();
    GamePause::Set(this, false);
    if (panel) panel->Owner().SetActive(false);
    // The report uses the game instance, which need not be ready when the component is destroyed.
    if (RailwayGame::IsReady()) ReportClosed();
}

void GraphicsMaster::ReportClosed() const {
    RailwayGame::Instance->State().settings.graphicsMasterSeen = true;
    RailwayGame::Instance->RequestSave();
    const std::string level = GraphicsOptions::HasCustom() ? "custom" : std::to_string(GraphicsOptions::UiLevel());
    Analytics::Event("graphics_master", {{"action", "close"},
                                         {"level", level},
                                         {"distance", RoundToInt(GraphicsOptions::SettingsDistance())},
                                         {"fps", lastFps}});
}

}  // namespace Railway::Game
