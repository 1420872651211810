/*
 * Checks what appears over the main screen: trip results, level and news cards, daily and offline
 * rewards, the derail popup, update notes, flying income, banners, the offer popup and the loading
 * overlay. Most tests change the game state or publish an event, run the game for a chosen time
 * and then ask the canvas which texts show and which buttons a tap can reach. Much depends on
 * order, since popups queue behind one another, and on timing, since fades and gathering windows
 * are hit partway. Restarts show what is kept in the saved state. The loading tests build small
 * games of their own without the fixture.
 */
#include "MainScreenFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Ui.h"
#include "engine/render/Image.h"
#include "engine/sound/AudioSource.h"
#include "engine/support/LogCapture.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"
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
    // The mission reward is income but not the trip's, and the refuelling is not taken off, so the
    // trip stands at 1000 here.
    game->Wallet().Add(Currency::Coins, 70, "reward_mission");
    game->Wallet().TrySpend(Currency::Coins, 30, "refuel");
    // The 1.9 tonnes from the forest are shown as 1 t. The 5 tonnes out of a warehouse do not
    // count, or the total would read 6.
    GameEvents::Publish(CargoDelivered{.goodId = "wood", .amount = 1.9f, .fromSite = "forest"});
    GameEvents::Publish(CargoDelivered{.goodId = "wood", .amount = 5, .fromSite = "warehouse"});
    game.Run(60, 0.2f);

    game.Restart(30);
    Settle();
    ASSERT_EQ(Screens().Current(), Stage::Driving);
    // Earned after the restart, this joins the 1000 from before it, which shows that the trip's
    // figures were kept and not begun afresh.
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
    // Two levels are gained during the trip, yet one card tells of both: it opens at 3, after the
    // trip result has been dismissed.
    GainLevel();
    GainLevel();
    ui.OnToDepot();
    Settle();
    EXPECT_FALSE(ui.Levels().IsShown());

    Press(ui.Trip().view.tripOkButton);
    EXPECT_EQ(view.levelNumberText->Text(), "3");
    EXPECT_TRUE(Shows("New locomotive"));
    // Looked up anew at each call, because the row's cards are replaced when the popup turns from
    // the level to the news.
    const auto firstCard = [&] { return view.levelUnlocksRow->Owner().Children().front(); };
    EXPECT_EQ(firstCard()->Get<UiRect>()->Size(), Vec2(180, 230));
    // Counted before the press, since showing the news takes it off the pending list.
    const std::size_t news = Unlocks::PendingNews().size();
    Press(view.levelOkButton);
    EXPECT_EQ(view.levelNumberText->Text(), "!");
    // One card of news holds five entries at most, so with eight pending it shows five and keeps
    // three.
    const std::size_t shown = std::min<std::size_t>(news, 5);
    EXPECT_EQ(view.levelUnlocksRow->Owner().Children().size(), shown);
    EXPECT_TRUE(Shows(Format("New features: {0}", shown)));
    // Up to three cards are 220 wide; four or five shrink to 180 so that the row fits.
    EXPECT_EQ(firstCard()->Get<UiRect>()->Size(), Vec2(shown < 4 ? 220 : 180, 240));
    EXPECT_TRUE(firstCard()->Find("Info")->Get<UiText>()->Text().starts_with("<size=17>"));
    EXPECT_EQ(firstCard()->Get<ProductCard>()->icon->GetSprite(), ui.Tiles().view.tasksButton->icon->GetSprite())
        << "the scheduled runs, first of the news, show the icon of the tile that leads to them";
    EXPECT_EQ(Unlocks::PendingNews().size(), news - shown) << "what does not fit is news for the next time";
    // The last part of the test needs news left over, so more than one cardful must have been
    // pending.
    EXPECT_GT(news, shown);

    // The button on a news card leads to the feature, which closes the popup and opens a window in
    // its place.
    Press(view.levelUnlocksRow, "Card0/Buttons/Main");
    EXPECT_FALSE(ui.Levels().IsShown());
    EXPECT_TRUE(ui.Windows().Open());

    ui.CloseWindow(ui.Windows().Open());
    Settle();
    EXPECT_FALSE(ui.Levels().IsShown()) << "the rest of the news waits for the next return to the depot";
    // Closing a window is not a return to the depot; entering the depot is what brings up the
    // remaining news.
    ui.EnterDepot();
    Settle();
    EXPECT_TRUE(ui.Levels().IsShown() && Shows(Format("New features: {0}", news - shown)));
}

