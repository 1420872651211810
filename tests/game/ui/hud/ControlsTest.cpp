/*
 * Checks the driving controls and panels one at a time on a bare canvas, then the built-in HUD
 * with a real train on a short track. Input goes in as touches, taps or lever settings, frames are
 * stepped, and the result is read back from the texts and rectangles on screen. Expected texts are
 * mostly taken from the same localisation keys as the interface uses. The language, the time
 * scale, the external HUD flag and the extra stop hook are static, so they act on everything alive
 * in the test.
 */
#include "engine/render/Image.h"
#include "engine/support/CanvasFixture.h"
#include "game/localisation/Loc.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainManager.h"
#include "game/ui/hud/CleanView.h"
#include "game/ui/hud/CleanViewButton.h"
#include "game/ui/hud/DoorsButton.h"
#include "game/ui/hud/StatusPanel.h"
#include "game/ui/hud/ThrottleLever.h"
#include "game/ui/hud/TrainHud.h"
#include "game/ui/kit/UiBar.h"
#include "support/TestTrain.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using CanvasQuery::ShowsText;

class HudControls : public CanvasFixture {
protected:
    // Some tests compare with English words and some switch to Russian on the way, so each begins
    // by choosing the language.
    HudControls() { Loc::SetLanguage("en"); }
};

TEST_F(HudControls, TheLeverReportsEachNotchThatAFingerReachesAndNothingThatItIsShown) {
    Object& strip = Ui::Box(canvas, "Lever", At::BottomLeft({0, 100}, {100, 800}), {}).Owner();
    auto& lever = strip.AddWith<ThrottleLever>([&](ThrottleLever& made) {
        // The lever gets only seven labels here. It adds the missing eighth itself, as the count
        // further down shows.
        made.knob = Ui::Node(strip, "Knob");
        for (int i = 0; i < 7; ++i) made.labels.emplace_back(Ui::Label(strip, "Step", {}, ""));
    });
    std::vector<int> reported;
    lever.Changed.Add([&](int level) { reported.push_back(level); });

    // The strip covers y from 100 to 900 in eight notches of 100, with 3 at the top and -3 at the
    // bottom. 899, 810 and 890 share the top notch and report once. 550 and 560 are the automatic
    // notch, and 350 is -1. A finger that slides off to -50 still counts as the lowest notch.
    for (const float y : {899, 810, 890, 790, 550, 560, 350, -50}) Touch({50, y});
    Lift({50, -50});
    EXPECT_THAT(reported, testing::ElementsAre(3, 2, TrainInputHub::LeverAuto, -1, -3));
    EXPECT_TRUE(SameRect(lever.knob->ScreenRect(), {0, 100, 100, 100}));

    // Levels beyond the ends are pulled in, 5 to 3 and -7 to -3, while 9 is kept as it is.
    for (const auto& [given, shown] : {std::pair{5, 3}, {-7, -3}, {9, 9}}) {
        lever.Show(given);
        EXPECT_EQ(lever.Level(), shown);
    }
    // Showing a level must not raise the event: an owner that answers it by setting the level
    // would otherwise hear its own echo.
    EXPECT_EQ(reported.size(), 5u);

    ASSERT_EQ(lever.labels.size(), 8u);
    EXPECT_EQ(lever.labels[3]->Text(), "A");
    // The labels have to change their text at once, without the lever being made again.
    Loc::SetLanguage("ru");
    EXPECT_EQ(lever.labels[7]->Text(), "т3");
}

