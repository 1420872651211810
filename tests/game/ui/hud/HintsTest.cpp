/*
 * Brings about the situations that open help pages and checks which page comes, in what order,
 * whether it pauses the game and what its window holds. StartUnseen takes chosen pages off the
 * save's seen list so that they can come up by themselves, and Roll moves the train until a page
 * pauses the game. Other tests ask for a page with Show, which passes over pages already seen, or
 * with ShowAgain, which does not. One page shows at a time, and closing it lets the next waiting
 * one through.
 */
#include "game/core/GamePause.h"
#include "game/trains/RailSignals.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/hud/HudFixture.h"
#include "game/ui/hud/hints/HintPages.h"
#include "support/TestTrain.h"

namespace Railway::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Hints : public HudFixture {
protected:
    /// With every driving page seen but these.
    void StartUnseen(float start, std::vector<std::string> unseen) {
        Start(start, [&](GameState& state) {
            std::erase_if(state.hintsSeen, [&](const std::string& key) { return std::ranges::count(unseen, key); });
        });
    }
    static TrainConsist& Train() { return *TrainSpawner::DeployedConsist(); }
    static float Front() { return Train().EndCouplerCursor(true).distance; }
    /// Holds the speed over one check.
    void Roll(float speed) {
        // A train restored from the save may still be held in place, so the hold is taken off
        // before a speed is set.
        Train().SetHeldAfterRestore(false);
        // The speed is set anew before every frame, since the step itself may change it. A page
        // that pauses the game ends the loop early.
        for (int frame = 0; frame < 75 && !GamePause::IsPaused(); ++frame) {
            Train().SetSpeed(speed);
            cab->Step();
        }
    }
    // Writes the page without opening its window; the rows keep their order and their tags.
    static std::vector<std::string> Texts(const std::string& page) {
        std::vector<std::string> texts;
        for (const HintRow& row : HintPages::WritePage(page)) texts.push_back(row.text);
        return texts;
    }
};

TEST_F(Hints, PagesComeOnceAndInTurnAndOnlySomePause) {
    StartUnseen(100, {"signal"});
    GameHints::Show("signal");
    // Both requests for the shop come while the signal page is open. They end in one waiting page,
    // which already counts as seen.
    GameHints::Show("shop");
    GameHints::ShowAgain("shop");
    cab->Step();
    EXPECT_TRUE(GamePause::IsPaused() && ShowsText("Signal colours") && GameHints::Seen("shop"));
    EXPECT_TRUE(Reachable("TopBar/Pause")) << "a driving page leaves the controls free";

    Tap("Guide/OK");
    EXPECT_EQ(GameHints::Showing(), "shop");
    EXPECT_FALSE(GamePause::IsPaused() || Reachable("TopBar/Pause"));
    Tap("Guide/Close");
    EXPECT_FALSE(GameHints::IsOpen());
    EXPECT_THAT(cab->game.Sent("hint"), ElementsAre(HasSubstr("signal"), HasSubstr("shop")));

    // The seen list outlives the restart: Show opens nothing, ShowAgain does.
    cab->game.Restart();
    GameHints::Show("shop");
    EXPECT_FALSE(GameHints::IsOpen());
    GameHints::ShowAgain("shop");
    Loc::SetLanguage("ru");
    cab->Step(2);
    EXPECT_TRUE(ShowsText(Loc::T("hint.extra.packs")) && ShowsText(Loc::T("hint.ok")));
}

TEST_F(Hints, APageSitsOutTheGraphicsScreenAndKeepsItsPause) {
    Start();
    GameHints::ShowAgain("turnout");
    GameHints::SuspendForGraphics();
    // The window goes but the pause stays, so the game does not run on behind the graphics screen.
    // As no graphics page is open yet, CloseGraphicsHelp returns false.
    EXPECT_TRUE(!GameHints::IsOpen() && GamePause::IsPaused());
    EXPECT_FALSE(GameHints::CloseGraphicsHelp());

    GameHints::ShowAgain("graphics");
    EXPECT_TRUE(GameHints::IsGraphicsHelpCanvas(*Scene::FindObject("Game hints")->Get<Canvas>()));
    EXPECT_TRUE(GameHints::CloseGraphicsHelp());
    GameHints::ResumeAfterGraphics();
    EXPECT_TRUE(GameHints::Showing() == "turnout" && GamePause::IsPaused());
}

TEST_F(Hints, TheWindowHasItsSizes) {
    Start();
    Loc::SetLanguage("ru");
    GameHints::ShowAgain("shop");
    cab->Step();
    const Object& root = *Scene::FindObject("Game hints");
    const auto rect = [&](std::string_view path) { return root.Find(path)->Get<UiRect>(); };
    EXPECT_EQ(rect("SafeArea/Backdrop")->Size(), Vec2(1920, 1080)) << "no further than the safe area";
    // 1080 less 20 at the top and 20 at the bottom is 1040, and the single argument sets the width
    // to the same.
    EXPECT_EQ(rect("SafeArea/Backdrop/Guide")->Size(), Vec2(1040))
        << "a long page keeps 20 from the top and the bottom";
    EXPECT_EQ(root.Find("SafeArea/Backdrop/Guide")->Children().size(), 6u) << "no band under the title";
    const UiText& cross = *root.Find("SafeArea/Backdrop/Guide/Close/Text")->Get<UiText>();
    EXPECT_TRUE(cross.Text() == "×" && cross.FontSize() == 46);
    EXPECT_EQ(rect("SafeArea/Backdrop/Guide/Viewport")->OffsetMin(), Vec2(20, 98));
    EXPECT_EQ(rect("SafeArea/Backdrop/Guide/Viewport")->OffsetMax(), Vec2(-32, -92));
    EXPECT_EQ(rect("SafeArea/Backdrop/Guide/Scroll track")->OffsetMin(), Vec2(-24, 100));

    GameHints::ShowAgain("turnout");
    // Closing the shop page lets the waiting turnout page through.
    Tap("Guide/OK");
    const UiRect& driving = *rect("SafeArea/Backdrop/Guide");
    EXPECT_EQ(driving.Width(), 880);
    EXPECT_LE(driving.Height(), 950);
    EXPECT_EQ(driving.Position(), Vec2(0, -110));
}