/// A level gained in a window is told over it, and so are the features that it opens.
TEST_F(MainScreen, ALevelGainedInAWindowIsFollowedByItsNewsOverTheWindow) {
    RailwayUI& ui = Screens();
    const LevelPopupView& view = ui.Levels().view;
    Press(ui.Tiles().view.settingsButton);
    GainLevel();
    Settle();
    ASSERT_EQ(view.levelNumberText->Text(), "2");
    // Being shown is not enough: the button has to be what a tap reaches, above the open settings
    // window.
    ASSERT_TRUE(CanvasQuery::FindTap(*view.levelOkButton));
    ASSERT_FALSE(Unlocks::PendingNews().empty());

    Press(view.levelOkButton);
    // Dismissing the level card must leave the window beneath it open.
    EXPECT_TRUE(ui.Windows().Open());
    EXPECT_TRUE(ui.Levels().IsShown());
    EXPECT_EQ(view.levelNumberText->Text(), "!");
    EXPECT_TRUE(CanvasQuery::FindTap(*view.levelUnlocksRow->Owner().Find("Card0/Buttons/Main")->Get<UiButton>()));
}

/// A level that comes while the card of the one before fades out turns it back with its own cards, and none of the
/// cards that were closing stay.
TEST_F(MainScreen, ALevelThatComesWhileItsCardClosesShowsOnlyItsOwnCards) {
    const LevelPopupView& view = Screens().Levels().view;
    GainLevel();
    Settle();
    ASSERT_EQ(view.levelNumberText->Text(), "2");
    // The timber car opens at level 2, so its name marks the cards of the first popup.
    const std::string timberCar = game->Catalog()->Wagon("timber_car")->LocalizedName();
    ASSERT_TRUE(Shows(timberCar));
    // Clicked directly, because Press would settle for 0.4 s and let the fade finish. After 0.05 s
    // the card is still closing when the next level arrives.
    view.levelOkButton->Click();
    game.Run(0.05f);
    GainLevel();
    Settle();
    EXPECT_TRUE(Screens().Levels().IsShown());
    EXPECT_EQ(view.levelNumberText->Text(), "3");
    EXPECT_FALSE(view.levelUnlocksRow->Owner().Children().empty());
    EXPECT_FALSE(Shows(timberCar));
}

TEST_F(MainScreen, TheDailyRewardOpensByItselfOverATripResultButNotWithoutItsBalance) {
    DailyRewardWindow& daily = *Screens().Windows().view.dailyWindow;
    Depart();
    game->Wallet().Add(Currency::Coins, 100, "fare");
    // The fixture switched this off at the build; turned on during the trip, it takes effect on
    // the way back to the depot.
    daily.showOnStart = true;
    Screens().OnToDepot();
    Settle();
    EXPECT_TRUE(Screens().Trip().IsShown());
    ASSERT_TRUE(daily.IsOpen());
    EXPECT_TRUE(daily.cards[0]->Owner().IsActive());

    // The pointer is taken out of the catalog and held here, so that the same balance can be put
    // back afterwards.
    const std::shared_ptr<GameBalance> balance = std::exchange(game->catalog->balance, nullptr);
    // Called by hand so that the window takes notice of the missing balance now, without waiting
    // for its regular refresh.
    Screens().Bodies().UpdateSlow();
    for (const DailyRewardCard* card : daily.cards) EXPECT_FALSE(card->Owner().IsActive());
    // Click skips the check in Press that a button is interactable, so the claim itself is put to
    // the test.
    daily.claimButton->Click();
    Settle();
    game->catalog->balance = balance;
    EXPECT_EQ(game->State().dailyReward.streak, 0) << "nothing to claim without the balance";
}

