/*
 * Reads the player's situation each frame and spreads it over the driving screen's gauges, buttons
 * and touch controls, while commands, pedals and lever go the other way, from the widgets to the
 * hub. WireHud must run first, since the update uses the switch card unchecked. Survey decides
 * what may be shown; gauges then move every frame, but captions, consist text and switch card wait
 * for a slower tick.
 */
#include "game/ui/hud/DrivingHud.h"

#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/localisation/Loc.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSettings.h"
#include "game/ui/hud/ConsistSummary.h"
#include "game/ui/hud/HudText.h"
#include "game/ui/hud/MiniMap.h"
#include "game/ui/hud/ThrottleLever.h"
#include "game/ui/hud/TrainHud.h"
#include "game/ui/kit/HoldButton.h"
#include "game/ui/kit/UiBar.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/PauseMenu.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/WindowBodies.h"

namespace Railway::Game {
namespace {

using namespace HudText;
using namespace Widgets;

constexpr float TickSeconds = 0.1f;
constexpr int TicksPerSummary = 6;     ///< the summary walks the whole consist
constexpr float RingSmoothing = 18;    ///< per second
constexpr float CouplingSpeed = 0.5f;  ///< m/s; the coupling buttons show below it
constexpr float LeverColumnWidth = 200;
constexpr Color LightsOffTint{0.5f, 0.5f, 0.52f, 0.9f};

// A vehicle with no consist counts as standing still. Speed is taken without its sign, so backing
// at 0.6 m/s rules coupling out just as driving on does.
bool MayCouple(const LocomotiveController& loco) {
    const auto consist = loco.Vehicle()->Consist();
    return (!consist || std::abs(consist->Speed()) < CouplingSpeed) && !Unlocks::SafeMode();
}

// Closes a share of the gap that depends on the time passed, so the ring moves alike at different
// frame rates: at 60 frames a second about 1 - e^-0.3, or 26%, a frame.
void EaseRing(UiImage& ring, float share) {
    ring.SetFillAmount(Lerp(ring.FillAmount(), share, 1 - std::exp(-RingSmoothing * Time::RealDelta())));
}

}  // namespace

void DrivingHud::WireHud() {
    using enum TrainCommand;
    // The season pass copies its columns from this one, which is never to be seen itself.
    if (const Ref<PassColumn>& column = ui.Bodies().pass.view.passColumnTemplate) column->Owner().SetActive(false);
    if (view.driveHud) TrainHud::ExternalHud = true;

    const std::pair<Ref<UiButton>, TrainCommand> commands[] = {{view.touchReverse, Reverse},
                                                               {view.touchSwitch, ToggleSwitch},
                                                               {view.touchCouple, Couple},
                                                               {view.touchUncouple, Uncouple},
                                                               {view.touchCamera, CycleCamera}};
    // Captures the command by value, as the array is gone by the time a button is clicked.
    for (const auto& entry : commands) On(entry.first, [this, command = entry.second] { Press(command); });
    On(view.lightsButton, &LocoHeadlights::Toggle);
    On(view.hintsButton, [this] { ToggleHints(); });
    if (view.throttleLever) {
        view.throttleLever->Changed.Add(this, [this](int level) {
            if (ui.Hub()) ui.Hub()->SetTouchLever(level);
        });
    }

    // Made whatever the view holds, unlike the parts below, which stay empty without the widgets
    // that they lean on.
    switchCard.emplace(view.switchWidget, view.switchText, view.switchArrow, view.touchSwitch);
    On(switchCard->Button(), [this] { OnSwitchCardTapped(); });
    if (view.speedText) limitSign.emplace(*view.speedText, view.speedRing, limitSignOffset, overspeedColor);
    if (view.hudFuelBar) statusPanel.emplace(*view.hudFuelBar, view.consistHudText);
    if (view.lightsButton) {
        doors.emplace(view.lightsButton, doorsButtonOffset);
        cleanView.emplace(view.lightsButton, cleanViewButtonOffset, view.speedText);
    }
}

void DrivingHud::ToggleHints() {
    if (!RailwayGame::IsReady()) return;
    bool& showHints = RailwayGame::Instance->State().settings.showHints;
    showHints = !showHints;
    RailwayGame::Instance->RequestSave();
}

void DrivingHud::Press(TrainCommand command) const {
    if (ui.Hub()) ui.Hub()->Press(command);
}

void DrivingHud::OnSwitchCardTapped() {
    if (!Survey().controlsAllowed || !switchCard->Offers(SwitchAhead())) return;
    Press(TrainCommand::ToggleSwitch);
    // Makes the next drive update run a full tick, so the card needn't wait up to 0.1 s to be
    // written again.
    hudTimer = 0;
}

DrivingHud::Situation DrivingHud::Survey() const {
    const bool driving = ui.Current() == RailwayUI::Screen::Driving;
    const TrainInteraction* player = ui.Interaction();
    Situation now{};
    now.onScreen = driving && !MiniMap::IsFullOpen();
    // Under the full map this stays set although onScreen is false, so UpdateLever doesn't take
    // closing the map for a new start in the cab.
    now.loco = driving && player ? player->CurrentLocomotive() : nullptr;
    now.touch = ui.Hub() && ui.Hub()->TouchControlsActive();
    // Implies a locomotive, which lets UpdateTouchControls dereference it after checking this
    // flag.
    now.controlsAllowed = now.onScreen && now.loco && !ui.Pause().IsOpen() && !ui.Windows().Open();
    return now;
}

SwitchAheadInfo DrivingHud::SwitchAhead() const {
    const TrainInteraction* player = ui.Interaction();
    return player ? player->SwitchAhead() : SwitchAheadInfo();
}

void DrivingHud::UpdateDriveHud() {
    const Situation now = Survey();
    SetActive(view.driveHud, now.onScreen);
    // These run before the early return, so that controls are switched off and pedals released on
    // leaving the driving screen.
    UpdateTouchControls(now);
    if (ui.Hub()) UpdateLever(*ui.Hub(), now);
    UpdateButtons(now);
    if (!now.onScreen || !now.loco) return switchCard->Hide();

    UpdateGauges(*now.loco);
    hudTimer -= Time::RealDelta();
    if (hudTimer > 0) return;
    hudTimer = TickSeconds;
    UpdateCaptions(*now.loco);
    UpdateConsistText(*now.loco);
    switchCard->UpdateSwitchWidget(SwitchAhead(), now.touch);
}

void DrivingHud::UpdateTouchControls(const Situation& now) const {
    const bool visible = now.touch && now.controlsAllowed;
    SetActive(view.touchControls, visible);
    if (visible) {
        SetActive(view.touchSwitch, SwitchAhead().Exists());
        const bool mayCouple = MayCouple(*now.loco);
        SetActive(view.touchCouple, mayCouple);
        SetActive(view.touchUncouple, mayCouple);
    }

    TrainInputHub* hub = ui.Hub();
    if (!hub) return;
    // Hidden buttons count as released, even if a finger was on one when the controls went, so the
    // hub isn't told of a held pedal or horn through a pause.
    const auto held = [visible](const Ref<HoldButton>& button) { return visible && button && button->IsHeld(); };
    if (view.driveHud) hub->SetTouchState(held(view.accelPedal), held(view.brakePedal));
    hub->SetTouchHorn(held(view.hornButton));
    hub->SetTouchWhistle(held(view.whistleButton));
}

void DrivingHud::UpdateLever(TrainInputHub& hub, const Situation& now) {
    const bool inCab = now.loco != nullptr;
    // Resets on the step from no locomotive to one, not on each frame, which would undo the
    // player's setting.
    if (inCab && !leverWasDriving) hub.ResetLever();
    leverWasDriving = inCab;

    if (!view.throttleLever) return;
    if (!now.touch) MoveLeverOutOfTouchGroup();
    SetActive(view.throttleLever, now.controlsAllowed);
    if (now.controlsAllowed) view.throttleLever->Show(hub.TouchLever());
}

/// The keys step the lever too, so it has to stay in sight when the rest of the touch controls go.
void DrivingHud::MoveLeverOutOfTouchGroup() const {
    // After the first move the parent is no longer the touch group, so later calls end here and
    // the lever isn't moved back when touch returns.
    const bool inGroup = view.touchControls && view.throttleLever->Owner().Parent() == view.touchControls.Get();
    if (!inGroup || !view.driveHud) return;
    view.throttleLever->Frame().MoveUnder(view.driveHud->GetOrAdd<UiRect>());
    // Clears the lever's column: hints at x 20 go to 200, those at 240 stay.
    if (UiRect* hints = view.hintsPanel ? view.hintsPanel->Get<UiRect>() : nullptr)
        hints->SetPosition({std::max(hints->Position().x, LeverColumnWidth), hints->Position().y});
}

void DrivingHud::UpdateButtons(const Situation& now) const {
    SetActive(view.lightsButton, now.controlsAllowed);
    if (view.lightsButton && view.lightsButton->targetGraphic)
        view.lightsButton->targetGraphic->SetColor(LocoHeadlights::On() ? Color::White : LightsOffTint);
    if (doors) doors->UpdateDoorsButton(now.controlsAllowed);
    if (cleanView) cleanView->UpdateCleanViewButton(now.controlsAllowed);

    const bool hints = now.onScreen && !now.touch;
    SetActive(view.hintsButton, hints);
    // Reads the settings without a ready check, so this relies on updates starting once the game
    // is ready.
    SetActive(view.hintsPanel, hints && RailwayGame::Instance->State().settings.showHints && !ui.Pause().IsOpen());
}

void DrivingHud::UpdateGauges(const LocomotiveController& loco) {
    const float kmh = ToKmh(std::abs(loco.CabSpeed()));
    SetText(view.speedText, Whole(kmh));
    // The floor of 1 km/h keeps a top speed of zero from dividing by zero. At 60 of 120 km/h the
    // ring heads for half; above the top speed it heads for full and no further.
    if (view.speedRing) EaseRing(*view.speedRing, Clamp01(kmh / std::max(ToKmh(loco.EffectiveMaxSpeed()), 1.f)));
    if (limitSign) limitSign->UpdateSpeedLimit();

    if (statusPanel) statusPanel->ShowFuel(loco.UsesFuel());
    if (view.throttleBar)
        view.throttleBar->Set(loco.Throttle(), Loc::T("hud.throttle_short", Percent(loco.Throttle())));
    if (view.brakeBar) view.brakeBar->Set(loco.Brake(), Loc::T("hud.brake_short", Percent(loco.Brake())));
    if (view.hudFuelBar) view.hudFuelBar->SetValue(loco.FuelFraction());
    // Condition is a percentage and the bar takes a share: 80 becomes 0.8.
    if (view.hudConditionBar) view.hudConditionBar->SetValue(loco.Condition() / 100);
}

void DrivingHud::UpdateCaptions(const LocomotiveController& loco) const {
    SetText(view.directionText, loco.Direction() > 0 ? Tinted("7fd17f", Loc::T("hud.dir_forward_short"))
                                                     : Tinted("ffb060", Loc::T("hud.dir_backward_short")));
    if (view.hudFuelBar) {
        view.hudFuelBar->SetCaption(loco.UsesFuel()
                                        ? Loc::T("ui.depot.fuel_bar", Whole(loco.fuel), Whole(loco.fuelCapacity))
                                        : Loc::T("ui.depot.electric"));
    }
    if (view.hudConditionBar)
        view.hudConditionBar->SetCaption(Loc::T("ui.depot.condition_bar", Whole(loco.Condition())));
}

void DrivingHud::UpdateConsistText(const LocomotiveController& loco) {
    // The timer starts at zero, so the first tick writes at once; from 6, five ticks are skipped
    // and the sixth writes, about every 0.6 s.
    if (!view.consistHudText || --consistTimer > 0) return;
    consistTimer = TicksPerSummary;
    view.consistHudText->SetText(ConsistSummary(loco));
    if (statusPanel) statusPanel->FitConsistText();
}

}  // namespace Railway::Game
