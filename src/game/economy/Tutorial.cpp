/*
 * Leads a new player through a first train trip as a fixed table of steps, with the position kept
 * in the saved tutorial record. `OnReady` enrols the save and either restores the trip or rewinds
 * it to the departure. `OnUpdate` then polls the current step's condition, `Advance` moves on, and
 * `Refresh` rebuilds the text and raises `Changed`. Info steps wait for `Next` instead. A one-time
 * tip about a switch can cover the current step for a while, and finishing or skipping sets
 * `done`, which ends the lesson.
 */
#include "game/economy/Tutorial.h"

#include "game/core/Analytics.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/core/Wallet.h"
#include "game/economy/FactoryService.h"
#include "game/economy/LessonRoute.h"
#include "game/economy/ObjectivesService.h"
#include "game/localisation/Loc.h"
#include "game/stations/CargoManager.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/hud/GameHints.h"

#include <utility>

namespace Railway::Game {
namespace {

constexpr std::string_view DriveStep = "tut3.drive";
constexpr std::string_view LastStep = "tut3.done";
// These are positions in the table of `Steps`, so they must follow when steps are added or
// reordered.
constexpr int DepartIndex = 1;
constexpr int EarliestSkipIndex = 3;

constexpr float CheckInterval = 0.3f;  ///< seconds
constexpr float SkipConfirmSeconds = 8;
constexpr float SwitchHoldSeconds = 180;  ///< for which other trains leave the tip's switch alone
constexpr float UnderWaySpeed = 3;        ///< m/s

// Serves only to recognise a scene that still holds this reward; `OnWake` then puts the standard
// one in its place.
constexpr Reward FormerFinishReward = Reward::Of(2000, 10, 300);

bool IsDeployed() {
    return TrainSpawner::DeployedLocomotive() != nullptr;
}

float PlayerSpeed() {
    const auto consist = Tutorial::PlayerConsist();
    return consist ? std::abs(consist->Speed()) : 0;
}

// Gives an empty answer while nobody is driving, which `UpdateSwitchTip` takes as no switch ahead.
SwitchAheadInfo SwitchAhead() {
    const auto* driver = Scene::Find<TrainInteraction>();
    return driver && driver->IsDriving() ? driver->SwitchAhead() : SwitchAheadInfo();
}

/// Decides whether this save gets the lesson, and starts over one that an older version left unfinished.
bool Enrol(TutorialState& lesson, const Progression& progression) {
    // False means that nothing changed, and `OnReady` then requests no save.
    if (lesson.started && lesson.version >= Tutorial::ScenarioVersion) return false;
    if (lesson.started && !lesson.done) lesson.step = 0;
    // An older save may never have counted its total, which is then worked out from the level and XP.
    const bool hasPlayed = !lesson.started && (progression.Level() > 1 || progression.TotalXp() > 0);
    // Someone who played before the lesson was ever started is marked as done and never sees it.
    // This relies on `hasPlayed` being worked out before `started` is set.
    lesson.done = lesson.done || hasPlayed || Unlocks::AllOpen();
    lesson.started = true;
    lesson.version = Tutorial::ScenarioVersion;
    return true;
}

}  // namespace

// A step without `done` is not passed by polling. `ui` names the control to point at, and `stop`
// picks the station shown as the target, with 0 for the first and 1 for the second.
std::span<const Tutorial::Step> Tutorial::Steps() {
    using Self = const Tutorial&;
    static constexpr Step steps[] = {
        {.key = "tut3.welcome", .info = true},
        {.key = "tut3.depart", .ui = "depart", .done = [](Self) { return IsDeployed(); }},
        {.key = OpenDoorsStep,
         .ui = "doors",
         .done = [](Self self) { return self.FirstStationDoorsOpen(CargoManager::Instance); },
         .stop = 0},
        {.key = CloseDoorsStep, .ui = "doors_close", .stop = 0},
        {.key = DriveStep, .done = [](Self) { return PlayerSpeed() > UnderWaySpeed; }, .stop = 1},
        {.key = LakeApproachStep,
         .done = [](Self self) { return LessonRoute::ReadyToAlight(self.SecondStop()) || self.HasAlightedAtLake(); },
         .stop = 1},
        {.key = LakeUnloadStep,
         .ui = "doors",
         .done =
             [](Self self) {
                 // Having alighted is not enough: the step also waits until the cargo manager is
                 // no longer busy.
                 return self.HasAlightedAtLake() && !(CargoManager::Instance && CargoManager::Instance->IsBusy());
             },
         .stop = 1},
        {.key = LastStep, .info = true},
    };
    return steps;
}

// Where the lesson stands

bool Tutorial::Active() {
    // The order matters, since `Record` reaches through the game instance and must not be called
    // before the game is ready.
    return Instance && RailwayGame::IsReady() && !Record().done;
}

TutorialState& Tutorial::Record() {
    return RailwayGame::Instance->State().tutorial;
}

const Tutorial::Step& Tutorial::Cur() {
    // Leaving the last step stores a position one past the table; the clamp keeps this on the last
    // entry.
    return Steps()[Clamp(Record().step, 0, StepCount() - 1)];
}

int Tutorial::StepNumber() const {
    // Counts from 1, and 0 means that the game is not ready. `Advance` relies on this number also
    // being the index of the following step.
    return RailwayGame::IsReady() ? Clamp(Record().step, 0, StepCount()) + 1 : 0;
}

int Tutorial::StepCount() {
    return static_cast<int>(Steps().size());
}

std::string_view Tutorial::StepKey() const {
    return Active() ? Cur().key : "";
}

std::string Tutorial::StepTag() const {
    return Format("{0:00}_{1}", StepNumber(), Cur().key);
}

std::string Tutorial::Title() const {
    return Loc::T("tut.title", StepNumber(), StepCount());
}

bool Tutorial::IsInfo() const {
    return Active() && Cur().info && !switchTip;
}

bool Tutorial::AtStart() const {
    return Active() && Record().step <= DepartIndex;
}

bool Tutorial::OnTheTrip() const {
    return Active() && Record().step > DepartIndex && Cur().key != LastStep;
}

bool Tutorial::FirstStationLesson() const {
    return StepKey() == OpenDoorsStep || StepKey() == CloseDoorsStep;
}

bool Tutorial::CanSkip() const {
    // Index 3 is the step for closing the doors, which `FirstStationLesson` rules out, so the
    // earliest step that can be skipped is the drive at index 4.
    return Active() && !FirstStationLesson() && Record().step >= std::max(EarliestSkipIndex, skipFromStep) &&
           Time::RealNow() - startedAt >= skipAfterSeconds;
}

bool Tutorial::SkipArmed() const {
    return skipArmedUntil > Time::RealNow();
}

std::string Tutorial::UiHint() const {
    if (!Active()) return {};
    // The tip displaces the step's own hint and points at the switch only while it is set wrongly.
    if (switchTip) return TipSwitchIsWrong() ? "switch" : "";
    return std::string(Cur().ui);
}

std::string Tutorial::DoorsHint() const {
    const std::string hint = UiHint();
    const CargoManager* cargo = CargoManager::Instance;
    if (hint == "doors") return cargo && cargo->DoorsOpen() ? "" : "doors";
    // Points at the doors once boarding can be finished, and also when they are not open at the
    // first station, as they then have to be opened again. While boarding goes on there is no
    // hint.
    if (hint == "doors_close") return FirstStationDoorsOpen(cargo) && !CanFinishFirstBoarding(*cargo) ? "" : "doors";
    return {};
}

// Starting

void Tutorial::OnWake() {
    Instance = this;

    // A scene may still carry the settings of an earlier lesson.
    const Tutorial standard;
    // The size is tested first, so an empty route is replaced without its front being read.
    if (route.size() < standard.route.size() || route.front() == "stop_field") route = standard.route;
    if (finishReward == FormerFinishReward) finishReward = standard.finishReward;
}

void Tutorial::OnStart() {
    if (RailwayGame::IsReady()) OnReady();
}

void Tutorial::OnReady() {
    RailwayGame& game = *RailwayGame::Instance;
    GameState& state = game.State();
    TutorialState& lesson = state.tutorial;
    // Calling this again for the same game state does nothing. Another state has another address
    // and is set up afresh.
    if (std::exchange(initializedTutorial, &lesson) == &lesson) return;

    if (Enrol(lesson, game.Progression())) game.RequestSave();
    startedAt = Time::RealNow();
    // What belonged to the previous state goes first, because `RestoreTrip` adds to the flags and
    // does not replace them.
    flags.clear();
    lakeStop = {};
    switchTip = false;
    tipSwitch = nullptr;

    if (IsDeployed() && state.train.trip) {
        RestoreTrip(*state.train.trip);
    } else if (OnTheTrip()) {
        // Without its train the trip cannot go on where it was left.
        lesson.step = DepartIndex;
        game.RequestSave();
    }
    Refresh();
}

void Tutorial::CaptureTrip(TripCheckpoint& trip) const {
    if (Active()) {
        trip.tutorialFlags.assign(flags.begin(), flags.end());
        trip.switchTip = switchTip;
        // Kept as elapsed time, because `startedAt` is only meaningful within the running session.
        trip.tutorialSeconds = Time::RealNow() - startedAt;
    }
    lakeStop.Capture(trip);
}

void Tutorial::RestoreTrip(const TripCheckpoint& trip) {
    flags.insert(trip.tutorialFlags.begin(), trip.tutorialFlags.end());
    switchTip = trip.switchTip;
    // With 40 seconds saved, the start moves back by 40, so the wait before skipping goes on where
    // it stopped.
    startedAt -= trip.tutorialSeconds;
    lakeStop.Restore(trip);
}

// Going on

void Tutorial::OnUpdate() {
    if (Active()) return UpdateLesson();

    SteerPassengers(FirstRunActive());
    StockPlatforms();
    const std::string site = RailwayGame::IsReady() ? RailwayGame::Instance->Objectives().MissionHighlight() : "";
    // Stores the new site and compares the old one, so listeners hear only of a real change.
    if (std::exchange(highlightFactory, site) != site) Changed.Raise();
}

void Tutorial::UpdateLesson() {
    SteerPassengers(true);
    // Observed on every update, not just at the polling interval below.
    ObserveManualLakeStop();
    // A train sent back to the depot before its passengers were aboard starts the boarding over.
    if (FirstStationLesson() && !IsDeployed()) GoBackToDeparture();
    StockPlatforms();

    timer -= Time::RealDelta();
    if (timer > 0) return;
    // Set before the step is judged, because `Advance` puts it back to 0 so that the next update
    // checks the new step at once.
    timer = CheckInterval;
    UpdateSwitchTip();
    if (StepDone())
        Advance();
    else
        Refresh();
}

bool Tutorial::StepDone() const {
    if (!Cur().done) return false;
    try {
        return Cur().done(*this);
    } catch (const std::exception&) {
        // A condition that cannot be told has not come true; the lesson asks again at the next look.
        return false;
    }
}

void Tutorial::GoBackToDeparture() {
    Record().step = DepartIndex;
    // Otherwise what was noted at the first boarding could count for the repeated one.
    ForgetFirstBoarding();
    RailwayGame::Instance->RequestSave();
    Refresh();
}

void Tutorial::Next() {
    if (!Active()) return;
    // The tip is closed first and the step beneath it stays. On a step that waits for a condition,
    // `Next` does nothing.
    if (switchTip)
        EndSwitchTip();
    else if (Cur().info)
        Advance();
}

void Tutorial::SkipWelcome() {
    if (Active() && Record().step == 0) Advance();
}

void Tutorial::Advance() {
    Analytics::Event("tutorial", {{"step", StepTag()}});
    // Held on to because `Cur` names the next step as soon as the position changes. The event
    // above is sent early for the same reason.
    const std::string_view left = Cur().key;
    if (left == LakeUnloadStep) lakeStop.Release();
    switchTip = false;
    skipArmedUntil = -1;
    // The number counts from 1, so it is the next index: at index 2 it is 3. From the last step it
    // gives `StepCount()`.
    Record().step = std::min(StepNumber(), StepCount());

    if (left == LastStep)
        Finish();
    else if (Cur().key == LastStep)
        GameHints::Show("currency");
    RailwayGame::Instance->RequestSave();
    timer = 0;
    Refresh();
}

void Tutorial::Finish() {
    Record().done = true;
    Analytics::Event("tutorial_done", {{"result", "finished"}});

    // The texts promise the second level, whatever the trip has earned.
    Progression& progression = RailwayGame::Instance->Progression();
    progression.Grant(finishReward, "tutorial");
    // Grants exactly what is missing: with `XpToNext()` at 500 and `Xp()` at 300, that is 200.
    if (progression.Level() == 1) progression.Grant({.xp = progression.XpToNext() - progression.Xp()}, "tutorial");
    TrainInteraction::Post(Loc::T("tut.reward", finishReward.Describe()));
}

// Takes two calls. The first arms the skip for `SkipConfirmSeconds` and shows the warning; a
// second within that time ends the lesson without the finishing reward. After that the skip has to
// be armed again.
void Tutorial::Skip() {
    if (!CanSkip()) return;
    if (SkipArmed()) {
        skipArmedUntil = -1;
        ObserveManualLakeStop();
        Analytics::Event("tutorial_done", {{"result", "skipped"}, {"step", StepTag()}});
        Record().done = true;
        switchTip = false;
        lakeStop.Release();
        RailwayGame::Instance->RequestSave();
    } else {
        skipArmedUntil = Time::RealNow() + SkipConfirmSeconds;
        Analytics::Event("tutorial_skip_warn", {{"step", StepTag()}});
    }
    Refresh();
}

// The tip at the first switch

void Tutorial::UpdateSwitchTip() {
    RailSwitch* ahead = SwitchAhead().railSwitch;
    if (switchTip) {
        if (!ahead) {
            switchTip = false;
            return Refresh();
        }
        // After `RestoreTrip` the tip can be showing while its switch is not known, so the one now
        // ahead is taken up and held.
        if (!tipSwitch) RememberSwitch(*ahead);
        return;
    }

    std::vector<std::string>& seen = RailwayGame::Instance->State().hintsSeen;
    const bool driving = StepKey() == DriveStep || StepKey() == LakeApproachStep;
    // The mark in `hintsSeen` is saved, so the tip appears once per save, and only on the two
    // steps spent driving.
    if (!ahead || !driving || std::ranges::count(seen, SwitchTipSeen) > 0) return;
    seen.push_back(SwitchTipSeen);
    switchTip = true;
    RememberSwitch(*ahead);
    Analytics::Event("tutorial", {{"step", "switch_tip"}});
    RailwayGame::Instance->RequestSave();
}

void Tutorial::RememberSwitch(RailSwitch& railSwitch) {
    tipSwitch = railSwitch;
    railSwitch.Hold(this, SwitchHoldSeconds);
}

bool Tutorial::TipSwitchIsWrong() const {
    return tipSwitch && RouteGuide::IsWrong(tipSwitch);
}

void Tutorial::EndSwitchTip() {
    if (!std::exchange(switchTip, false)) return;
    timer = 0;
    Refresh();
}

// The text

void Tutorial::Refresh() {
    // Has to be set before `ComposeText`, which reads it to add the target line.
    highlightFactory = Active() && Cur().stop ? Stop(*Cur().stop) : "";
    const std::string composed = Active() ? ComposeText() : "";
    // While the lesson runs, only a changed text is announced. Once it is over every refresh is,
    // so listeners learn of the end even if the text was already empty.
    if (std::exchange(text, composed) != composed || !Active()) Changed.Raise();
}

// The skip warning goes before the switch tip, and the tip before the step's own text.
std::string Tutorial::ComposeText() const {
    if (SkipArmed()) return Format("<b><color=#ffd75e>{0}</color></b>", Loc::T("tut.skip_warn", GiftText()));
    if (switchTip) {
        const SwitchAheadInfo ahead = SwitchAhead();
        const int metres = RoundToInt(ahead.distance);
        return TipSwitchIsWrong() ? Loc::T("tut3.switch_wrong", metres)
                                  : Loc::T("tut3.switch", metres, RailSwitch::DirectionLabel(ahead.direction));
    }
    if (highlightFactory.empty()) return StepText();

    const std::string name = RailwayGame::Instance->Factories().SiteName(highlightFactory);
    const auto km = LessonRoute::DistanceTo(highlightFactory);
    return Format("{0}\n<color=#7fd3ff>{1}</color>", StepText(),
                  km ? Loc::T("tut.target_km", name, Loc::Number(*km, "0.0")) : Loc::T("tut.target", name));
}

std::string Tutorial::StepText() const {
    if (Cur().key == LastStep) return Loc::T(LastStep, GiftText());
    // This step's text follows the doors: shut too early, it asks for them to be opened again;
    // open with boarding unfinished, it says so; only then does it ask to close them.
    if (Cur().key == CloseDoorsStep) {
        if (!FirstStationDoorsOpen(CargoManager::Instance)) return Loc::T(OpenDoorsStep);
        if (!CanFinishFirstBoarding(*CargoManager::Instance)) return Loc::T("tut3.boarding");
    }
    return Loc::T(Cur().key);
}

// Reads the reward that `Finish` grants, so the promised gems and the paid ones agree.
std::string Tutorial::GiftText() const {
    return Wallet::WithIcon(Currency::Gems, finishReward.gems);
}

}  // namespace Railway::Game