TEST_F(MainScreen, OfflineIncomeIsShownOnlyAfterALongEnoughAbsence) {
    game->State().staff.push_back({"Drivers", 5});
    // 100 seconds away is too short to report and an hour is long enough. The longer absence comes
    // last, so its popup is still up for the checks after the loop.
    for (const auto& [away, shown] : {std::pair(100, false), std::pair(3600, true)}) {
        game.Restart(away);
        Settle();
        EXPECT_EQ(Screens().Offline().IsShown(), shown);
        EXPECT_EQ(game->offlinePending, shown);
    }
    EXPECT_TRUE(CanvasQuery::Faults().empty());
    // Read after the restart, when the income is already in the wallet. Taking it just dismisses
    // the popup and must not pay a second time.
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
    // The menu key would normally open the pause window; while the derail popup waits for an
    // answer it must do nothing.
    Screens().OnMenuKey();
    Settle();
    EXPECT_TRUE(GamePause::IsPaused() && Shows("Train derailed!") && Shows("42"));
    EXPECT_FALSE(Screens().Pause().IsOpen());
    const auto emblem = [](const Object& popup) {
        return popup.Find("Window/Medal/Emblem")->Get<UiImage>()->GetSprite();
    };
    EXPECT_EQ(emblem(*Scene::FindObject("DerailPopup")), emblem(*Screens().Offline().view.offlinePopup))
        << "a copy of the offline popup in all but its texts";

    // Settling still works in a paused game, so the popup's buttons can be pressed and it can fade
    // out while the train stands still.
    Press(Scene::FindObject("DerailPopup"), "Window/Take");
    EXPECT_EQ(givenUp, 1);
    EXPECT_EQ(Screens().Current(), Stage::Depot);
    EXPECT_FALSE(GamePause::IsPaused());
}

TEST_F(MainScreen, ADerailPopupThatCannotBeBuiltLeadsToTheDepotUnpaused) {
    Depart();
    // The derail popup is copied from the offline popup. With one of the buttons gone from that,
    // the copy cannot be completed.
    Screens().Offline().view.offlineDouble->Owner().DestroyNow();
    Screens().ShowDerail(
        30, [] {}, [] {});
    Settle();
    // The player must not be left in a paused game with nothing to press, so the failure ends the
    // trip as giving up does.
    EXPECT_EQ(Screens().Current(), Stage::Depot);
    EXPECT_FALSE(GamePause::IsPaused());
}

TEST_F(MainScreen, UpdateNotesShowOncePerVersion) {
    const auto notes = std::make_shared<UpdateNotes>();
    notes->version = "2.0";
    notes->pages = {{.textEn = "First page"}, {.textEn = "Second page"}};
    // Made through editCanvas so that the notes are there at the second restart as well. If they
    // were missing then, the popup would stay away for the wrong reason.
    editCanvas = [&](RailwayUI& ui) { ui.UpdateNews().updateNotes = notes; };
    game.Restart();
    Settle();
    const UpdatePopupView& view = Screens().UpdateNews().view;
    // The first page has nothing to go back to.
    EXPECT_TRUE(Shows("1 / 2") && !Widgets::IsShown(view.updateBack));
    Press(view.updateOk);
    EXPECT_TRUE(Shows("Second page"));
    // On the last page the same button closes the popup and marks this version as seen, which the
    // next restart relies on.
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
    // Income is gathered for 0.3 s. The second fare comes after 0.2 s, inside that time, so 0.4 s
    // after the first one a single sum of 1 250 is up.
    game.Run(0.2f);
    game->Wallet().Add(Currency::Coins, 250, "fare");
    game.Run(0.2f);
    EXPECT_TRUE(Shows("+1 250"));
    // One text and six icons. A second popup for the science would add children of its own.
    EXPECT_EQ(layer.Children().size(), 7u);
    game.Run(2);
    EXPECT_TRUE(layer.Children().empty());
    // The counter swells as icons reach it, and must come back to its exact size.
    EXPECT_EQ(Screens().Top().view.coinsText->Frame().Scale(), 1);
}