TEST(HudPictures, TheDoorsIconAndTheDiscAreDrawnPixelByPixel) {
    const Image doors = DoorsButton::DoorsSprite()->Paint(128);
    ASSERT_EQ(doors.width, 128);
    // p = (x, y) in -1..1 is the pixel whose centre is at ((x + 1) * 64 - 0.5, (y + 1) * 64 - 0.5).
    const auto at = [&](float x, float y) {
        // For example x = 0.2 gives 1.2 * 64 - 0.5 = 76.3, so column 76.
        return doors.At(RoundToInt((x + 1) * 64 - 0.5f), RoundToInt((y + 1) * 64 - 0.5f));
    };
    EXPECT_EQ(doors.At(0, 0).a, 0);
    EXPECT_EQ(doors.At(127, 127).a, 0);
    for (const float side : {-0.2f, 0.2f}) {
        EXPECT_EQ(at(side, 0.2f), Color32(51, 158, 140, 255)) << "the window of the leaf at " << side;
        EXPECT_EQ(at(side, -0.3f), Color32(255, 255, 255, 255)) << "the leaf at " << side << " below its window";
        EXPECT_EQ(at(side * 2.2f, 0.66f), Color32(255, 255, 255, 255)) << "the arrow's head at " << side;
    }
    EXPECT_EQ(at(0, -0.3f), Color32(51, 158, 140, 255)) << "between the leaves";

    for (const SpritePtr& disc : {CleanView::Circle(), CleanViewButton::CircleSprite()}) {
        const Image circle = disc->Paint(64);
        ASSERT_EQ(circle.width, 64);
        EXPECT_EQ(circle.At(32, 32), Color32(255, 255, 255, 255));
        EXPECT_EQ(circle.At(0, 0).a, 0);
        // Column 1 of row 31 lies 30.504 from the centre: 31 less that is a coverage of 0.496.
        EXPECT_EQ(circle.At(1, 31).a, 126);
        // Column 0 lies 31.504 from the centre, beyond the radius of 31, so nothing of it is
        // covered.
        EXPECT_EQ(circle.At(0, 31).a, 0);
    }
    // The two discs look alike but are separate sprites.
    EXPECT_NE(CleanView::Circle(), CleanViewButton::CircleSprite());
}

TEST_F(HudControls, TheStatusPanelClosesUpOverTheFuelRowAndGrowsWithItsTextWithoutDrifting) {
    UiRect& box = Ui::Node(canvas, "Panel", At::TopLeft({}, {300, 200}));
    const auto row = [](float y) { return At::TopLeft({0, y}, {300, 40}); };
    UiRect& above = Ui::Node(box, "Above", row(0));
    auto& fuel = Ui::Make<UiBar>(box, "Fuel", row(-48));
    UiRect& icon = Ui::Node(box, "FuelIcon", row(-52));
    UiText& text = Ui::Label(box, "Consist", row(-96), "one\ntwo\nthree");
    // The panel is given only the bar and the text. The fuel icon and the surrounding box are
    // reached from there.
    StatusPanel panel(fuel, text);
    fuel.Owner().SetActive(false);
    panel.ShowFuel(true);
    EXPECT_TRUE(fuel.Owner().IsActive()) << "the first layout shows what it is given";

    panel.FitConsistText();
    const float grown = box.Height();
    // The text's row is 40 high. The box grows by what the text needs beyond that, plus a margin
    // of 6.
    EXPECT_NEAR(grown, 200 + text.PreferredHeight() - 40 + 6, 0.5f);

    // Hiding the fuel row lifts what lies below it by the row's 48, so the text goes from -96 to
    // -48 and the box gets 48 shorter. The row above keeps its place.
    panel.ShowFuel(false);
    EXPECT_FALSE(fuel.Owner().IsActive() || icon.Owner().IsActive());
    EXPECT_EQ(text.Frame().Position().y, -48);
    EXPECT_EQ(above.Position().y, 0);
    EXPECT_EQ(box.Height(), grown - 48);

    panel.ShowFuel(true);
    text.SetText("one");
    panel.FitConsistText();
    EXPECT_EQ(text.Frame().Position().y, -96);
    // After hiding, showing and refitting, the box is back at exactly 200. Sizes must come from
    // the first layout, since adding to the current ones would let errors pile up.
    EXPECT_EQ(box.Height(), 200);
}

