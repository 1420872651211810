/*
 * Puts a test cab on one onboarding mission at a time and checks the mission panel: when it folds,
 * hides and grows, which control pulses to show the way, and what the instruction says.
 * StartMission writes the mission into the save and replaces the cab; the tests then tap, press
 * keys and let time run. Results are read from live canvas objects, so a reference taken before a
 * new StartMission belongs to the old cab and must be taken again. Advice goes past the panel to
 * MissionTexts, so a place can be tested without going there.
 */
#include "HudFixture.h"
#include "engine/system/Device.h"
#include "game/core/Progression.h"
#include "game/economy/Fleet.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/hud/GuidancePanel.h"
#include "game/ui/screens/DepotScreen.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/PauseMenu.h"
#include "game/ui/screens/TopBar.h"
#include "game/ui/screens/UpdatePopup.h"
#include "game/ui/screens/station/StationPanel.h"

namespace Railway::Game {
namespace {

using Place = Whereabouts::Place;
using Window = Whereabouts::Window;

class Guidance : public HudFixture {
protected:
    // Finds the first step of this kind in the chain and makes its position the save's index, so
    // the third step gives index 2. The kind has to be in the chain, because the found step is
    // read straight away. `editSave` runs last and can override both index and level.
    void StartMission(OnbKind kind, float start = 250, const std::function<void(GameState&)>& editSave = {}) {
        Start(start, [kind, editSave](GameState& state) {
            const auto chain = OnbStep::Chain();
            const auto step = std::ranges::find(chain, kind, &OnbStep::kind);
            state.onboarding.index = static_cast<int>(step - chain.begin());
            state.profile.level = step->level;
            if (editSave) editSave(state);
        });
    }
    const GuidanceView& View() const { return cab->ui->Guidance().view; }
    float Height() const { return View().tutorialPanel->Get<UiRect>()->Height(); }
    // Fills in the kind and the site and leaves the other fields of the step at their defaults, so
    // the answer depends on the kind, the place and the state of the running game.
    std::string Advice(OnbKind kind, const Whereabouts& where) const {
        OnbStep step;
        step.kind = kind;
        step.site = "wood_plant";
        return MissionTexts::OnboardingNow(*cab->game, step, where);
    }
};

// The times bracket the folding: it has happened by 7 s after the start, and after a tap it comes
// between 6 and 8 s.
TEST_F(Guidance, OnTheLineThePanelFoldsOnceReadAndUnfoldsForATapOrThePauseMenu) {
    StartMission(OnbKind::BuyTimberWagon);
    EXPECT_TRUE(ShowsText("Return to the depot"));
    cab->Run(7);
    EXPECT_EQ(Height(), GuidanceLayout::CompactHeight);
    EXPECT_FALSE(ShowsText("Return to the depot") || Reachable("SkipButton"));

    Tap("TutorialPanel");
    cab->Run(6);
    EXPECT_TRUE(ShowsText("Return to the depot"));
    cab->Run(2);
    EXPECT_EQ(Height(), GuidanceLayout::CompactHeight);

    cab->Press(Key::Escape);
    // After the tap the panel had folded by 8 s, so the same span here shows that the pause menu
    // holds it open.
    cab->Run(8);
    EXPECT_TRUE(ShowsText("Return to the depot"));
}

// While a help page is read the folding waits: what the panel says on its return is new to the player then.
TEST_F(Guidance, AnInstructionThatChangedBehindAHelpPageIsShownUnfoldedOnItsReturn) {
    StartMission(OnbKind::BuyTimberWagon);
    cab->Run(7);
    ASSERT_EQ(Height(), GuidanceLayout::CompactHeight);

    GameHints::ShowAgain("station");
    cab->Step();
    ASSERT_TRUE(GameHints::IsOpen());
    // The mission moves on while the page is open, so the player has not read the new instruction
    // yet.
    ++cab->game->State().onboarding.index;
    // Longer than the 7 s that folded the panel above: had the time counted behind the page, the
    // panel would come back folded.
    cab->Run(8);
    Tap("Guide/OK");
    cab->Step();
    ASSERT_FALSE(GameHints::IsOpen());
    EXPECT_GT(Height(), GuidanceLayout::CompactHeight);
    EXPECT_TRUE(Reachable("SkipButton"));
    cab->Run(7);
    EXPECT_EQ(Height(), GuidanceLayout::CompactHeight);
}

TEST_F(Guidance, AMissionThatIsPutAwayComesBackOnRequestAndKeepsPointingTheWay) {
    StartMission(OnbKind::BuyTimberWagon);
    Tap("SkipButton");
    EXPECT_FALSE(View().tutorialPanel->IsActive());

    // A pulsing control is recognised by its scale, which differs from 1 while it beats and is
    // exactly 1 at rest.
    const UiRect& pauseButton = cab->ui->Top().view.pauseButton->Frame();
    EXPECT_NE(pauseButton.Scale(), 1);
    cab->Press(Key::Escape);
    EXPECT_EQ(pauseButton.Scale(), 1);
    EXPECT_NE(cab->ui->Pause().view.toDepotButton->Frame().Scale(), 1);
    cab->Press(Key::Escape);
    cab->Run(0.5f);

    Tap("MissionHelp");
    EXPECT_TRUE(View().tutorialPanel->IsActive());
    Tap("SkipButton");
    // The mission has just been put away again; a higher level in the state is enough to bring the
    // panel back at the next step.
    ++cab->game->State().profile.level;
    cab->Step();
    EXPECT_TRUE(View().tutorialPanel->IsActive()) << "a new level";
}

// The way is never shown from under a popup, and not on the line once the scheduled run is accepted: then the mission
// waits for the departure from the depot.
TEST_F(Guidance, NothingPulsesUnderAPopupOrOnTheLineWithTheRunAccepted) {
    StartMission(OnbKind::BuyTimberWagon);
    const UiRect& pauseButton = cab->ui->Top().view.pauseButton->Frame();
    // Lets 0.3 s pass before it reads the scale, so a change made just before the call has time to
    // show. Every call therefore moves the game on.
    const auto pulses = [this](const UiRect& rect) {
        cab->Run(0.3f);
        return rect.Scale() != 1;
    };
    EXPECT_TRUE(pulses(pauseButton));
    const Ref<Object> popup = cab->ui->UpdateNews().view.updatePopup;
    popup->SetActive(true);
    EXPECT_FALSE(pulses(pauseButton));
    EXPECT_FALSE(View().tutorialPanel->IsActive()) << "nor does the mission show";
    popup->SetActive(false);

    StartMission(OnbKind::ScheduleRun);
    // The second StartMission has replaced the cab, so the button is fetched anew; `pauseButton`
    // refers to the old one.
    const UiRect& toTasks = cab->ui->Top().view.pauseButton->Frame();
    EXPECT_TRUE(pulses(toTasks));
    OrdersService& orders = cab->game->Orders();
    ASSERT_FALSE(orders.Runs().empty());
    ASSERT_TRUE(orders.TryAccept(orders.Runs().front()));
    EXPECT_FALSE(pulses(toTasks));
    cab->ui->OnToDepot();
    EXPECT_TRUE(pulses(cab->ui->Depot().view.mainButton->Frame()));
}

// The panel is drawn over an open window where it stands on the line, on every screen, and nothing moves for it.
TEST_F(Guidance, ThePanelLiesOverAWindowAtItsOwnPlace) {
    StartMission(OnbKind::ScheduleRun);
    const UiRect& panel = *View().tutorialPanel->Get<UiRect>();
    // A copy taken before the window opens, while `panel` stays a live reference that shows later
    // positions.
    const Vec2 onLine = panel.ScreenRect().Max();
    const float left = panel.ScreenRect().Min().x;
    const Ref<UiWindow> tasks = cab->ui->Windows().view.tasksWindow;
    const UiRect& frame = *tasks->Owner().Find("Window")->Get<UiRect>();
    const Placement authored = frame.Placed();
    cab->ui->OpenWindow(tasks);
    cab->Run(1);

    EXPECT_TRUE(ShowsText("tap Accept on the run"));
    EXPECT_TRUE(frame.ScreenRect().Overlaps(panel.ScreenRect()));
    EXPECT_EQ(panel.ScreenRect().Max(), onLine) << "its top and its right";
    EXPECT_EQ(frame.Placed(), authored);

    cab->ui->CloseWindow(tasks);
    cab->ui->OnToDepot();
    cab->Run(2);
    ASSERT_TRUE(View().tutorialPanel->IsActive());
    EXPECT_EQ(panel.ScreenRect().Max(), onLine) << "in the depot";
    EXPECT_EQ(panel.ScreenRect().Min().x, left) << "in the depot";
}

// The longest instruction that points into a window, on the narrowest screen, leaves the tab that it points at to the
// player's finger: the panel grows over the tab's upper half only.
TEST_F(Guidance, TheTabThatTheStepPointsAtTakesATapUnderThePanel) {
    for (const auto& [width, height] : {std::pair(1920, 1080), {1024, 768}}) {
        StartMission(OnbKind::Hire);
        Screen::SetSize(width, height);
        Loc::SetLanguage("ru");
        const Ref<UiWindow> base = cab->ui->Windows().view.baseWindow;
        const UiRect& frame = *base->Owner().Find("Window")->Get<UiRect>();
        const Placement authored = frame.Placed();
        // Opened on tab 0, so the staff tab, number 1, still has to be tapped and pulses.
        cab->ui->Windows().OpenBaseTab(0);
        cab->Run(1);
        const UiRect& staff = base->tabs[1]->Frame();
        ASSERT_NE(staff.Scale(), 1) << "the staff tab pulses";
        EXPECT_TRUE(staff.ScreenRect().Overlaps(View().tutorialPanel->Get<UiRect>()->ScreenRect())) << width;
        EXPECT_EQ(frame.Placed(), authored) << width;

        // With the upper half covered the centre is still free, and the tap switches the window
        // from tab 0 to 1.
        cab->Tap(staff.ScreenRect().Center());
        EXPECT_EQ(base->ActiveTab(), 1) << width;
    }
}

// Under the panel's own place the folded station window, and with it the Load that a mission asks for once the window
// was folded at the site, would lie wholly under the panel, as would the depot's repair button.
TEST_F(Guidance, TheDepotServiceAndTheFoldedStationWindowKeepClearOfThePanel) {
    StartMission(OnbKind::DeliverWood, 100, [](GameState& state) { state.locomotives.front()->condition = 50; });
    Object::Create("Station panel").Add<StationPanel>();
    cab->Run(1);
    const Ref<UiButton>& folded = cab->ui->Windows().view.stationCollapsed;
    ASSERT_TRUE(View().tutorialPanel->IsActive());
    ASSERT_TRUE(folded->Owner().IsActive()) << "at a stop the window starts folded";
    // The middle itself must be free: a control whose centre lies under the panel fails even if an
    // edge of it shows.
    EXPECT_TRUE(TakesTapsAtItsMiddle(folded->Frame()));

    // Unfolded, the window keeps the size that it was given, however few its rows.
    const UiWindow& station = *cab->ui->Windows().view.stationWindow;
    const UiRect& holder = *station.Owner().Get<UiRect>();
    const Placement given = holder.Placed();
    Tap("StationCollapsed");
    cab->Run(1);
    ASSERT_TRUE(holder.Owner().IsActive());
    EXPECT_EQ(holder.Placed(), given);
    // The rows fill less than the scroll frame, so a window that shrank to its content would have
    // failed the placement check above.
    EXPECT_LT(station.content->Height(), station.scroll->Frame().Height()) << "a stop's few rows";

    cab->ui->OnToDepot();
    cab->Run(2);
    ASSERT_TRUE(View().tutorialPanel->IsActive());
    for (const Ref<UiButton>& button : {cab->ui->Depot().view.repairButton, cab->ui->Depot().view.refuelButton}) {
        ASSERT_TRUE(button->Owner().IsActive()) << button->Owner().name;
        EXPECT_TRUE(TakesTapsAtItsMiddle(button->Frame())) << button->Owner().name;
    }
}

// The panel is as tall as its text needs, under a window too: the window keeps its place, and the panel grows over it.
TEST_F(Guidance, ThePanelIsAsTallAsItsTextAlsoOverAWindowThatHoldsStill) {
    StartMission(OnbKind::FirstRun);
    const float least = Height();
    const UiText& body = *View().tutorialText;
    const Ref<UiWindow> tasks = cab->ui->Windows().view.tasksWindow;
    const UiRect& frame = *tasks->Owner().Find("Window")->Get<UiRect>();
    cab->ui->OpenWindow(tasks);
    cab->Run(1);
    const Placement opened = frame.Placed();
    const float first = Height();

    for (const auto& [width, height, language] :
         {std::tuple(1920, 1080, "en"), {1920, 1080, "ru"}, {1024, 768, "ru"}}) {
        Screen::SetSize(width, height);
        Loc::SetLanguage(language);
        cab->Run(0.5f);
        // The text's height plus 76 in all, but not below the first height: a text 200 tall gives
        // 276, and one whose sum falls under `least` leaves the panel at `least`.
        EXPECT_FLOAT_EQ(Height(), std::max(least, body.PreferredHeight() + 56 + 14 + 6)) << width << language;
        EXPECT_EQ(body.FontSize(), 25) << "never set smaller";
        EXPECT_EQ(frame.Placed(), opened) << width << language;
    }
    // Reads the last pass, Russian on 1024 by 768. Without this check the formula could hold
    // through `least` alone, with a panel that never grew.
    EXPECT_GT(Height(), first + 50) << "the text outgrew its first height, over the window";
}

TEST_F(Guidance, AFinishedMissionIsCelebratedOnceEvenAfterTheScreenWasBoundAgain) {
    StartMission(OnbKind::Photo);
    // This is a second binding of the same screen; if the first one stayed active beside it, the
    // mission would raise two banners and the count below would be 2.
    cab->ui->Guidance().BindOnboardingUi();
    cab->game->Objectives().Onb(OnbKind::Photo);
    cab->Run(0.3f);
    const auto isBanner = [](const auto& shown) { return shown.text.starts_with("Mission complete"); };
    EXPECT_EQ(std::ranges::count_if(CanvasQuery::Texts(), isBanner), 1);
    EXPECT_TRUE(ShowsText("complete! Reward"));
}

TEST_F(Guidance, InstructionsNameTheNextTapFromWhereThePlayerIs) {
    StartMission(OnbKind::BuyTimberWagon);
    // The fields run place, a flag, window, tab, and what is left out keeps its default.
    // `staffTab` is thus the depot with the base window open on its staff tab.
    const Whereabouts depot{Place::Depot}, consist{Place::Consist}, driving{Place::Driving};
    const Whereabouts picker{Place::Consist, false, Window::WagonPicker};
    const Whereabouts staffTab{Place::Depot, false, Window::Base, Whereabouts::Staff};
    const std::tuple<OnbKind, Whereabouts, const char*> cases[] = {
        {OnbKind::FirstRun, depot, "onbnow.depart_depot"},
        {OnbKind::FirstRun, consist, "onbnow.depart_consist"},
        {OnbKind::BuyTimberWagon, picker, "onbnow.wagon_picker"},
        {OnbKind::DeliverWood, consist, "onbnow.wood_add"},
        {OnbKind::DeliverWood, driving, "onbnow.to_depot"},
        {OnbKind::Photo, {Place::Driving, true}, "onbnow.photo_pause"},
        {OnbKind::BaseUpgrade, staffTab, "onbnow.base_tab_up"},
        {OnbKind::Research, staffTab, "onbnow.research_tab"},
        {OnbKind::Hire, staffTab, "onbnow.hire_tab"},
        {OnbKind::Hire, depot, "onbnow.base_open"},
    };
    for (const auto& [kind, where, key] : cases) EXPECT_EQ(Advice(kind, where), Loc::T(key)) << key;

    GameState& state = cab->game->State();
    // The fleet creates the wagon and the train refers to it by uid. With a timber wagon in the
    // train, the driving advice changes from the way to the depot to the forest and its distance.
    state.train.wagons.push_back(cab->game->Fleet().AddWagon(cab->game->Catalog()->Wagon("timber"))->uid);
    EXPECT_EQ(MissionTexts::CompactLine({"Wood", Advice(OnbKind::DeliverWood, driving)}), "Wood  ·  forest — 1.7 km");
    // The flag turns DeliverWood from fetching to unloading, so the advice now names the site that
    // Advice put into the step.
    state.onboarding.flag = true;
    EXPECT_EQ(Advice(OnbKind::DeliverWood, driving), Loc::T("onbnow.wood_unload", "wood_plant")) << "it has no zone";

    // 0.9 of a unit does not count as goods to sell, while exactly 1 does. Assigning replaces the
    // whole stock, so no other goods disturb the check.
    state.warehouse = {{"wood", 0.9f}};
    EXPECT_THAT(Advice(OnbKind::ExchangeSell, depot), testing::EndsWith("\nTap Choose, then Depart."));
    state.warehouse = {{"wood", 1}};
    EXPECT_EQ(Advice(OnbKind::ExchangeSell, depot), Loc::T("onbnow.ex_sell"));
}

TEST_F(Guidance, EveryMissionFitsTheNarrowestPanelOpenAndFolded) {
    // Each mission gets a fresh cab and is looked at four times: in two languages, each after 1 s
    // and after 7 s more. The longer wait passes the folding time.
    for (const OnbStep& step : OnbStep::Chain()) {
        StartMission(step.kind);
        Screen::SetSize(1024, 768);
        for (const char* language : {"en", "ru"}) {
            Loc::SetLanguage(language);
            for (const float seconds : {1.f, 7.f}) {
                cab->game.Run(seconds, 0.25f);
                EXPECT_TRUE(View().tutorialPanel->IsActive()) << step.key;
                for (const auto& fault : CanvasQuery::Faults()) ADD_FAILURE() << step.key << ": " << fault.Describe();
            }
        }
    }
}

// 99.96 reaches 100 by rounding and loses its decimals, 100.7 drops its fraction instead of
// rounding to 101, and 3 gets no decimal at all.
TEST(MissionNumbers, AreWholeFromAHundredOnAndWrittenAsTheDeviceWritesThem) {
    for (const auto& [value, text] : {std::pair{99.96, "100"}, {100.7, "100"}, {3, "3"}, {2.5, "2.5"}})
        EXPECT_EQ(MissionTexts::Num(value), text);
    Device::Facts.numbers.decimalSeparator = ",";
    EXPECT_EQ(MissionTexts::Num(2.5), "2,5");
    // The facts are global and would carry the comma into later tests. EXPECT goes on after a
    // failure, so this line is reached either way.
    Device::Facts = {};
}

}  // namespace
}  // namespace Railway::Game
