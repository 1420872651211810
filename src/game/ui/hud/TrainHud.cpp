/*
 * Refreshes the driving interface on each update from the state of the TrainInteraction and the
 * TrainInputHub. OnWake fetches those two and builds the canvas, and from then on OnUpdate asks
 * whether the player drives and whether touch is in use, and passes the answers to one method per
 * part. Data flows back to the hub in one place, the held state of the two pedals. With
 * ExternalHud set, the parts are hidden and the pedals left alone, but the message line goes on
 * working.
 */
#include "game/ui/hud/TrainHud.h"

#include "game/core/GamePause.h"
#include "game/localisation/Loc.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSettings.h"
#include "game/ui/hud/CleanView.h"
#include "game/ui/hud/HudText.h"
#include "game/ui/kit/HoldButton.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway {
namespace {

using namespace HudText;
using Game::Widgets::Sized;
using Game::Widgets::Tinted;

// ExternalHud belongs to no instance, so the life cycle of a component does not reset it; this
// hook does.
const StartupHook resetHook(StartupHook::Reset, &TrainHud::ResetStatics);

constexpr float StandingKmh = 0.5f;
constexpr float LowFuel = 0.15f;

constexpr const char* Alarm = "ff5050";
constexpr const char* Warning = "ffcc33";
constexpr const char* Normal = "ffffff";

// The sign of the speed only picks the word: -30 km/h reads as 30 and backward. Up to 0.5 km/h
// either way the word is left out, so a standing train claims no direction.
std::string SpeedLine(const LocomotiveController& loco) {
    const float kmh = ToKmh(loco.CabSpeed());
    const std::string speed = Sized(40, Bold(Loc::T("hud.speed", Whole(std::abs(kmh)))));
    if (std::abs(kmh) <= StandingKmh) return speed;
    return speed + "   " + Loc::T(kmh > 0 ? "hud.moving_forward" : "hud.moving_backward");
}

std::string FuelLine(const LocomotiveController& loco) {
    if (!loco.UsesFuel()) return Loc::T("hud.electric");
    const std::string fuel = Loc::T("hud.fuel", Whole(loco.fuel), Whole(loco.fuelCapacity));
    // An empty tank is tested first, since it would also pass as low. A tank at 14% gets the
    // warning colour, one at exactly 15% the normal one.
    if (loco.fuel <= 0) return Tinted(Alarm, fuel + Loc::T("hud.fuel_empty"));
    return Tinted(loco.FuelFraction() < LowFuel ? Warning : Normal, fuel);
}

std::string ConditionLine(const LocomotiveController& loco) {
    const std::string condition = Loc::T("hud.condition", Whole(loco.Condition()));
    // Broken comes before critical, so a locomotive that counts as both gets the alarm.
    if (loco.IsBroken()) return Tinted(Alarm, condition + Loc::T("hud.broken"));
    if (loco.IsCritical()) return Tinted(Warning, condition + Loc::T("hud.critical"));
    return Tinted(Normal, condition);
}

/// Empty when the brake holds for something that the look-ahead does not name, such as a red signal.
std::string AutoBrakeReason(const TrainConsist& consist) {
    // The first match wins, so an obstacle is named even when a dead end or another train lies
    // ahead as well.
    if (consist.ObstacleAhead()) return Loc::T("hud.ab.obstacle");
    if (consist.StopAhead() == TrackStop::DeadEnd) return Loc::T("hud.ab.deadend");
    if (consist.StopAhead() == TrackStop::SwitchBlocked) return Loc::T("hud.ab.switch");
    return consist.ConsistAhead() ? Loc::T("hud.ab.train") : "";
}

std::string AutoBrakeLine(const TrainConsist& consist) {
    const std::string reason = AutoBrakeReason(consist);
    return Tinted(Warning, Bold(Loc::T("hud.autobrake")) + (reason.empty() ? "" : ": " + reason));
}

std::string Info(const LocomotiveController& loco) {
    std::string text = SpeedLine(loco) + '\n';
    text += Loc::T("hud.direction", Loc::T(loco.Direction() > 0 ? "dir.forward" : "dir.backward")) + '\n';
    text += Loc::T("hud.throttle_brake", Percent(loco.Throttle()), Percent(loco.Brake())) + '\n';
    text += FuelLine(loco) + '\n';
    text += ConditionLine(loco) + '\n';

    // A vehicle may have no consist for the moment; the text then ends after the condition line.
    const auto consist = loco.Vehicle()->Consist();
    if (!consist) return text;
    text += Loc::T("hud.consist", consist->Count(), Tonnes(consist->TotalMass())) + '\n';
    if (consist->AutoBrakeActive()) text += AutoBrakeLine(*consist);
    return text;
}

// Puts the switch that a walker looks at into the form that the look-ahead uses, so that one panel
// serves both. The distance keeps its default, and UpdateSwitchPanel prints it only while driving.
SwitchAheadInfo LookedSwitch(const TrainInteraction& interaction) {
    SwitchAheadInfo info;
    info.railSwitch = interaction.LookedSwitch();
    if (!info.Exists()) return info;
    info.locked = info.railSwitch->IsLocked();
    info.direction = info.railSwitch->ActiveDirection();
    return info;
}

const std::string& SwitchHint(bool touch, bool driving) {
    if (driving) return Loc::T(touch ? "hud.switch_hint.touch_drive" : "hud.switch_hint.keys_drive");
    return Loc::T(touch ? "hud.switch_hint.touch_foot" : "hud.switch_hint.keys_foot");
}

// A locomotive takes precedence over another vehicle. An empty result tells UpdatePrompt to hide
// the prompt.
std::string WalkingPrompt(const TrainInteraction& interaction, bool touch) {
    if (interaction.LookedLocomotive()) return Loc::T(touch ? "hud.prompt.loco_touch" : "hud.prompt.loco_keys");
    if (!interaction.LookedVehicle()) return {};
    const bool rear = interaction.LookedVehicleEnd() == RailVehicle::End::Rear;
    return Loc::T(touch ? "hud.prompt.car_touch" : "hud.prompt.car_keys") +
           Loc::T("hud.coupler", Loc::T(rear ? "hud.coupler.rear" : "hud.coupler.front"));
}

}  // namespace

