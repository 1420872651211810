/*
 * Decides, on each update, whether the guidance panel shows a lesson, a mission or nothing, then
 * words it, folds it and sets the matching control throbbing. UpdateTutorial drives this: Decide
 * picks the mode, Hint feeds the pulse, and ShowLesson or ShowMission puts its text on the panel
 * through Write. The mode is stored first because the hint and the Skip button both read it.
 * Putting a mission away only stores its key; Decide compares that with the current key on the
 * next update.
 */
#include "game/ui/hud/GuidancePanel.h"

#include "game/core/Analytics.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/economy/Tutorial.h"
#include "game/localisation/Loc.h"
#include "game/photo/PhotoMode.h"
#include "game/ui/hud/CleanView.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/hud/MiniMap.h"
#include "game/ui/screens/DepotScreen.h"
#include "game/ui/screens/DerailPopup.h"
#include "game/ui/screens/LevelPopup.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/PauseMenu.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/TopBar.h"
#include "game/ui/screens/TripResult.h"
#include "game/ui/screens/UiSounds.h"
#include "game/ui/screens/UpdatePopup.h"

#include <algorithm>

namespace Railway::Game {
namespace {

using namespace Widgets;
using enum RailwayUI::Screen;

constexpr float ReadingSeconds = 7;
constexpr float MissionInterval = 0.3f;  ///< seconds; the wording walks zones, tasks and wagons
/// The folded station window takes the same corner, and would be covered with what it holds: the Load that a mission
/// asks for, when the window was folded at the site.
constexpr float StationButtonRoom = 72;
constexpr Color HelpGold{1, 0.78f, 0.25f, 1};
constexpr Color HelpInk{0.2f, 0.12f, 0.02f, 1};

RailwayGame& Root() {
    return *RailwayGame::Instance;
}

Tutorial* RunningLesson() {
    return Tutorial::Active() ? Tutorial::Instance.Get() : nullptr;
}

}  // namespace

void GuidancePanel::BindOnboardingUi() {
    // Removing the old handler first keeps a single subscription however often this is called;
    // with two, one finished mission would bring the sound and the banner twice.
    UnbindOnboardingUi();
    Root().Objectives().OnboardingMissionDone.Add(this, &GuidancePanel::OnOnboardingDone);
}

void GuidancePanel::UnbindOnboardingUi() {
    if (RailwayGame::IsReady()) Root().Objectives().OnboardingMissionDone.RemoveAll(this);
}

void GuidancePanel::OnOnboardingDone(const MissionDef& done, const Reward& reward) {
    ui.Sounds().PlayReward();
    ui.SpawnBanner(Loc::T("onb.done", done.LocalizedName()));
    if (!reward.IsEmpty()) ui.Say(Loc::T("onb.done_reward", done.LocalizedName(), reward.Describe()));
    ui.Refresh();
}

void GuidancePanel::Wire() {
    layout.emplace(view);
    IntroduceNeighbours();
    view.tutorialPanel->GetOrAdd<Canvas>().SetSortingOrder(SortingOrder);

    auto& whole = view.tutorialPanel->GetOrAdd<UiButton>();
    whole.colors = StateColors::None();
    // The whole panel is a button, yet a press matters only while it is folded. Expand then grants
    // a fresh seven seconds before it can fold again.
    whole.Clicked.Add(this, [this] {
        if (compact) Expand();
    });
    OnlyOn(view.tutorialNext, [] {
        if (Tutorial::Instance) Tutorial::Instance->Next();
    });
    OnlyOn(view.tutorialSkip, [this] { OnSkip(); });
}

void GuidancePanel::IntroduceNeighbours() {
    // Its repair and refuel buttons would lie wholly under the panel.
    if (const Ref<Object>& depot = ui.Depot().view.depotScreen) layout->AddNeighbour(depot->Find("ServiceDock"));
}

void GuidancePanel::OnSkip() {
    if (mode == Mode::Mission)
        HideMissionPanel();
    else if (Tutorial::Instance)
        Tutorial::Instance->Skip();
}

void GuidancePanel::HideMissionPanel() {
    missionPanelHiddenFor = MissionPanelKey();
    Analytics::Event("onb_panel", {{"action", "hide"}});
    ui.Say(Loc::T("onb.hide_tip"));
}

void GuidancePanel::ShowMissionPanel() {
    missionPanelHiddenFor.clear();
    Analytics::Event("onb_panel", {{"action", "show"}});
}

void GuidancePanel::UpdateTutorial() {
    if (!view.tutorialPanel) return;
    if (!layout) Wire();

    const Mode previous = std::exchange(mode, Decide(GameHints::IsOpen()));
    // A help page hides the mission only while it is read: the panel keeps its words and height, and the dock its room.
    const bool behindHint = mode == Mode::None && Decide(false) == Mode::Mission;
    // Tied to a change of mode, so the label is not set again in every frame.
    if (mode != previous) SetTextKey(LabelOf(view.tutorialSkip), mode == Mode::Mission ? "tut.hide" : "tut.skip");
    view.tutorialPanel->SetActive(mode == Mode::Lesson || mode == Mode::Mission);
    UpdateHelpButton(mode == Mode::MissionHidden);
    // Also called with an empty hint, which is how a control that throbbed before gets its normal
    // size back.
    pulse.Point(Hint());

    if (mode == Mode::Lesson) ShowLesson(*RunningLesson());
    if (mode == Mode::Mission || behindHint) ShowMission();
    const bool underStation = IsShown(ui.Windows().view.stationCollapsed) && RailwayUI::IsDrivingScreen();
    const bool due = mode == Mode::Lesson || mode == Mode::Mission || behindHint;
    // Comes last because ShowLesson and ShowMission may have changed `compact` in this same frame.
    layout->Update({compact, underStation ? StationButtonRoom : 0, due});
}

GuidancePanel::Mode GuidancePanel::Decide(bool hintShown) const {
    const bool betweenScreens = ui.Current() == Loading || ui.Current() == Transition;
    // The tests run from strongest to weakest. These states hide lesson and mission alike; after
    // them a running lesson wins over the mission, so the popups, photo mode and help page tested
    // in MissionPanelVisible never hide a lesson.
    if (betweenScreens || MiniMap::IsFullOpen() || CleanView::Active()) return Mode::None;
    if (RunningLesson()) return Mode::Lesson;
    if (!MissionPanelVisible(hintShown)) return Mode::None;
    // MissionPanelKey() is empty when there is no mission, so without the first test an empty
    // stored key would match it and count as a hidden mission.
    const bool hidden = !missionPanelHiddenFor.empty() && missionPanelHiddenFor == MissionPanelKey();
    return hidden ? Mode::MissionHidden : Mode::Mission;
}

bool GuidancePanel::MissionPanelVisible(bool hintShown) const {
    return Root().Objectives().CurrentStep() && ObjectivesService::HintsOn() && !PhotoMode::Active() &&
           !AnyPopupOpenExceptWindows() && !hintShown;
}

/// It includes the level, so that a panel that was put away comes back with every step forward.
std::string GuidancePanel::MissionPanelKey() const {
    // Mission "a" as number 4 at level 2 gives "a#4#2". Once the player reaches level 3 the key is
    // "a#4#3", which no longer equals the stored one, and the panel returns.
    const ObjectivesService& objectives = Root().Objectives();
    const std::optional<MissionDef> current = objectives.CurrentMission();
    return current ? Format("{0}#{1}#{2}", current->key, objectives.MissionNumber(), Root().Progression().Level()) : "";
}

// The daily window counts as a popup although it is reached through Windows(). Other menu windows
// do not, so the panel stays up over them.
bool GuidancePanel::AnyPopupOpenExceptWindows() const {
    return ui.Derail().DerailShown() || ui.Windows().DailyWindowOpen() || ui.Trip().IsShown() ||
           ui.Levels().IsShown() || ui.UpdateNews().IsShown();
}

Whereabouts GuidancePanel::Locate() const {
    Whereabouts where{.paused = ui.Pause().IsOpen()};
    if (ui.Current() == Depot) where.place = Whereabouts::Place::Depot;
    if (ui.Current() == Consist) where.place = Whereabouts::Place::Consist;
    if (ui.Current() == Driving) where.place = Whereabouts::Place::Driving;

    const UiWindow* open = ui.Windows().Open();
    if (!open) return where;
    const MenuWindowsView& windows = ui.Windows().view;
    if (open == windows.baseWindow.Get()) where.window = Whereabouts::Window::Base;
    if (open == windows.tasksWindow.Get()) where.window = Whereabouts::Window::Tasks;
    if (open == windows.wagonPicker.Get()) where.window = Whereabouts::Window::WagonPicker;
    where.baseTab = open->ActiveTab();
    return where;
}

std::string GuidancePanel::Hint() const {
    if (mode == Mode::Lesson) {
        const std::string hint = RunningLesson()->UiHint();
        return hint.starts_with("doors") ? RunningLesson()->DoorsHint() : hint;
    }
    // A lesson that runs outside Lesson mode, as under the full map, gives no hint at all. Mission
    // mode is not required, so the control keeps throbbing while the mission is put away or behind
    // a help page.
    if (RunningLesson() || ui.Current() == Loading || AnyPopupOpenExceptWindows()) return {};
    return OnboardingUiHint();
}

std::string GuidancePanel::OnboardingUiHint() const {
    const std::optional<OnbStep> step = Root().Objectives().CurrentStep();
    if (!step || step->ui.empty() || !ObjectivesService::HintsOn()) return {};
    const std::string& tracked = Root().State().trackedGoal;
    // Tracking any goal other than the mission silences the mission's hints, though not its panel.
    if (!tracked.empty() && tracked != "mission") return {};
    // With the run accepted, the step's own hint has done its work: what remains is to depart, and
    // on the line nothing more needs pointing at.
    if (step->kind == OnbKind::ScheduleRun && Root().Orders().ActiveRun())
        return ui.Current() == Driving ? "" : "depart";
    return step->ui;
}

void GuidancePanel::ShowLesson(const Tutorial& lesson) {
    missionPanelTimer = 0;  // so the mission that follows the lesson is worded at once
    const bool wantsReading =
        lesson.IsInfo() || lesson.SwitchTip() || lesson.SkipArmed() || lesson.FirstStationLesson();
    UpdateCompact(!wantsReading, "t:" + std::to_string(lesson.StepNumber()));
    Write({lesson.Title(), lesson.Text()}, lesson.IsInfo(), lesson.CanSkip());
}

// Words the mission anew only when the timer runs out and shows the stored text in between. The
// folding key is the title and the first line of the body: for "Go on" followed by a line with the
// distance it ends in "|Go on", whatever the distance is.
void GuidancePanel::ShowMission() {
    missionPanelTimer -= Time::RealDelta();
    if (missionPanelTimer <= 0) {
        missionPanelTimer = MissionInterval;
        mission = MissionTexts::MissionNowText(Root(), Locate());
    }
    // Only the instruction counts, so that the folded row follows distance and progress without unfolding. Behind a
    // help page the panel only keeps its words: it folds and unfolds by what it showed the player last.
    if (mode == Mode::Mission)
        UpdateCompact(true, "m:" + mission.title + "|" + mission.body.substr(0, mission.body.find('\n')));
    Write(mission, false, true);
}

void GuidancePanel::Write(const MissionTexts::Guidance& guidance, bool offerNext, bool offerSkip) const {
    SetText(view.tutorialTitle, compact ? MissionTexts::CompactLine(guidance) : guidance.title);
    SetText(view.tutorialText, guidance.body);
    SetActive(view.tutorialText, !compact);
    SetActive(view.tutorialNext, offerNext && !compact);
    SetActive(view.tutorialSkip, offerSkip && !compact);
}

// An empty key means "do not fold": Expand then runs on every call and keeps pushing `compactAt`
// seven seconds ahead. A new key does so once. If a key first appears at second 100 and stays the
// same, the panel folds at 107; a different key at 105 unfolds it and moves that to 112. The
// comparison must come before the move, which gives the key away.
void GuidancePanel::UpdateCompact(bool allowed, std::string key) {
    if (!allowed || !view.tutorialTitle || ui.Current() != Driving || ui.Pause().IsOpen()) key.clear();
    if (key.empty() || key != compactKey) Expand();
    compactKey = std::move(key);
    if (Time::PreciseRealNow() >= compactAt) compact = true;
}

void GuidancePanel::Expand() {
    compact = false;
    compactAt = Time::PreciseRealNow() + ReadingSeconds;
}

// The button is made when it is first needed and the top bar's text exists, as a child of that
// text, and is only switched on and off afterwards. A press clears the stored key, so the next
// Decide shows the mission and hides the button again.
void GuidancePanel::UpdateHelpButton(bool visible) {
    if (const Ref<UiText>& line = ui.Top().view.objectiveText; visible && line && !helpButton) {
        helpButton = Ui::Button(line, "MissionHelp", At::Point({1, 0.5f}, {0, 0.5f}, {8, 0}, {46, 46}),
                                {.color = HelpGold, .radius = BoxStyle::Round});
        helpButton->Clicked.Add(this, &GuidancePanel::ShowMissionPanel);
        Ui::Label(helpButton, "Q", At::Fill(), "?", {.size = 32, .color = HelpInk, .bold = true})
            .SetFont(line->GetFont());
    }
    SetActive(helpButton, visible);
    if (visible && helpButton) helpButton->Frame().SetScale(1 + 0.05f * std::sin(4 * Time::RealNow()));
}

}  // namespace Railway::Game