/// Each currency pops up on a line of its own below the middle of the screen, and sends its icons to its counter: two
/// at most for an amount under 10.
TEST_F(MainScreen, EachCurrencyPopsUpOnItsOwnLineWithItsIcons) {
    const UiRect& layer = *Screens().Effects().fxLayer;
    game->Wallet().Add(Currency::Coins, 1250, "fare");
    game->Wallet().Add(Currency::Gems, 20, "reward_mission");
    game->Wallet().Add(Currency::Science, 7, "reward_mission");
    game.Run(0.25f);
    EXPECT_TRUE(layer.Owner().Children().empty()) << "gathered for 0.3 s";
    // The total is now 0.35 s, just past the gathering time, so the popups exist but have hardly
    // moved.
    game.Run(0.1f);
    const struct {
        std::string text;
        float line;  ///< units from the middle
    } amounts[] = {{"+1 250", -60}, {"+20", -130}, {"+7", -200}};
    // The lines are 70 units apart in a fixed order, whatever the amounts are.
    for (const auto& [text, line] : amounts) {
        const Object* shown = nullptr;
        for (const Object* child : layer.Owner().Children())
            if (const UiText* label = child->Get<UiText>(); label && label->PlainText().starts_with(text))
                shown = child;
        ASSERT_TRUE(shown) << text;
        const Vec2 at = layer.FromScreen(shown->Get<UiRect>()->ScreenRect().Center());
        EXPECT_NEAR(at.x, 0, 0.5f) << text;
        // Allows the text to be from 0 to 4 units above its line.
        EXPECT_NEAR(at.y, line + 2, 2) << text << ": it has only begun to rise 30 units";
    }
    const auto icons = std::ranges::count_if(layer.Owner().Children(),
                                             [](const Object* child) { return child->name == "FlyingIcon"; });
    // Coins and gems send six icons each, and science, with an amount of 7, sends two.
    EXPECT_EQ(icons, 6 + 6 + 2);
    game.Run(2);
    EXPECT_TRUE(layer.Owner().Children().empty());
}

/// A banner swells 120 units above the middle of the screen, over whatever is up, drifts 20 units up while it stays,
/// then rises a further 220 as it fades over the last 40 % of its flight.
TEST_F(MainScreen, ABannerRisesFromAboveTheMiddleOverWhateverIsUp) {
    Depart();
    // The banner has to play over the pause window, and so must go on moving while the game is
    // paused.
    Screens().Pause().SetPaused(true);
    Settle();
    const UiRect& layer = *Screens().Effects().fxLayer;
    Screens().SpawnBanner("Level 8!");
    // The newest child is the last one. Held as a Ref, it can be tested for still being there at
    // each pose.
    const Ref<UiText> banner = layer.Owner().Children().back()->Get<UiText>();
    ASSERT_TRUE(banner && banner->Text() == "Level 8!");
    EXPECT_EQ(banner->FontSize(), 60) << "1.3 times 46";
    // At 0.8 s it has drifted 10 of its 20 units. At 1.9 s it is well into the rise but still
    // opaque, and at 2.08 s the fade is half done.
    const struct { float at, y, alpha; } poses[] = {{0, 120, 1}, {0.8f, 130, 1}, {1.9f, 240, 1}, {2.08f, 336.1f, 0.5f}};
    float now = 0;
    for (const auto& [at, y, alpha] : poses) {
        // Steps up to the frame nearest the wanted time. The half step keeps rounding errors in
        // the running sum from adding a frame too many.
        for (; now + Time::FixedStep / 2 < at; now += Time::FixedStep) game.Run(Time::FixedStep);
        ASSERT_TRUE(banner && Shows("Level 8!")) << at;
        const Vec2 place = layer.FromScreen(banner->Frame().ScreenRect().Center());
        EXPECT_NEAR(place.x, 0, 0.5f) << at;
        EXPECT_NEAR(place.y, y, 3) << at;
        EXPECT_NEAR(banner->GetColor().a, alpha, 0.05f) << at;
    }
    // This brings the time to 2.23 s, by when the banner has to have removed itself.
    game.Run(0.15f);
    EXPECT_TRUE(layer.Owner().Children().empty());
}