float TrainHud::MessageSeconds(std::string_view message) const {
    return TrainInteraction::MessageSeconds(message, messageDuration);
}

// The order matters: BuildUi binds buttons to the hub, asks the interaction whether walking is
// allowed, and hands the font to the labels.
void TrainHud::OnWake() {
    hub = Owner().GetOrAdd<TrainInputHub>();
    interaction = Owner().GetOrAdd<TrainInteraction>();
    if (!font) font = Game::UiKit::DefaultFont();
    BuildUi();
}

void TrainHud::OnEnable() {
    // The canvas is an object of its own, so it has to be switched on, switched off and destroyed
    // along with this component by hand.
    if (canvas) canvas->Owner().SetActive(true);
}

void TrainHud::OnDisable() {
    if (canvas) canvas->Owner().SetActive(false);
    // OnUpdate no longer reports the pedals once this is disabled, so a pedal held at that moment
    // is released here.
    if (hub) hub->SetTouchState(false, false);
}

void TrainHud::OnDestroy() {
    if (canvas) canvas->Owner().Destroy();
}

void TrainHud::OnUpdate() {
    const bool driving = interaction->IsDriving();
    const bool touch = hub->TouchControlsActive();
    schemeText->SetText(Loc::T(touch ? "hud.scheme.touch" : "hud.scheme.keyboard"));
    if (ExternalHud) {
        // None of these needs restoring by hand: when ExternalHud is cleared, the update methods
        // below set the state of each one again.
        for (Object* part :
             {touchRoot.Get(), infoPanel.Get(), crosshair.Get(), &switchPanel->Owner(), &promptText->Owner()})
            part->SetActive(false);
    } else {
        UpdateButtons(driving);
        UpdateInfo(driving);
        UpdateSwitchPanel(touch, driving);
        UpdatePrompt(touch, driving);
    }
    UpdateMessage();
}