TEST_F(HudControls, AMessageStaysLongEnoughToReadOutlastsAPauseAndGivesWayToTheNext) {
    auto& hud = Object::Create("Player").Add<TrainHud>();
    // Three seconds is what a short word gets, and 200 letters get 10. Cyrillic letters take two
    // bytes each in UTF-8, so counting bytes would make these texts twice as long as they read.
    EXPECT_EQ(hud.MessageSeconds("Привет"), 3);
    EXPECT_EQ(hud.MessageSeconds("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"), 4);
    EXPECT_EQ(hud.MessageSeconds(std::string(200, 'x')), 10);

    std::string speech;
    while (speech.size() < 200) speech += "Mind the gap. ";
    TrainInteraction::Post(speech);
    Step();
    const UiRect& box = *Scene::FindObject("Message")->Get<UiRect>();
    EXPECT_EQ(box.Width(), MessageLine::WidestBox);
    EXPECT_GT(box.Height(), 2 * MessageLine::LowestBox)
        << "the box grows to the lines that its width breaks the text into";
    EXPECT_TRUE(CanvasQuery::Faults().empty());

    // The long text still has time left, but a new message replaces it at once instead of waiting
    // in a queue.
    TrainInteraction::Post("Doors closed");
    Time::Scale = 0;
    // Ten seconds of frames pass while the game is paused and must not use up the message's time.
    // After that 170 frames, 2.8 s, are too few and 190, 3.2 s, are enough, which puts the end at
    // about 3 s.
    Step(600);
    EXPECT_TRUE(ShowsText("Doors closed"));
    EXPECT_FALSE(ShowsText("Mind the gap"));
    Time::Scale = 1;
    Step(170);
    EXPECT_TRUE(ShowsText("Doors closed"));
    Step(20);
    EXPECT_FALSE(ShowsText("Doors closed"));
}

TEST_F(HudControls, TheBuiltInHudDrivesATrainUntilAnotherTakesOver) {
    TrackLayout track;
    const TestTrain train = TestTrain::Hauled({track.Straight(2000), 100, 1}, 2);
    Object& player = Object::Create("Player");
    player.AddWith<TrainHud>([](TrainHud& hud) { hud.showSchemeButton = true; });
    player.Get<TrainInteraction>()->EnterLocomotive(&train.Locomotive());
    Step();

    Touch(CanvasQuery::FindTapByText("THROTTLE").value());
    Step(180);
    EXPECT_GT(train.Speed(), 0.3f);
    EXPECT_TRUE(ShowsText("Throttle: 100%") && ShowsText("▲ forward") && ShowsText("Train: 3 units"));

    // The flag silences the instruments of the built-in HUD while it runs. The button for the
    // control scheme is not one of them and stays, now in Russian.
    TrainHud::ExternalHud = true;
    Loc::SetLanguage("ru");
    Step();
    EXPECT_FALSE(ShowsText("ТЯГА") || ShowsText("Тяга"));
    EXPECT_TRUE(ShowsText(Loc::T("hud.scheme.touch")));
}

// The metres to the switch stand as the track gives them, with their fraction.
TEST_F(HudControls, TheSwitchPanelTellsTheMetresToTheSwitchAheadAndWhereItLeads) {
    TrackLayout track;
    TrackSegment& line = track.Straight(300);
    track.Fork(*line.EndNode(), 100, 12);
    // The .3 is what gives the distance its fraction. From a whole number a rounded text would
    // look the same as an exact one.
    const TestTrain train = TestTrain::Hauled({&line, 100.3f, 1});
    Object& player = Object::Create("Player");
    player.Add<TrainHud>();
    TrainInteraction& interaction = *player.Get<TrainInteraction>();
    interaction.EnterLocomotive(&train.Locomotive());
    Step(2);

    const SwitchAheadInfo& ahead = interaction.SwitchAhead();
    ASSERT_TRUE(ahead.Exists());
    ASSERT_NE(ahead.distance, std::round(ahead.distance)) << "a distance with a fraction shows it is not rounded";
    // The last line of the panel names keys or touch controls, depending on which are active where
    // the test runs.
    const bool touch = player.Get<TrainInputHub>()->TouchControlsActive();
    const std::string& shown = Scene::FindObject("TrainHUD")->Find("Switch/TextBox/Text")->Get<UiText>()->Text();
    EXPECT_EQ(shown, Loc::T("hud.switch_in", ahead.distance) + "\n" +
                         Loc::T("hud.you_go", RailSwitch::DirectionLabel(ahead.direction)) + "\n" +
                         Loc::T(touch ? "hud.switch_hint.touch_drive" : "hud.switch_hint.keys_drive"));
}