/// A press that begins on a button clicks when it is the pointer's: the first finger down, not one that joins it.
TEST_F(MainScreen, AButtonClicksUnderTheFirstFingerAlone) {
    const Vec2 button = *CanvasQuery::FindTap(*Screens().Tiles().view.settingsButton->button);
    // The middle of the screen, where a touch meets no button while no window is open.
    const Vec2 ground = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
    // A window already open would cover the ground point and spoil the first two cases.
    ASSERT_FALSE(CanvasQuery::FindTapByName("Window/TitleBar/Close"));
    const auto frame = [&] {
        InputFeed::BeginFrame();
        game.Run(Time::FixedStep);
    };
    const auto pressClicks = [&](std::initializer_list<std::pair<int, Vec2>> fingers) {
        // Fingers go down one per frame, which fixes which of them is first.
        for (const auto& [id, at] : fingers) {
            InputFeed::SetFinger(id, at, true);
            frame();
        }
        // The click is told by its sound, read while the fingers are still down. With no source on
        // the screen there was no sound, which counts as no click.
        const AudioSource* source = Screens().Owner().Get<AudioSource>();
        const bool clicked = source && source->IsPlaying();
        for (const auto& [id, at] : fingers) InputFeed::SetFinger(id, at, false);
        frame();
        Settle();
        return clicked;
    };
    EXPECT_FALSE(pressClicks({{1, ground}})) << "nothing to press";
    EXPECT_FALSE(pressClicks({{1, ground}, {2, button}}));
    EXPECT_TRUE(Screens().Windows().Open()) << "the second finger's press works all the same";
    Screens().CloseWindow(Screens().Windows().Open());
    Settle();
    // The window opened by the second finger was closed first, so that the button lies free again.
    EXPECT_TRUE(pressClicks({{1, button}}));
}

TEST_F(MainScreen, TheOfferWaitsForWindowsAndKeepsItsSpacingAndCap) {
    auto& offer = game->Owner().Add<OfferPopup>();
    // Takes chance out of it: whenever an offer is allowed, it comes.
    offer.menuChance = 1;
    GameState& state = game->State();
    state.onboarding.allOpen = true;
    EXPECT_FALSE(offer.CanOffer()) << "too little play time";
    // Ten minutes of play, enough for the offer to be allowed.
    state.playSeconds = 600;

    // The offer is asked for first and the window opened right after, so it has to wait for as
    // long as the window stays open, here more than three seconds.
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
        {"Panel/Inner", 64, 6, 7, 114},           // 114.24, on the soft edge of a corner
        {"Panel/Close", 128, 18, 19, 90},         // 90.72, on the soft edge of the disc
    };
    for (const auto& [path, side, x, y, alpha] : pixels) {
        const Object* image = Scene::FindObject("Offer popup")->Find(std::string("SafeArea/") + path);
        ASSERT_TRUE(image) << path;
        // The sprite is painted at the size given in the row, and the comparison is exact, so
        // rounding up by a single step of alpha already fails.
        EXPECT_EQ(image->Get<UiImage>()->GetSprite()->Paint(side).At(x, y).a, alpha) << path;
    }
    const Object& popup = *Scene::FindObject("Offer popup")->Find("SafeArea");
    EXPECT_EQ(popup.Find("Panel")->Get<UiImage>()->GetSprite()->Border(), Insets(24)) << "its corners keep their size";
    EXPECT_EQ(popup.Find("Panel/Button")->Get<UiImage>()->GetSprite(),
              popup.Find("Later")->Get<UiImage>()->GetSprite());
    // The main button's slab and shine are its own children, drawn over its face, and a press below it misses it.
    for (const char* part : {"Panel/Button/Under", "Panel/Button/Shine"})
        EXPECT_FALSE(popup.Find(part)->Get<UiImage>()->IsHitTarget()) << part;
    // Closing leaves the time of this showing in the state, so another offer is refused at once.
    offer.Close("later");

    EXPECT_FALSE(offer.CanOffer());
    // Moves the last showing eight minutes back, which satisfies the spacing without running the
    // clock.
    state.offers.lastShownUnix -= std::int64_t{8} * 60;
    EXPECT_TRUE(offer.CanOffer());
    offer.minMinutesBetween = 8.005f;  // 480.3 s, which 480 whole seconds do not reach
    state.offers.lastShownUnix = game->Clock().Now() - 480;
    EXPECT_FALSE(offer.CanOffer());
    // With exactly 480 seconds gone, a spacing of 8 minutes is met again, which leaves the daily
    // cap below as the one thing that can refuse.
    offer.minMinutesBetween = 8;
    state.offers.shownToday = 3;
    EXPECT_FALSE(offer.CanOffer());
    // The count belongs to the stored day. Once that day is yesterday, its three showings no
    // longer weigh on today.
    --state.offers.day;
    EXPECT_TRUE(offer.CanOffer());
}