// Driving and walking have separate button groups. When walking is not allowed the exit button
// goes, and the on-foot group and the crosshair stay hidden.
void TrainHud::UpdateButtons(bool driving) {
    const bool onFoot = interaction->allowWalking && !driving;
    touchRoot->SetActive(true);
    touchDriving->SetActive(driving);
    touchOnFoot->SetActive(onFoot);
    crosshair->SetActive(onFoot && showCrosshair);
    exitButton->SetActive(interaction->allowWalking);
    // Only y is worked out again, because allowWalking can change after the build and the camera
    // button then moves up into the place of the exit button.
    cameraButton->SetPosition({cameraButton->Position().x, CameraButtonY()});
    // The test for driving keeps a pedal from counting as pressed after the player has left the
    // cab.
    hub->SetTouchState(driving && accelerateButton->IsHeld(), driving && brakeButton->IsHeld());
}

void TrainHud::UpdateInfo(bool driving) {
    infoPanel->SetActive(driving);
    // The locomotive is dereferenced, so this must stay behind the driving test.
    if (driving) infoText->SetText(Info(*interaction->CurrentLocomotive()));
}

void TrainHud::UpdateSwitchPanel(bool touch, bool driving) {
    // In the cab the panel shows the next switch on the route, on foot the one that the player
    // looks at.
    const SwitchAheadInfo info = driving ? interaction->SwitchAhead() : LookedSwitch(*interaction);
    switchPanel->Owner().SetActive(info.Exists());
    if (!info.Exists()) return;

    // Both colours come from the switch itself, so this line must stay after the Exists test.
    const Color color = info.locked ? info.railSwitch->lockedColor : info.railSwitch->openColor;
    switchPanel->SetColor(color.Shaded(0.25f).WithAlpha(0.75f));
    switchArrowText->SetText(RailSwitch::DirectionArrow(info.direction)).SetColor(color);

    std::string text = driving ? Loc::T("hud.switch_in", info.distance) : Bold(Loc::T("hud.switch"));
    text += '\n' + Loc::T("hud.you_go", RailSwitch::DirectionLabel(info.direction));
    text += '\n' + (info.locked ? Tinted(Warning, Loc::T("hud.switch_locked")) : SwitchHint(touch, driving));
    switchText->SetText(text);
}

// Keyboard drivers get the key hints, walkers the prompt for what they look at. Touch drivers get
// none. Where walking is not allowed, the hint key takes the suffix "_locked", so a changed
// drivingKeysHintKey needs a text under both names.
void TrainHud::UpdatePrompt(bool touch, bool driving) {
    std::string prompt;
    if (driving && !touch)
        prompt = Loc::T(interaction->allowWalking ? drivingKeysHintKey : drivingKeysHintKey + "_locked");
    else if (!driving && interaction->allowWalking)
        prompt = WalkingPrompt(*interaction, touch);
    promptText->Owner().SetActive(!prompt.empty());
    if (!prompt.empty()) promptText->SetText(prompt);
}

/// On game time, so that a message outlasts a pause.
void TrainHud::UpdateMessage() {
    const std::string& message = interaction->LastMessage();
    // The second argument is the time left: a message due for 4 seconds and sent 1.5 seconds ago
    // has 2.5 to go. It falls below zero once the time is up.
    messageLine->Update(message, MessageSeconds(message) - (Time::Now() - interaction->LastMessageTime()));
    // The station window lies across the line, and answers on it. Menus and popups may cover it.
    using namespace Game;
    messageLine->SetRaised(RailwayUI::IsDrivingScreen() && !RailwayUI::AnyPopupOpen() && !GamePause::IsPaused() &&
                           !CleanView::Active());
}

}  // namespace Railway
