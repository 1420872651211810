/*
 * Plays through the menus, the cab and the windows as a player would, pressing widgets, asking for
 * the menu key and letting game time pass, then reads back the stage, the pause state, the open
 * window and what it shows. Most cases share the MainScreen fixture and reach the widgets through
 * the RailwayUI that Screens() returns. Filling and layout happen in later passes and saves on
 * background workers, so checks follow Settle, Run or Workers::WaitUntilIdle. Cases that swap the
 * file operations put them back at their end, since that setting is static and outlives a test.
 */
#include "MainScreenFixture.h"
#include "engine/base/Workers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/system/Files.h"
#include "game/core/GameEvents.h"
#include "game/core/GamePause.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/economy/GarageService.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/Tutorial.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainInputHub.h"
#include "game/ui/hud/MissionTexts.h"
#include "game/ui/screens/SaveNotices.h"
#include "game/ui/windows/AchievementsWindow.h"
#include "game/ui/windows/PromoWindow.h"
#include "game/ui/windows/SocialMenu.h"
#include "game/ui/windows/WindowBodies.h"

#include <limits>
#include <map>

namespace Railway::Game {
namespace {

TEST_F(MainScreen, GoesFromTheDepotToTheCabAndBack) {
    RailwayUI& ui = Screens();
    EXPECT_EQ(ui.Current(), Stage::Depot);
    Press(ui.Depot().view.mainButton);
    EXPECT_EQ(ui.Current(), Stage::Consist);
    EXPECT_TRUE(RailwayUI::InMenu());

    Press(ui.Consist().view.departButton);
    EXPECT_EQ(ui.Current(), Stage::Transition);
    EXPECT_FALSE(TrainSpawner::Instance->IsDeployed());
    // The departure takes exactly this long. The train is checked as not yet deployed before the
    // run, and the cab counts as the current screen only after it.
    game.Run(ui.Showcase().departDuration);
    EXPECT_TRUE(RailwayUI::IsDrivingScreen());
    EXPECT_FALSE(Widgets::IsShown(ui.Tiles().view.settingsButton));

    Press(ui.Top().view.pauseButton);
    Press(ui.Pause().view.toDepotButton);
    EXPECT_EQ(ui.Current(), Stage::Depot);
    EXPECT_TRUE(Widgets::IsShown(ui.Tiles().view.settingsButton) && !Widgets::IsShown(ui.Top().view.pauseButton));
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_FALSE(ui.Trip().IsShown()) << "a trip that earned nothing has no result";
}

TEST_F(MainScreen, ANewPlayerStartsInTheCabAndAResetFromThePauseMenuDoesNotStayPaused) {
    game.options.companions = true;
    game.Restart();
    Settle();
    EXPECT_EQ(Screens().Current(), Stage::Driving);
    EXPECT_EQ(game.Sent("quick_start").size(), 1u);

    // The reset arrives while the pause menu is open. The menu and the global GamePause are
    // checked separately below, because closing one without releasing the other would leave the
    // new game standing still.
    Screens().Pause().SetPaused(true);
    TrainSpawner::Instance->TryReturn(true);
    game->ResetProgress();
    game.Run(2);
    EXPECT_FALSE(Screens().Pause().IsOpen());
    EXPECT_FALSE(GamePause::IsPaused());
}

TEST_F(MainScreen, TheMenuKeyClosesTheTopmostThingAndOnlyDrivingPauses) {
    RailwayUI& ui = Screens();
    Press(ui.Tiles().view.settingsButton);
    EXPECT_TRUE(RailwayUI::AnyPopupOpen());
    EXPECT_FALSE(GamePause::IsPaused());
    ui.Hub()->RequestMenu();
    // The first request closes the settings window. This second one finds nothing open, and in the
    // depot it must not bring up the pause menu.
    ui.Hub()->RequestMenu();
    EXPECT_FALSE(ui.Windows().Open() || ui.Pause().IsOpen());

    Depart();
    ui.Hub()->RequestMenu();
    Press(ui.Pause().view.pauseSettingsButton);
    // Settings opened from the pause menu lie above it, so this request takes away the settings
    // alone and the game stays paused. The next one closes the pause menu and lets the game run.
    ui.Hub()->RequestMenu();
    EXPECT_TRUE(!ui.Windows().Open() && ui.Pause().IsOpen() && GamePause::IsPaused());
    ui.Hub()->RequestMenu();
    EXPECT_FALSE(GamePause::IsPaused());
}

/// A disk on which nothing can be written.
struct ReadOnlyDisk : FileOperations {
    void Write(OutputFile& file, std::string_view) override {
        // The error code matters as much as the throw: the notice expected in the test below names
        // a read-only disk as the cause.
        throw FileError(file.Path() + ": Read-only file system", EROFS);
    }
};

TEST_F(MainScreen, EveryWindowOpenWhileTheGameCannotSaveSaysSoInItsFooter) {
    Object::Create("Notices").Add<SaveNotices>();
    RailwayUI& ui = Screens();
    // Dereferences the open window, so it may be called only while one is open.
    const auto footer = [&] { return ui.Windows().Open()->footer->Text(); };
    // Built from the same text keys as the notice, which keeps the test independent of the
    // language in use.
    const std::string failed = Loc::T("ui.save.failed", Paths::UserFolder(), Loc::T("ui.save.cause_read_only"));
    ui.OpenWindow(ui.Windows().view.shopWindow);
    Files::SetOperations(std::make_shared<ReadOnlyDisk>());
    game->SaveNow();
    // The failure has to have happened on the worker before Settle can bring it to the screen.
    Workers::WaitUntilIdle();
    Settle();
    EXPECT_EQ(footer(), failed);
    game.Run(6);
    EXPECT_EQ(footer(), failed) << "beyond the footer's own time, to be read to the end";

    ui.CloseWindow(ui.Windows().view.shopWindow);
    // With no window open there is no footer to write to. The failure must outlast these twenty
    // seconds and appear in the next window, even though that is a different one.
    game.Run(20);
    ui.OpenWindow(ui.Windows().view.settingsWindow);
    Settle();
    EXPECT_EQ(footer(), failed) << "in a window that opened meanwhile";
    Files::SetOperations(nullptr);
}

/// A disk that the preferences cannot be written to once, with a fault of no standard kind.
struct PreferencesFailOnce : FileOperations {
    // Not derived from std::exception, so a handler that catches only that type would let it
    // through.
    struct Unplugged {};
    bool failed = false;
    void Write(OutputFile& file, std::string_view bytes) override {
        // Paths without "preferences" stop at the first condition and leave the flag alone. For
        // the first that matches, exchange returns false and sets the flag, so the write throws;
        // from the second on it returns true and the bytes go to the real write.
        if (file.Path().find("preferences") != std::string::npos && !std::exchange(failed, true)) throw Unplugged();
        FileOperations::Write(file, bytes);
    }
};

TEST_F(MainScreen, APreferencesWriteThatFailsOddlyCostsTheContestWindowNothingAndIsMadeGoodAtTheNext) {
    RailwayUI& ui = Screens();
    const UiWindow& contest = *ui.Windows().promoWindow;
    Files::SetOperations(std::make_shared<PreferencesFailOnce>());
    ui.OpenWindow(ui.Windows().promoWindow);
    game.Run(Time::FixedStep);  // The player's id is made as the entry is filled, and written in the background.
    Workers::WaitUntilIdle();
    const std::vector<Object*>& rows = contest.content->Owner().Children();
    // Guards front() and back() below, which are undefined on an empty vector.
    ASSERT_GT(rows.size(), 2u);
    EXPECT_EQ(rows.front()->name, "c:promo_hero_en");
    // The send button is the last row, so finding it shows that the failed write did not cut the
    // filling short halfway.
    EXPECT_EQ(rows.back()->name, "b:promo_send:1") << "filled to its end";
    const std::string id = PromoWindow::PlayerId();

    // The writer goes on, and the id that it could not write is still owed.
    Settle();
    // The disk fails only once, so this write succeeds. Nothing has changed the id since the
    // failure, so it reaches the file only if the failed write left it marked as unsaved.
    PlayerPrefsSaveBackend::SavePreferences();
    Workers::WaitUntilIdle();
    EXPECT_NE(Files::Read(Paths::User("preferences.json")).find(id), std::string::npos);
    Files::SetOperations(nullptr);
}

// A window is filled once a pass, also the first time: a row that is new learns the width that its text wraps to
// only from the layout after it, so it stands at its given height until the next pass.
TEST_F(MainScreen, AWindowsNewRowsStandAtTheirGivenHeightsUntilTheNextPass) {
    RailwayUI& ui = Screens();
    const Ref<UiWindow> settings = ui.Windows().view.settingsWindow;
    ui.OpenWindow(settings);
    Settle();
    const Object* toggle = settings->content->Owner().Find("b:help_toggle:1");
    ASSERT_TRUE(toggle);
    Press(toggle->GetInChildren<UiButton>());
    ui.CloseWindow(settings);
    Settle();
    // Opened a second time with the help switched on, so that the help row is new to this filling.
    ui.OpenWindow(settings);
    // A single step gives the window one filling and no more. A longer run would already show the
    // fitted height.
    game.Run(Time::FixedStep);
    const UiRect& content = *settings->content;
    const Object* help = content.Owner().Find("l:help_controls");
    ASSERT_TRUE(help);
    const UiText& text = *help->GetInChildren<UiText>();
    // The fitted row is the wrapped text's height plus 10. It has to exceed the given 56, or the
    // two height checks below could not tell the first pass from the next.
    const float fitted = text.PreferredHeight() + 10;
    ASSERT_GT(fitted, 56) << "it needs more than one line";
    EXPECT_EQ(help->Get<LayoutElement>()->Height().preferred, 56);
    Settle();
    EXPECT_FLOAT_EQ(help->Get<LayoutElement>()->Height().preferred, fitted);
}

TEST(PillSprite, IsAWhiteDiscSmoothedOverOnePixelAndSlicedThirtyOneIn) {
    const SpritePtr pill = SocialMenu::PillSprite();
    // Both calls return the same sprite, so every user of the pill shares one.
    EXPECT_EQ(pill, SocialMenu::PillSprite());
    EXPECT_EQ(pill->Size(), Vec2(64));
    // Insets of 31 on each side of a 64 pixel sprite leave a strip of 2 pixels in the middle to
    // stretch, while the round ends keep their shape.
    EXPECT_EQ(pill->Border(), Insets(31));
    const Image pixels = pill->Paint(64);
    struct Pixel {
        int x, y, alpha;
    };
    // The alphas fit a disc about (31.5, 31.5) whose cover is 31.5 minus the distance, clamped to
    // 0..1. Pixel (1, 24) lies 31.409 away, so 0.091 * 255 gives 23; (9, 9) lies 31.82 away and
    // gets 0, and (10, 10) at 30.41 is full.
    for (const auto [x, y, alpha] :
         {Pixel{32, 32, 255}, {1, 32, 254}, {0, 32, 0}, {1, 24, 23}, {9, 9, 0}, {10, 10, 255}}) {
        EXPECT_EQ(pixels.At(x, y).a, alpha) << x << ", " << y;
        // The colour stays white even where alpha is 0, so that filtering across the rim mixes in
        // no dark edge.
        EXPECT_EQ(pixels.At(x, y).r, 255);
    }
}

/// A contest panel's text that is longer than its box runs on below it and keeps every line.
TEST_F(MainScreen, TheContestPanelsKeepEveryLineOfTheirTexts) {
    RailwayUI& ui = Screens();
    ui.OpenWindow(ui.Windows().promoWindow);
    Settle();
    std::string paragraph;
    // Twelve sentences of 50 characters make 600. The height check below proves that this really
    // overflows each box; without it, a text that fits would pass the check for dropped lines and
    // show nothing.
    for (int sentence = 0; sentence < 12; ++sentence) paragraph += "Every word of this sentence is part of the rules. ";
    int labels = 0;
    for (UiText* text : ui.Windows().promoWindow->Owner().GetAllInChildren<UiText>()) {
        if (text->Owner().name != "Sub" && text->Owner().name != "Prize") continue;
        ++labels;
        text->SetText(paragraph);
        EXPECT_GT(text->Fitted().block.height, text->Frame().Height()) << text->Owner().Path();
        EXPECT_FALSE(text->Fitted().dropsLines) << text->Owner().Path();
    }
    // Also catches a renamed label, which the filter by name would otherwise skip in silence.
    EXPECT_EQ(labels, 7) << "the hero's and those of the six prizes";
}

TEST_F(MainScreen, TheCommunityBadgeStandsOnItsTilesBottomEdge) {
    Screens();
    Settle();
    const Object* badge = Scene::FindObject("Telegram");
    // The assignment inside the condition moves from the tile to its "Reward" child. The && keeps
    // a tile that was not found from being dereferenced.
    ASSERT_TRUE(badge && (badge = badge->Find("Reward")));
    const UiRect& rect = *badge->Get<UiRect>();
    // With the pivot in the middle of the lower edge, the placed position is that of the edge
    // itself, so a change of the badge's height would not shift it.
    EXPECT_EQ(rect.Pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(rect.LocalRect().Size(), Vec2(124, 40));
    EXPECT_EQ(rect.Placed().position, Vec2(0, 27));
    EXPECT_EQ(badge->Get<UiImage>()->GetSprite(), SocialMenu::PillSprite());
}

TEST_F(MainScreen, LockedTilesRefuseAndFinishedJobsLightBadges) {
    RailwayUI& ui = Screens();
    const Ref<MenuButton> base = ui.Tiles().view.baseButton;
    EXPECT_TRUE(base->Locked());
    Press(base);
    EXPECT_FALSE(ui.Windows().Open());
    // at(0) throws when no event was sent, so a missing event fails the test as surely as a wrong
    // one.
    EXPECT_TRUE(game.Sent("onb_locked_click").at(0).find("BaseUpgrades") != std::string::npos);

    game->State().onboarding.allOpen = true;
    const auto job = std::make_shared<JobRecord>();
    job->kind = "research";
    // The job's kind decides which tile lights up: finished research belongs to the base. Opening
    // the base window below puts the badge out again.
    GameEvents::Publish(JobCompleted{job});
    Settle();
    EXPECT_TRUE(base->badge->IsActive());
    Press(base);
    EXPECT_EQ(ui.Windows().Open(), ui.Windows().view.baseWindow);
    EXPECT_FALSE(base->badge->IsActive());

    ui.Say("In the footer");
    EXPECT_EQ(ui.Windows().Open()->footer->Text(), "In the footer");
    ui.OpenWindow(ui.Windows().view.shopWindow);
    // Opening a window that is already open must not count as a second visit, hence the single
    // "shop" event.
    ui.OpenWindow(ui.Windows().view.shopWindow);
    EXPECT_EQ(game.Sent("shop").size(), 1u);
}

TEST_F(MainScreen, ThePauseMenuMakesTheButtonsThatWereNotAuthored) {
    // Set before the restart, so that the screens come up with these buttons already gone.
    editCanvas = [](RailwayUI& ui) {
        const PauseMenuView& view = ui.Pause().view;
        for (UiButton* extra : {view.pauseFactoriesButton, view.pauseAchievementsButton, view.pausePhotoButton})
            extra->Owner().DestroyNow();
    };
    game.Restart();
    game->State().onboarding.allOpen = true;
    Settle();
    Depart();
    Screens().Pause().SetPaused(true);
    // The view is read afresh after the restart. Its field must now point to the button that the
    // menu made for itself, and that button must work like an authored one.
    Press(Screens().Pause().view.pauseAchievementsButton);
    EXPECT_EQ(Screens().Windows().Open(), Screens().Windows().view.achievementsWindow);
    EXPECT_TRUE(Shows("Photo mode"));
}

TEST_F(MainScreen, TheShowcaseCameraCirclesTheTrainAndStaysInsideAWall) {
    const Object& camera = Camera::Main()->Owner();
    const Vec3 train = TrainSpawner::Instance->Locomotive()->Owner().Position();
    const Vec3 before = camera.Position();
    game.Run(5);
    // Thirty degrees in five seconds is a turn of about 6 degrees a second. Heights are flattened
    // away so that only the circling counts.
    EXPECT_NEAR(Angle(Flat(before - train), Flat(camera.Position() - train)), 30, 3);

    // The circling stops first, or the camera would move away from the direction in which the wall
    // is about to be placed.
    Screens().Showcase().autoRotateSpeed = 0;
    const Vec3 outward = Normalized(Flat(camera.Position() - train));
    Object& wall = Object::Create("Wall");
    // The wall's middle is 7 m from the train and the box is 1 m thick, so its near face stands at
    // 6.5 m, the limit checked below.
    wall.SetPose(train + outward * 7.f, LookRotation(outward));
    wall.AddWith<BoxCollider>([](BoxCollider& box) { box.SetSize({40, 40, 1}); });
    game.Run(0.1f);
    EXPECT_LT(Dot(camera.Position() - train, outward), 6.5f);
    // The camera makes up for the lost distance by rising, not merely by moving closer.
    EXPECT_GT(camera.Position().y, before.y + 2);
}

/// Where the camera looks down from, and how far the train's middle lies off its line of sight, both in degrees.
std::pair<float, float> ShowcaseView() {
    const Object& camera = Camera::Main()->Owner();
    // Encloses the renderers of all spawned vehicles except those directly under a headlights
    // root, which would pull the middle away from the train's body.
    Bounds train;
    for (const Object* vehicle : TrainSpawner::Instance->Spawned())
        for (const Renderer* part : vehicle->GetAllInChildren<Renderer>())
            if (part->Owner().Parent()->name != LocoHeadlights::RootName) train.Include(part->WorldBounds());
    const Vec3 sight = camera.Forward();
    // For a unit direction, the sine of the downward pitch is -y: a y of -0.5 gives 30 degrees.
    return {std::asin(-sight.y) * RadToDeg, Angle(sight, train.Center() - camera.Position())};
}

TEST_F(MainScreen, TheShowcaseCameraLooksAtTheMiddleOfTheTrainFromTheMenuPitchWhateverItsLength) {
    game->Catalog()->Locomotive("chme3")->maxWagons = 7;
    std::vector<int>& wagons = game->State().train.wagons;
    // Brings the live wagon list to the wanted length by toggling off the last wagon or coupling
    // new coaches. An ASSERT that fails in here leaves only the lambda, so the caller asserts the
    // number of spawned vehicles again.
    const auto consist = [&](std::size_t count) {
        while (wagons.size() > count) ASSERT_TRUE(game->Garage().TryToggleWagon(wagons.back()).success);
        while (wagons.size() < count) {
            const int coach = game->Fleet().AddWagon(game->Catalog()->Wagon("coach"))->uid;
            ASSERT_TRUE(game->Garage().TryToggleWagon(coach).success);
        }
    };
    Press(Screens().Depot().view.mainButton);
    for (const std::size_t count : {0u, 3u, 7u}) {
        consist(count);
        game.Run(4);
        // One more than the wagons, for the locomotive.
        ASSERT_EQ(TrainSpawner::Instance->Spawned().size(), count + 1);
        const auto [pitch, offAxis] = ShowcaseView();
        EXPECT_NEAR(pitch, Screens().Showcase().menuCameraPitch, 0.1f) << count << " wagons";
        EXPECT_NEAR(offAxis, 0, 0.1f) << count << " wagons";
    }
}

TEST_F(MainScreen, ThePassOpensAtTheLastLevelReached) {
    game->State().onboarding.allOpen = true;
    RailwayUI& ui = Screens();
    const int levels = game->Objectives().BpLevels();
    // Above 4, so that the case of 4 levels stays apart from the case of all of them.
    ASSERT_GT(levels, 4);
    for (const int reached : {0, 1, 4, levels}) {
        game->State().battlePass.points = reached * game->Objectives().BpPointsPerLevel();
        ui.OpenWindow(ui.Windows().view.passWindow);
        Settle();
        // Level 1 stands at 0 and the last at 1. With 11 levels, reaching the fourth would give 3
        // / 10 = 0.3. No level reached gives a negative share, which is clamped to 0.
        EXPECT_FLOAT_EQ(ui.Bodies().pass.view.passScroll->HorizontalPosition(),
                        std::clamp((reached - 1.f) / (levels - 1.f), 0.f, 1.f))
            << reached;
        ui.CloseWindow(ui.Windows().view.passWindow);
        Settle();
    }
}

/// The size of a card follows its grid alone: the staff's and the research's their own, every other the shop's.
TEST_F(MainScreen, CardsTakeTheSizeOfTheirGrid) {
    game->State().onboarding.allOpen = true;
    RailwayUI& ui = Screens();
    MenuWindows& windows = ui.Windows();
    const auto sizes = [&](UiWindow& window) {
        // Keyed by the card's name, so that a failure tells which card is off. Inactive cards are
        // left out.
        std::map<std::string, Vec2> found;
        for (const ProductCard* card : window.Owner().GetAllInChildren<ProductCard>())
            if (card->Owner().IsActive()) found[card->Owner().name] = card->Owner().Get<UiRect>()->Size();
        return found;
    };
    ui.OpenWindow(windows.view.shopWindow);
    Settle();
    const std::map<std::string, Vec2> shop = sizes(*windows.view.shopWindow);
    ASSERT_TRUE(shop.contains("ad_coins") && shop.contains("coins_50"));
    for (const auto& [name, size] : shop) EXPECT_EQ(size, windows.shopCardSize) << name;

    windows.OpenBaseTab(Whereabouts::Staff);
    Settle();
    const std::map<std::string, Vec2> staff = sizes(*windows.view.baseWindow);
    ASSERT_FALSE(staff.empty());
    for (const auto& [name, size] : staff) EXPECT_EQ(size, windows.staffCardSize) << name;
}

TEST(AchievementBar, TheDoneShareIsGreenAndTheRestDarkGrey) {
    const std::string block = "\u2588";
    const auto blocks = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += block;
        return text;
    };
    // Counted in single precision: just short of whole rounds up to a full bar, and past a float's range to nothing.
    for (const auto& [fraction, done] : {std::pair{0.5, 8},
                                         {0.0, 0},
                                         {2.0, 16},
                                         {0.99999999, 16},
                                         {0.9999, 15},
                                         {1e39, 0},
                                         {-1.0, 0},
                                         {std::numeric_limits<double>::infinity(), 0}})
        EXPECT_EQ(AchievementsWindow::Bar(fraction),
                  "<color=#7fd17f>" + blocks(done) + "</color><color=#3a3f47>" + blocks(16 - done) + "</color>")
            << fraction;
}

}  // namespace
}  // namespace Railway::Game
