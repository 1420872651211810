/*
 * Runs a visit to photo mode around one flag, `active`: Enter swaps the game's camera, keys and
 * canvases for its own, OnUpdate steers the visit, and Exit undoes the swap. What Enter turns off
 * goes through SwitchOff into the list `disabled`, from which Exit turns it on again. A picture is
 * taken by a coroutine that hides the overlay, waits for the end of the frame, captures, saves and
 * then raises PhotoTaken.
 */
#include "game/photo/PhotoMode.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/system/Clock.h"
#include "engine/system/Device.h"
#include "game/core/Analytics.h"
#include "game/core/GamePause.h"
#include "game/core/RailwayGame.h"
#include "game/core/TextEntry.h"
#include "game/core/Unlocks.h"
#include "game/localisation/Loc.h"
#include "game/photo/FlightControls.h"
#include "game/photo/FreeCamera.h"
#include "game/photo/PhotoFrame.h"
#include "game/photo/PhotoGrading.h"
#include "game/photo/PhotoOverlay.h"
#include "game/photo/PhotoSaver.h"
#include "game/photo/PhotoTasksWindow.h"
#include "game/stations/BoardingCamera.h"
#include "game/trains/DerailService.h"
#include "game/trains/KeyboardTrainInput.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainCameraController.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/hud/CleanView.h"
#include "game/ui/hud/MiniMap.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/world/TimeOfDay.h"