TEST_F(Hints, TheStationPageFollowsTheSiteAndOthersQuoteTheGame) {
    Start();
    GameHints::ShowAgain("station");
    EXPECT_EQ(GameHints::Showing(), "passengers");

    // The stop becomes a processor with the wood plant's recipes, changed in the catalogue itself,
    // so the station page now writes about deliveries and collection.
    cab->game->Catalog()->Factory("stop_east")->kind = FactoryKind::Processor;
    cab->game->Catalog()->Factory("stop_east")->recipes = cab->game->Catalog()->Factory("wood_plant")->recipes;
    const auto any = testing::_;
    EXPECT_THAT(Texts("station"), ElementsAre(any, any, any, any, StartsWith("<b>Tip"), "<b>Deliver to this site</b>",
                                              HasSubstr("Timber car"), "<b>Collect from this site</b>", any));
    EXPECT_THAT(Texts("turnout"), ElementsAre("Example of a right turn", any, any, HasSubstr("at 200 m")));
    EXPECT_THAT(Texts("wear"), ElementsAre(HasSubstr("below 50%")));
    EXPECT_THAT(Texts("factories"), ElementsAre(any, any, "<b>Production chains</b>", HasSubstr(" → "),
                                                HasSubstr(" → "), StartsWith("<b>Tip")));
}

TEST_F(Hints, AHelpButtonIsAddedOnceAndKeepsACentredTitleCentred) {
    Start();
    UiRect& bar = Ui::Node(Canvas::Create("Bar", 500), "Bar", At::Center({}, {600, 90}));
    UiText& title = Ui::Label(bar, "Title", At::Fill(), "Title");
    for (int time = 0; time < 2; ++time) GameHints::AddHelp(title, nullptr, "pass");
    EXPECT_EQ(bar.Owner().Children().size(), 2u);
    // The title gives up 92 on both sides although one button was added: 600 - 184 = 416, and its
    // middle stays at 0.
    EXPECT_EQ(title.Frame().Width(), 600 - 2 * 92);
    EXPECT_EQ(title.Frame().Position().x, 0);
    Tap("Bar/SectionHelp");
    EXPECT_EQ(GameHints::Showing(), "pass");
}

TEST_F(Hints, SpeedWearAndSpeedingEachBringTheirPage) {
    StartUnseen(100, {"drive", "wear", "speeding"});
    // 24 km/h brings nothing and 26 does, so the threshold lies between them. The 49.9 further
    // down is likewise just under the 50% that the wear page quotes.
    Roll(FromKmh(24));
    EXPECT_FALSE(GameHints::IsOpen());
    Roll(FromKmh(26));
    EXPECT_EQ(GameHints::Showing(), "drive");
    Tap("Guide/OK");

    TestCab::Loco().Vehicle()->condition = 49.9f;
    Roll(1);
    EXPECT_EQ(GameHints::Showing(), "wear");
    Tap("Guide/OK");
    Roll(FromKmh(130));
    EXPECT_EQ(GameHints::Showing(), "speeding");
    cab->Run(0.5f);
    EXPECT_FALSE(Scene::FindObject("SpeedLimit")) << "the page pauses the game, and a pause takes the sign down";
}

TEST_F(Hints, SignalPagesNeedASignalAndTheColoursComeBeforeTheRed) {
    StartUnseen(100, {"signal", "signal_red"});
    RailSignals::GetOrCreate();
    Roll(2);
    EXPECT_FALSE(GameHints::IsOpen());

    TrackLayout track;
    track.Signal(*cab->line, Front() + 300);
    // A signal ahead is not enough by itself: at a speed of 0.5 the page stays away, at 2 it
    // comes.
    Roll(0.5f);
    EXPECT_FALSE(GameHints::IsOpen());
    Roll(2);
    EXPECT_EQ(GameHints::Showing(), "signal");
    Tap("Guide/OK");
    Roll(0);
    EXPECT_FALSE(GameHints::IsOpen());

    // The wagon stands on the track beyond the signal, which turns the signal red. The named
    // variable keeps it there until the test ends.
    const TestTrain obstacle = TestTrain::Wagons({cab->line, 600, 1}, 1);
    cab->Run(2);
    EXPECT_EQ(GameHints::Showing(), "signal_red");
}

TEST_F(Hints, ASwitchAheadAndADeadEndAhead) {
    StartUnseen(500, {"turnout"});
    cab->Run(1.1f);
    EXPECT_EQ(GameHints::Showing(), "turnout");

    cab.reset();
    // Near the start of the line the dead end lies behind the train; R reverses the direction and
    // puts it ahead.
    StartUnseen(60, {"back"});
    cab->Run(3);
    EXPECT_FALSE(GameHints::IsOpen());
    cab->Press(Key::R);
    cab->Run(2.1f);
    EXPECT_EQ(GameHints::Showing(), "back");
}

}  // namespace
}  // namespace Railway::Game