// Why the train stands belongs to the instruments: the message line is for what the game has to say.
TEST_F(HudControls, PushingAgainstTheEndOfTheTrackIsExplainedByTheInstrumentsAlone) {
    TrackLayout track;
    // The nose stands 30 m from the end of the track, so with the lever held forward the automatic
    // brake must step in within the 20 s.
    const TestTrain train = TestTrain::Hauled({track.Straight(300), 270, 1});
    Object& player = Object::Create("Player");
    player.Add<TrainHud>();
    TrainInteraction& interaction = *player.Get<TrainInteraction>();
    interaction.EnterLocomotive(&train.Locomotive());
    player.Get<TrainInputHub>()->SetTouchLever(2);
    Step(20 * 60);
    ASSERT_TRUE(train.Consist()->AutoBrakeActive());
    ASSERT_EQ(train.Locomotive().CabSpeed(), 0) << "held short of the buffer stop";

    const std::string why = Loc::T("hud.ab.deadend");
    EXPECT_TRUE(ShowsText(Loc::T("hud.autobrake")) && ShowsText(why));
    // The last message is still the one from entering the cab, so the brake posted nothing in all
    // that time.
    EXPECT_EQ(interaction.LastMessage(), Loc::T("msg.in_cab_diesel"));
    // With the instruments gone the reason is shown nowhere. It must not move to the message line
    // instead.
    TrainHud::ExternalHud = true;
    Step(10 * 60);
    EXPECT_FALSE(ShowsText(why));
    EXPECT_EQ(interaction.LastMessage(), Loc::T("msg.in_cab_diesel"));
}

// Only what the look-ahead found is given as the reason: a red signal names none of the four.
TEST_F(HudControls, TheAutomaticBrakeNamesWagonsAheadOnlyWhenThereAreSome) {
    TrackLayout track;
    TrackSegment& line = track.Straight(600);
    const TestTrain train = TestTrain::Hauled({&line, 270, 1});
    Object& player = Object::Create("Player");
    player.Add<TrainHud>();
    player.Get<TrainInteraction>()->EnterLocomotive(&train.Locomotive());
    // Joins the keys of all reasons on screen, so a wrong reason shown beside the right one fails
    // the comparison too.
    const auto reasons = [] {
        std::string named;
        for (const char* key : {"hud.ab.obstacle", "hud.ab.deadend", "hud.ab.switch", "hud.ab.train"})
            if (ShowsText(Loc::T(key))) named += key;
        return named;
    };

    // Acts as a red signal at 300 m, 30 m ahead of the nose. Infinity means no stop, for a path
    // that does not reach that point.
    TrainManager::ExtraStopDistance = [&](const TrainConsist&, const TrackPathWalker& walk) {
        return walk.TryLocate(line, 300).value_or(Infinity);
    };
    player.Get<TrainInputHub>()->SetTouchLever(2);
    Step(20 * 60);
    ASSERT_EQ(train.Locomotive().CabSpeed(), 0) << "held at the signal";
    EXPECT_TRUE(ShowsText(Loc::T("hud.autobrake")));
    EXPECT_EQ(reasons(), "");

    TrainManager::ExtraStopDistance = nullptr;
    const TestTrain standing = TestTrain::Wagons({&line, 420, 1}, 1);
    // Steps until the brake text appears or goes, for 20 s at the most, and stops at once if it is
    // already as wanted. The result tells a change from a timeout.
    const auto stepUntilBraking = [&](bool braking) {
        for (int frame = 0; frame < 20 * 60 && ShowsText(Loc::T("hud.autobrake")) != braking; ++frame) Step();
        return ShowsText(Loc::T("hud.autobrake")) == braking;
    };
    ASSERT_TRUE(stepUntilBraking(false)) << "away from the signal";
    train.SetSpeed(15);
    ASSERT_TRUE(stepUntilBraking(true)) << "closing up on the wagons";
    // The wagons stand well before the end of the line at 600, so they alone are the reason, not
    // the dead end behind them.
    EXPECT_EQ(reasons(), "hud.ab.train");
}

}  // namespace
}  // namespace Railway::Game