namespace Railway::Game {
namespace {

constexpr float LongestStep = 0.1f;  ///< seconds; a hitch must not throw the camera
constexpr float ResultSeconds = 3;
constexpr const char* FailedKey = "photo.save_failed";

const StartupHook resetHook(StartupHook::Reset, [] { PhotoMode::PhotoTaken.Clear(); });

// While text is being entered, a typed O or Space must not act as a command.
bool Commanded(Key key) {
    return Input::Pressed(key) && !TextEntry::Active();
}

bool SaveToGallery(const Image& picture, int quality) {
    const std::optional<std::string> jpg = picture.EncodeJpeg(quality);
    return jpg && PhotoSaver::Save(*jpg, "Dovrana_" + FormatDate(Clock::LocalNow(), "yyyyMMdd_HHmmss"));
}

}  // namespace

PhotoMode::PhotoMode() = default;
PhotoMode::~PhotoMode() = default;

// Enter does not repeat these tests and checks only that no visit is running, so Toggle and the O
// key ask here first.
bool PhotoMode::CanEnter() {
    return Instance && !Instance->active && RailwayGame::IsReady() && PlayerLoco() && Unlocks::Open(Feature::Photo) &&
           !GamePause::IsPaused() && !DerailService::PlayerDerailed() && !MiniMap::IsFullOpen() &&
           RailwayUI::IsDrivingScreen();
}

void PhotoMode::Toggle() {
    if (Active())
        Instance->Exit();
    else if (CanEnter())
        Instance->Enter();
}

LocomotiveController* PhotoMode::PlayerLoco() {
    return TrainSpawner::DeployedLocomotive();
}

bool PhotoMode::Touch() {
    // The hub says the driving controls are touch ones on every device, a desktop too; the free camera takes a
    // mouse as a mouse there, not as a finger, so the hint of fingers would name controls that never answer.
    if (!FlightControls::ByTouch()) return false;
    const TrainInputHub* hub = Scene::Find<TrainInputHub>();
    return hub ? hub->TouchControlsActive() : Device::IsMobile();
}

void PhotoMode::OnWake() {
    // A second PhotoMode removes itself and leaves Instance alone; for the same reason OnDestroy
    // clears Instance only if it is the one held there.
    if (Instance) return Destroy();
    Instance = this;
}

void PhotoMode::OnDestroy() {
    // Without this, a mode destroyed in the middle of a visit would leave the game paused and its
    // canvases off. Outside a visit the call does nothing.
    Exit();
    if (Instance == this) Instance = nullptr;
}

void PhotoMode::Enter() {
    if (active) return;
    if (CleanView::Active()) CleanView::Instance->Exit();
    if (BoardingCamera::Active()) BoardingCamera::Instance->Release();
    Camera* source = Camera::OnScreen();
    if (!source) source = Camera::Main();
    // Nothing has been paused or switched off by this point, so giving up here leaves nothing to
    // restore.
    if (!source) return;

    active = true;
    timeOfDayAtStart = TimeOfDay::Current();
    freeCamera = std::make_unique<FreeCamera>(*source);
    SwitchOff(*source);
    TakeOverControls();
    if (!grading) grading = std::make_unique<PhotoGrading>(Owner());
    grading->GradingEnter(freeCamera->Lens());
    ShowOverlay();
    Analytics::Event("photo_mode", {{"action", "enter"}});
}

void PhotoMode::TakeOverControls() {
    GamePause::Set(this, true);
    for (KeyboardTrainInput* keys : Scene::FindAll<KeyboardTrainInput>()) SwitchOff(*keys);
    TrainCameraController::Suspend(this, true);
}

void PhotoMode::ShowOverlay() {
    // The sweep must come before the overlay is created and shown, or it would switch off the
    // overlay's own canvas as well.
    for (Canvas* canvas : Scene::FindAll<Canvas>()) SwitchOff(*canvas);
    if (!overlay) overlay = PhotoOverlay::Create(*this, *grading);
    overlay->Show();
}

void PhotoMode::SwitchOff(Component& component) {
    // What was already off is not recorded, so that Exit does not switch on something that was off
    // before the visit.
    if (!component.IsEnabled()) return;
    component.SetEnabled(false);
    disabled.emplace_back(component);
}

void PhotoMode::Exit() {
    if (!active) return;
    active = false;
    // A capture still under way has to stop before the free camera is destroyed, because its
    // coroutine reads the lens.
    capture.Stop();
    grading->GradingExit();
    freeCamera.reset();
    // The list is emptied as it is taken, ready for the next visit, and the test of each reference
    // passes over what was destroyed in the meantime.
    for (const Ref<Component>& component : std::exchange(disabled, {}))
        if (component) component->SetEnabled(true);
    TrainCameraController::Suspend(this, false);
    if (overlay) overlay->Hide();
    if (TimeOfDay::Current() != timeOfDayAtStart) TimeOfDay::Set(timeOfDayAtStart);
    GamePause::Set(this, false);
}

void PhotoMode::OnUpdate() {
    if (!active) {
        if (Commanded(Key::O) && CanEnter()) Enter();
        return;
    }
    // The visit ends by itself when the train is gone; the flight below needs the locomotive's
    // position.
    if (!PlayerLoco() || !RailwayGame::IsReady()) return Exit();

    GamePause::Enforce();
    // Real time is used because the game is paused. A hitch of 2 s counts as 0.1 s.
    const float dt = std::min(Time::RealDelta(), LongestStep);
    // This runs ahead of the early returns, so the flash and the message go on fading during a
    // capture and behind the tasks window.
    overlay->Advance(dt);
    if (capture.IsRunning()) return;
    if (PhotoTasksWindow::IsOpen()) {
        // The return below keeps the same press of Escape from also ending the visit.
        if (Commanded(Key::Escape)) PhotoTasksWindow::Close();
        return;
    }
    if (Commanded(Key::Escape) || Commanded(Key::O)) return Exit();
    if (Commanded(Key::Space) || Commanded(Key::Enter)) return Capture();

    Flight flight = freeCamera->controls.Read();
    // The held buttons add to what the controls gave, so they must come between Read and Fly.
    overlay->AddHeldButtons(flight, dt);
    freeCamera->Fly(flight, dt, PlayerLoco()->Owner().Position());
}

void PhotoMode::Capture() {
    if (active && !capture.IsRunning()) capture = StartRoutine(CaptureRoutine());
}

Routine PhotoMode::CaptureRoutine() {
    // The overlay is hidden before the wait so that the frame is drawn without it, and comes back
    // as soon as the pixels are read, even if the capture failed. A failed capture ends with the
    // message alone: no shot is reported and PhotoTaken is not raised.
    overlay->SetDrawn(false);
    co_await EndOfFrame();
    std::optional<Image> screen = Graphics::Capture();
    overlay->SetDrawn(true);
    overlay->Flash();
    if (!screen) {
        Toast(Loc::T(FailedKey), ResultSeconds);
        co_return;
    }

    const bool saved = SaveToGallery(PhotoFrame::Cut(std::move(*screen)), jpgQuality);
    // The result is shown before the event is raised, so that a listener's AddToast puts its line
    // below the result instead of being replaced by it.
    Toast(Loc::T(saved ? PhotoSaver::SavedKey : FailedKey), ResultSeconds);
    Analytics::Event("photo_mode", {{"action", "shot"}});
    Camera& camera = freeCamera->Lens();
    PhotoTaken.Raise(
        {camera.Owner().Position(), camera.Owner().Forward(), camera.fieldOfView, TimeOfDay::Current(), camera});
}

void PhotoMode::Toast(const std::string& text, float seconds) {
    if (overlay) overlay->Toast(text, seconds);
}

void PhotoMode::AddToast(const std::string& line) {
    if (overlay) overlay->AddToast(line);
}

}  // namespace Railway::Game
