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
constexpr float OrbitSpeed = 12;     ///< degrees a second
constexpr float MeterWindow = 0.5f;  ///< seconds

void LeaveOtherViews() {
    if (PhotoMode::Active()) PhotoMode::Toggle();
    if (CleanView::Active()) CleanView::Instance->Exit();
    if (BoardingCamera::Active()) BoardingCamera::Instance->Release();
}

}  // namespace

void GraphicsMaster::Open(bool first) {
    if (!RailwayGame::IsReady() || IsOpen()) return;
    if (!instance) instance = &Object::Create("Graphics master").Add<GraphicsMaster>();
    instance->Show(first);
}

void GraphicsMaster::Show(bool first) {
    LeaveOtherViews();
    const Camera* source = Camera::Main() ? Camera::Main() : Camera::OnScreen();
    if (!source) return;

    takeover.emplace(*this, "Graphics master camera", source, DepthAboveSource);
    GamePause::Set(this, true);
    showcase = GraphicsShowcase::PickTarget(Owner(), source->Owner());
    angle = Random::Range(0.f, 360.f);
    Orbit(0);

    GameHints::SuspendForGraphics();
    takeover->HideCanvases();
    ShowPanel();
    frames = 0;
    fpsTimer = 0;
    Analytics::Event("graphics_master", {{"action", "open"}, {"first", first ? 1 : 0}});
}

void GraphicsMaster::ShowPanel() {
    if (panel && !panel->IsInPresentLanguage()) panel->Owner().DestroyNow();
    if (!panel) panel = &GraphicsPanel::Build(Owner(), [this] { Close(); });
    panel->Owner().SetActive(true);
    panel->ShowFps(lastFps);
    panel->RefreshAll();
}

void GraphicsMaster::OnLateUpdate() {
    if (!takeover) return;
    Orbit(Time::RealDelta());
    MeasureFps(Time::RealDelta());
    if (Input::Pressed(Key::Escape) && !GameHints::CloseGraphicsHelp()) Close();
}

void GraphicsMaster::Orbit(float dt) {
    angle += OrbitSpeed * dt;
    const Vec3 eye = showcase.EyeAt(angle);
    takeover->CameraObject().SetPose(eye, LookRotation(showcase.center - eye));
}

void GraphicsMaster::MeasureFps(float dt) {
    ++frames;
    fpsTimer += dt;
    if (fpsTimer < MeterWindow) return;
    lastFps = RoundToInt(std::exchange(frames, 0) / std::exchange(fpsTimer, 0));
    panel->ShowFps(lastFps);
    takeover->HideCanvases();  // A popup may have come up meanwhile.
}

void GraphicsMaster::Close() {
    if (!takeover) return;
    takeover.reset();
    if (showcase.train) showcase.train->Destroy();
    GameHints::ResumeAfterGraphics();
    GamePause::Set(this, false);
    if (panel) panel->Owner().SetActive(false);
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