TEST(LoadingScreen, ShowsTheDepotUntilItHasFadedAtThreeASecondHoweverLongTheFrame) {
    TestGame game({.build = [](RailwayGame& root) {
        const TrackSegment& line = TrackLayout().Straight(100);
        Object::Create("Depot").Add<TrainSpawner>().depotDeadEnds = {line.StartNode(), line.EndNode()};
        root.Owner().Add<LoadingScreen>();
    }});
    ASSERT_TRUE(RailwayGame::IsReady());
    ASSERT_TRUE(Scene::FindObject("Loading screen"));
    // At three a second, 0.2 s takes off 0.6 and leaves the overlay at 0.4.
    game.Run(0.2f);
    EXPECT_TRUE(Scene::FindObject("Loading camera")) << "the view of the depot lasts through the fade";
    EXPECT_TRUE(Scene::FindObject("Loading screen"));
    // A single frame of one second, worth 3 of fading against the 0.4 that is left.
    game.Run(1, 1);
    EXPECT_FALSE(Scene::FindObject("Loading screen")) << "a long frame ends the fade at once";
    EXPECT_FALSE(Scene::FindObject("Loading camera"));
}

/// The view of the depot takes the place of the backdrop, which was all that stopped a tap: the game beneath stays out
/// of reach all the same until the overlay has faded halfway.
TEST(LoadingScreen, KeepsTheGameBeneathOutOfReachUntilItHasFadedHalfway) {
    TestGame game({.build = [](RailwayGame& root) {
        const TrackSegment& line = TrackLayout().Straight(100);
        Object::Create("Depot").Add<TrainSpawner>().depotDeadEnds = {line.StartNode()};
        root.Owner().Add<LoadingScreen>();
    }});
    // The button fills its canvas, so nothing but the overlay can keep a tap from reaching it.
    const UiButton& beneath = Ui::Button(Canvas::Create("Game", 0).Owner(), "Pause", At::Fill(), {});
    game.Run(0.1f);
    ASSERT_TRUE(Scene::FindObject("Loading camera"));
    EXPECT_FALSE(CanvasQuery::FindTap(beneath)) << "at seven tenths";
    // Now 0.2 s in all: 1 - 0.6 = 0.4 is below half, although the overlay can still be seen.
    game.Run(0.1f);
    EXPECT_TRUE(CanvasQuery::FindTap(beneath)) << "at four tenths";
}

TEST(LoadingScreen, GoesOnceTheGameIsReadyButStaysToShowAFailure) {
    // There is no depot in this scene, so the overlay has to go without a view of one.
    TestGame game({.build = [](RailwayGame& root) { root.Owner().Add<LoadingScreen>(); }});
    game.Run(0.5f);
    EXPECT_FALSE(Scene::FindObject("Loading screen"));

    const LogCapture log;
    // A language other than the current one makes the restart switch it, and that switch is what
    // raises Loc::Changed.
    game->State().settings.language = "ru";
    game.options.build = [](RailwayGame& root) {
        root.Owner().Add<LoadingScreen>();
        // The handler is added after the loading screen, so the screen is already there to show
        // the message when the start fails.
        Loc::Changed.Add([] { throw std::runtime_error("no texts"); });
    };
    game.Restart();
    EXPECT_FALSE(RailwayGame::IsReady());
    EXPECT_TRUE(CanvasQuery::ShowsText("no texts"));
    // Loc is shared by all tests in the process. The throwing handler goes first, since setting
    // the language back would otherwise call it again.
    Loc::Changed.Clear();
    Loc::SetLanguage("en");
}

}  // namespace
}  // namespace Railway::Game
