#include "MainScreenFixture.h"
#include "engine/canvas/Ui.h"
#include "engine/render/Image.h"
#include "engine/support/LogCapture.h"
#include "game/core/GameClock.h"
#include "game/core/GameEvents.h"
#include "game/core/GamePause.h"
#include "game/core/UpdateNotes.h"
#include "game/localisation/Loc.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/screens/LoadingScreen.h"
#include "game/ui/screens/OfferPopup.h"

namespace Railway::Game {
namespace {

TEST_F(MainScreen, TheTripCountsOnlyItsOwnIncomeAndSurvivesARestart) {
    Depart();
    game->Wallet().Add(Currency::Coins, 1000, "fare");
    game->Wallet().Add(Currency::Coins, 70, "reward_mission");
    game->Wallet().TrySpend(Currency::Coins, 30, "refuel");
    GameEvents::Publish(CargoDelivered{.goodId = "wood", .amount = 1.9f, .fromSite = "forest"});
    GameEvents::Publish(CargoDelivered{.goodId = "wood", .amount = 5, .fromSite = "warehouse"});
    game.Run(60, 0.2f);

    game.Restart(30);
    Settle();
    ASSERT_EQ(Screens().Current(), Stage::Driving);
    game->Wallet().Add(Currency::Coins, 250, "sell_wood");
    Screens().OnToDepot();
    game.Run(1);
    EXPECT_TRUE(Screens().Trip().view.tripCoinsText->PlainText().starts_with("+1 250"));
    EXPECT_TRUE(Shows("Cargo delivered: 1 t"));
    EXPECT_TRUE(Shows("Time on the road: 1m"));
}

TEST_F(MainScreen, LevelsWaitForTheTripResultAndNewsForTheLevels) {
    RailwayUI& ui = Screens();
    const LevelPopupView& view = ui.Levels().view;
    Depart();
    game->Wallet().Add(Currency::Coins, 100, "fare");
    GainLevel();
    GainLevel();
    ui.OnToDepot();
    Settle();
    EXPECT_FALSE(ui.Levels().IsShown());

    Press(ui.Trip().view.tripOkButton);
    EXPECT_EQ(view.levelNumberText->Text(), "3");
    EXPECT_TRUE(Shows("New locomotive"));
    const std::size_t news = Unlocks::PendingNews().size();
    Press(view.levelOkButton);
    EXPECT_EQ(view.levelNumberText->Text(), "!");
    const std::size_t shown = std::min<std::size_t>(news, 5);
    EXPECT_EQ(view.levelUnlocksRow->Owner().Children().size(), shown);
    EXPECT_TRUE(Shows(Format("New features: {0}", shown)));
    EXPECT_EQ(Unlocks::PendingNews().size(), news - shown) << "what does not fit is news for the next time";
    EXPECT_GT(news, shown);

    Press(view.levelUnlocksRow, "Card0/Buttons/Main");
    EXPECT_FALSE(ui.Levels().IsShown());
    EXPECT_TRUE(ui.Windows().Open());

    ui.CloseWindow(ui.Windows().Open());
    Settle();
    EXPECT_FALSE(ui.Levels().IsShown()) << "the rest of the news waits for the next return to the depot";
    ui.EnterDepot();
    Settle();
    EXPECT_TRUE(ui.Levels().IsShown() && Shows(Format("New features: {0}", news - shown)));
}

TEST_F(MainScreen, OfflineIncomeIsShownOnlyAfterALongEnoughAbsence) {
    game->State().staff.push_back({"Drivers", 5});
    for (const auto& [away, shown] : {std::pair(100, false), std::pair(3600, true)}) {
        game.Restart(away);
        Settle();
        EXPECT_EQ(Screens().Offline().IsShown(), shown);
        EXPECT_EQ(game->offlinePending, shown);
    }
    EXPECT_TRUE(CanvasQuery::Faults().empty());
    const std::int64_t coins = game->Wallet().Coins();
    Press(Screens().Offline().view.offlineTake);
    EXPECT_FALSE(game->offlinePending || Screens().Offline().IsShown());
    EXPECT_EQ(game->Wallet().Coins(), coins) << "it was paid on loading";
}

TEST_F(MainScreen, TheDerailPopupPausesUntilThePlayerChooses) {
    Depart();
    int givenUp = 0;
    Screens().ShowDerail(
        42.5f, [] {}, [&] { ++givenUp; });
    Screens().OnMenuKey();
    Settle();
    EXPECT_TRUE(GamePause::IsPaused() && Shows("Train derailed!") && Shows("42"));
    EXPECT_FALSE(Screens().Pause().IsOpen());
    const auto emblem = [](const Object& popup) {
        return popup.Find("Window/Medal/Emblem")->Get<UiImage>()->GetSprite();
    };
    EXPECT_EQ(emblem(*Scene::FindObject("DerailPopup")), emblem(*Screens().Offline().view.offlinePopup))
        << "a copy of the offline popup in all but its texts";

    Press(Scene::FindObject("DerailPopup"), "Window/Take");
    EXPECT_EQ(givenUp, 1);
    EXPECT_EQ(Screens().Current(), Stage::Depot);
    EXPECT_FALSE(GamePause::IsPaused());
}

TEST_F(MainScreen, ADerailPopupThatCannotBeBuiltLeadsToTheDepotUnpaused) {
    Depart();
    Screens().Offline().view.offlineDouble->Owner().DestroyNow();
    Screens().ShowDerail(
        30, [] {}, [] {});
    Settle();
    EXPECT_EQ(Screens().Current(), Stage::Depot);
    EXPECT_FALSE(GamePause::IsPaused());
}

TEST_F(MainScreen, UpdateNotesShowOncePerVersion) {
    const auto notes = std::make_shared<UpdateNotes>();
    notes->version = "2.0";
    notes->pages = {{.textEn = "First page"}, {.textEn = "Second page"}};
    editCanvas = [&](RailwayUI& ui) { ui.UpdateNews().updateNotes = notes; };
    game.Restart();
    Settle();
    const UpdatePopupView& view = Screens().UpdateNews().view;
    EXPECT_TRUE(Shows("1 / 2") && !Widgets::IsShown(view.updateBack));
    Press(view.updateOk);
    EXPECT_TRUE(Shows("Second page"));
    Press(view.updateOk);
    EXPECT_FALSE(Screens().UpdateNews().IsShown());

    game.Restart();
    Settle();
    EXPECT_FALSE(Screens().UpdateNews().IsShown() || Screens().UpdateNews().Undecided());
}

TEST_F(MainScreen, IncomeCloseTogetherFliesAsOneSumAndPassiveIncomeNotAtAll) {
    const Object& layer = Screens().Effects().fxLayer->Owner();
    game->Wallet().Add(Currency::Coins, 1000, "fare");
    game->Wallet().Add(Currency::Science, 9, "passive_science");
    game.Run(0.2f);
    game->Wallet().Add(Currency::Coins, 250, "fare");
    game.Run(0.2f);
    EXPECT_TRUE(Shows("+1 250"));
    EXPECT_EQ(layer.Children().size(), 7u);
    game.Run(2);
    EXPECT_TRUE(layer.Children().empty());
    EXPECT_EQ(Screens().Top().view.coinsText->Frame().Scale(), 1);
}

/// A banner keeps off the controls: one under way goes back to waiting when a control comes up in its way, and takes
/// off again once it has gone; where the screen leaves it no room for long, it is dropped rather than kept for later.
TEST_F(MainScreen, ABannerGivesWayToAControlAndIsDroppedAfterLongWithoutRoom) {
    const Object& layer = Screens().Effects().fxLayer->Owner();
    UiButton& wall = UiKit::MakeButton(*layer.Parent(), "Wall", nullptr, "", {0, 0, 0, 0.5f}, 20);
    UiKit::Stretch(wall);
    wall.Owner().SetActive(false);

    Screens().SpawnBanner("Level 8!");
    game.Run(0.5f);
    EXPECT_TRUE(Shows("Level 8!"));
    wall.Owner().SetActive(true);
    game.Run(0.2f);
    EXPECT_FALSE(Shows("Level 8!"));
    wall.Owner().SetActive(false);
    game.Run(0.5f);
    EXPECT_TRUE(Shows("Level 8!"));
    game.Run(2.5f);
    EXPECT_TRUE(layer.Children().empty());

    wall.Owner().SetActive(true);
    Screens().SpawnBanner("Level 9!");
    game.Run(9);
    EXPECT_EQ(layer.Children().size(), 1u) << "waiting";
    game.Run(1.5f);
    EXPECT_TRUE(layer.Children().empty());
    wall.Owner().SetActive(false);
    game.Run(1);
    EXPECT_FALSE(Shows("Level 9!"));
}

/// A control that throbs where a banner's way begins has it take off and give way over and over. Those flights count as
/// time without room, so that it is dropped once its time is up rather than kept flickering for as long as the control
/// throbs.
TEST_F(MainScreen, ABannerThatKeepsGivingWayToAThrobbingControlIsDroppedInTime) {
    const Object& layer = Screens().Effects().fxLayer->Owner();
    for (const float top : {108.f, 114.f, 120.f}) {  // units above the middle of the screen
        UiButton& throbbing =
            Ui::Button(*layer.Parent(), "Throbbing", At::Center({0, top - 200}, {300, 400}), {.color = {0, 0, 1, 1}});
        Screens().SpawnBanner("Level 8!");
        int takeOffs = 0;
        bool shown = false;
        for (float t = 0; t < 13; t += Time::FixedStep) {
            throbbing.Frame().SetScale(1 + 0.08f * std::sin(6 * Time::RealNow()));
            game.Run(Time::FixedStep);
            takeOffs += !shown && Shows("Level 8!");
            shown = Shows("Level 8!");
        }
        EXPECT_GT(takeOffs, 5) << top;
        EXPECT_TRUE(layer.Children().empty()) << top;
        throbbing.Owner().DestroyNow();
    }
}

/// A banner under way leaves the screen when a card comes up, whatever the card leaves clear, every time one does, and
/// flies afresh once it has gone.
TEST_F(MainScreen, ABannerUnderWayWaitsForEveryCardThatComesUp) {
    Depart();
    const Ref<Object> panel = Screens().Pause().view.pausePanel;
    for (int card = 0; card < 2; ++card) {
        Screens().SpawnBanner("Level 8!");
        game.Run(1);
        ASSERT_TRUE(Shows("Level 8!")) << card;
        Screens().Pause().SetPaused(true);
        panel->SetActive(false);  // the menu is open, but lies nowhere near the banner
        game.Run(0.1f);
        EXPECT_FALSE(Shows("Level 8!")) << card;
        Screens().Pause().SetPaused(false);
        game.Run(0.5f);
        EXPECT_TRUE(Shows("Level 8!")) << card;
        game.Run(2.5f);
    }
}

TEST_F(MainScreen, TheOfferWaitsForWindowsAndKeepsItsSpacingAndCap) {
    auto& offer = game->Owner().Add<OfferPopup>();
    offer.menuChance = 1;
    GameState& state = game->State();
    state.onboarding.allOpen = true;
    EXPECT_FALSE(offer.CanOffer()) << "too little play time";
    state.playSeconds = 600;

    OfferPopup::OnMenu();
    Press(Screens().Tiles().view.settingsButton);
    game.Run(3);
    EXPECT_FALSE(OfferPopup::IsOpen());
    Press(Screens().Windows().Open()->closeButton);
    EXPECT_TRUE(OfferPopup::IsOpen());
    // Its own pictures keep the byte below 255 × alpha, where rounding would give the one above.
    const struct {
        const char* path;
        int side, x, y, alpha;
    } pixels[] = {
        {"Panel/Hero/Glow", 128, 65, 64, 242},    // 242.56, a pixel and a half right of the middle
        {"Panel/Hero/Rays", 256, 150, 128, 147},  // 147.81, on the ray that points right
        {"Panel/Inner/Sheen", 64, 1, 40, 102},    // (40 / 63)² of 255 is 102.80
    };
    for (const auto& [path, side, x, y, alpha] : pixels) {
        const Object* image = Scene::FindObject("Offer popup")->Find(std::string("SafeArea/") + path);
        ASSERT_TRUE(image) << path;
        EXPECT_EQ(image->Get<UiImage>()->GetSprite()->Paint(side).At(x, y).a, alpha) << path;
    }
    offer.Close("later");

    EXPECT_FALSE(offer.CanOffer());
    state.offers.lastShownUnix -= std::int64_t{8} * 60;
    EXPECT_TRUE(offer.CanOffer());
    offer.minMinutesBetween = 8.005f;  // 480.3 s, which 480 whole seconds do not reach
    state.offers.lastShownUnix = game->Clock().Now() - 480;
    EXPECT_FALSE(offer.CanOffer());
    offer.minMinutesBetween = 8;
    state.offers.shownToday = 3;
    EXPECT_FALSE(offer.CanOffer());
    --state.offers.day;
    EXPECT_TRUE(offer.CanOffer());
}

TEST(LoadingScreen, FadesAtThreeASecondHoweverLongTheFrame) {
    TestGame game({.build = [](RailwayGame& root) {
        const TrackSegment& line = TrackLayout().Straight(100);
        Object::Create("Depot").Add<TrainSpawner>().depotDeadEnds = {line.StartNode(), line.EndNode()};
        root.Owner().Add<LoadingScreen>();
    }});
    ASSERT_TRUE(RailwayGame::IsReady());
    ASSERT_TRUE(Scene::FindObject("Loading screen"));
    game.Run(1, 1);
    EXPECT_FALSE(Scene::FindObject("Loading screen")) << "a long frame ends the fade at once";
}

TEST(LoadingScreen, GoesOnceTheGameIsReadyButStaysToShowAFailure) {
    TestGame game({.build = [](RailwayGame& root) { root.Owner().Add<LoadingScreen>(); }});
    game.Run(0.5f);
    EXPECT_FALSE(Scene::FindObject("Loading screen"));

    const LogCapture log;
    game->State().settings.language = "ru";
    game.options.build = [](RailwayGame& root) {
        root.Owner().Add<LoadingScreen>();
        Loc::Changed.Add([] { throw std::runtime_error("no texts"); });
    };
    game.Restart();
    EXPECT_FALSE(RailwayGame::IsReady());
    EXPECT_TRUE(CanvasQuery::ShowsText("no texts"));
    Loc::Changed.Clear();
    Loc::SetLanguage("en");
}

}  // namespace
}  // namespace Railway::Game
