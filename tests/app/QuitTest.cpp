// A quit waits for the last save as long as that may sensibly take, and says what became of it.

#include "app/Application.h"
#include "engine/base/Workers.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/TimeSync.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/screens/SaveNotices.h"
#include "support/StalledDisk.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace Railway::Game {
namespace {

struct Quit : testing::Test {
    static constexpr float Frame = 0.25f;  ///< real seconds, as the frames tell them

    const TemporaryFolder folder;
    std::shared_ptr<StalledDisk> disk = std::make_shared<StalledDisk>();
    std::optional<App::Application> game{std::in_place, App::Surroundings{.dataFolder = folder.Path()}, BuildSmallGame};

    /// From a writer that has nothing left to do: the first save and the launch marker are written.
    Quit() {
        while (!RailwayGame::IsReady()) game->Advance(Frame);
        Workers::WaitUntilIdle();
        Files::SetOperations(disk);
    }
    ~Quit() override {
        disk->Release();
        game.reset();
        Workers::WaitUntilIdle();
        Files::SetOperations(nullptr);
    }

    static std::string Told() { return Scene::Find<TrainInteraction>()->LastMessage(); }
    /// Whether the message line shows the text in full, not fading nor gone.
    static bool Shows(const std::string& text) {
        const TrainInteraction& line = *Scene::Find<TrainInteraction>();
        return line.LastMessage() == text && Time::Now() - line.LastMessageTime() <
                                                 TrainInteraction::MessageSeconds(text) - TrainInteraction::FadeSeconds;
    }
    /// A write under way that the stalled disk holds up, with more science in the game after it, which the quit's
    /// save then holds.
    void StallAWriteAndPlayOn() {
        RailwayGame::Instance->SaveNow();
        disk->holding.wait(false);
        RailwayGame::Instance->Wallet().Add(Currency::Science, 777, "debug");
    }
    /// The science in the save on the disk, once the disk has been let go.
    std::int64_t ScienceSaved() {
        disk->Release();
        Workers::WaitUntilIdle();
        return GameState::FromJson(Files::Read(Paths::Join(folder.Path(), "railway_save.json")))->wallet.science;
    }
    /// Frames of `Frame` seconds each, four times as fast as the clock, as long as the game waits for its last save.
    /// The seconds on the clock since the quit.
    double WaitOut(const Stopwatch& sinceQuit) {
        while (RailwayGame::Instance->SavingAtQuit() && sinceQuit.Seconds() < 30) {
            game->Advance(Frame);
            std::this_thread::sleep_for(std::chrono::duration<double>(Frame / 4));
        }
        return sinceQuit.Seconds();
    }
    /// Seconds of frames until the game has quit, run as fast as they come.
    float RunOut() {
        float seconds = 0;
        for (; !game->HasQuit() && seconds < 60; seconds += Frame) game->Advance(Frame);
        return seconds;
    }
};

TEST_F(Quit, AStalledDiskIsWaitedForOnlySoLongOnTheClockAndKeepsTheFolderUntilItsWriteLands) {
    StallAWriteAndPlayOn();
    const Stopwatch sinceQuit;
    game->Notify(WindowNotice::Quit);
    EXPECT_FALSE(game->HasQuit());
    game->Advance(Frame);
    EXPECT_TRUE(Shows(Loc::T("ui.save.quitting")));
    EXPECT_NEAR(WaitOut(sinceQuit), 10, 0.5) << "a slow disk is waited for, but not for ever";
    EXPECT_EQ(Told(), Loc::T("ui.save.quit_failed", folder.Path(), Loc::T("ui.save.cause_too_slow")));
    EXPECT_NEAR(RunOut(), 6, 2 * Frame) << "and the player can read why";
    EXPECT_TRUE(game->QuitUnsaved());

    const Stopwatch ending;
    game.reset();
    // The end waits 2 s for work under way when the play was saved; below that, on however loaded a machine.
    EXPECT_LT(ending.Seconds(), 1.8) << "the write that hangs does not keep the game from ending";
    EXPECT_THROW(App::Application::LockDataFolder(folder.Path()), FileError) << "nor does it lose the folder's lock";
    EXPECT_EQ(ScienceSaved(), 0) << "the write under way lands, and the quit's save, given up, is not written after it";
    EXPECT_NO_THROW(App::Application::LockDataFolder(folder.Path())) << "and the lock goes once the write has landed";
}

/// The data folder deleted under the game just before the quit, and another made at its path, as by a second game.
std::string DeleteTheFolderAndMakeAnother(const std::string& folder) {
    // The game's first save may still come and go in it: what vanishes while it is being deleted is tried again.
    std::error_code error;
    for (int tries = 0; tries < 100 && (std::filesystem::remove_all(folder, error), error); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (error) throw std::filesystem::filesystem_error("the data folder cannot be deleted", folder, error);
    std::filesystem::create_directory(folder);
    return folder + "-2";
}

TEST_F(Quit, AFolderMadeAnewAtTheQuitIsToldBeforeTheWindowGoes) {
    disk->stallsSave = false;
    Workers::WaitUntilIdle();  // the first save's, which would write into the folder while it is deleted
    RailwayGame::Instance->Wallet().Add(Currency::Science, 777, "debug");
    const std::string beside = DeleteTheFolderAndMakeAnother(folder.Path());
    // The quit's save takes a second: long enough for the notice that the game is being saved, which gives way.
    disk->stallsSave = true;
    std::jthread answering([&] {
        disk->holding.wait(false);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        disk->Release();
    });
    game->Notify(WindowNotice::Quit);
    game->Advance(Frame);
    EXPECT_TRUE(Shows(Loc::T("ui.save.quitting")));
    WaitOut(Stopwatch());
    game->Advance(Frame);
    EXPECT_TRUE(Shows(Loc::T("ui.save.folder_made_anew", folder.Path(), beside)));
    EXPECT_NEAR(RunOut(), 6 - Frame, 2 * Frame) << "the player reads where the game is saved";
    EXPECT_FALSE(game->QuitUnsaved());
    game.reset();
    EXPECT_EQ(GameState::FromJson(Files::Read(Paths::Join(beside, "railway_save.json")))->wallet.science, 777);
    EXPECT_TRUE(std::filesystem::exists(Paths::Join(beside, "preferences.json")));
    std::filesystem::remove_all(beside);
}

TEST_F(Quit, AFolderMadeAnewStaysLockedUntilAWriteThatTheQuitGaveUpLandsAndTakesNothingAfterIt) {
    const std::string beside = DeleteTheFolderAndMakeAnother(folder.Path());
    game->Notify(WindowNotice::Quit);
    EXPECT_NEAR(WaitOut(Stopwatch()), 10, 0.5);
    RunOut();
    EXPECT_TRUE(game->QuitUnsaved());
    game.reset();
    EXPECT_THROW(App::Application::LockDataFolder(beside), FileError) << "the write under way keeps it";
    disk->Release();
    Workers::WaitUntilIdle();
    EXPECT_NO_THROW(App::Application::LockDataFolder(beside)) << "until it has landed";
    EXPECT_FALSE(std::filesystem::exists(Paths::Join(beside, "preferences.json"))) << "dropped with the quit's save";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ADD_FAILURE() << entry.path() << " in the other game's folder";
    std::filesystem::remove_all(beside);
}

TEST_F(Quit, PreferencesThatTheDiskHoldsUpStallNoFrameAndTheGameEndsOnceItsPlayIsSaved) {
    disk->stallsSave = false;
    disk->stallsPreferences = true;
    Preferences::SetInt("quit.test", 1);
    RailwayGame::Instance->Wallet().Add(Currency::Science, 777, "debug");
    // The disk answers in the end, at the latest when a quit that waits on it has been held up far too long.
    std::jthread answering([&] {
        disk->holding.wait(false);
        std::this_thread::sleep_for(std::chrono::seconds(5));
        disk->Release();
    });
    const Stopwatch sinceQuit;
    game->Notify(WindowNotice::Quit);
    // A wait for the preferences lasts the 5 s until the disk answers.
    EXPECT_LT(sinceQuit.Seconds(), 2.5) << "the quit's own frame writes nothing";
    EXPECT_LT(WaitOut(sinceQuit), 4) << "the play is saved, and the preferences are nobody's reason to wait";
    EXPECT_LT(RunOut(), 1);
    EXPECT_FALSE(game->QuitUnsaved());
    EXPECT_EQ(ScienceSaved(), 777);
    EXPECT_NE(Files::Read(Paths::Join(folder.Path(), "preferences.json")).find("quit.test"), std::string::npos);
}

TEST_F(Quit, TheNoticeOfASaveThatFailedAtOnceStandsItsTimeThoughTheFrameThatCarriedTheQuitWasSlow) {
    disk->failing = true;
    game->Notify(WindowNotice::Quit);
    EXPECT_EQ(Told(), Loc::T("ui.save.quit_failed", folder.Path(), Loc::T("ui.save.cause_no_space")));
    game->Advance(3.6f);  // the frame in which the quit came, slow under load: nobody read the notice during it
    EXPECT_NEAR(RunOut(), 6, 2 * Frame);
    EXPECT_TRUE(game->QuitUnsaved());
}

TEST_F(Quit, AQuitInTheBackgroundWaitsForItsSaveOnlySoLongToo) {
    game->Notify(WindowNotice::FocusLost);
    game->Notify(WindowNotice::Background);
    Preferences::SetInt("quit.test", 2);
    const Stopwatch sinceQuit;
    game->Notify(WindowNotice::Quit);
    EXPECT_NEAR(WaitOut(sinceQuit), 10, 0.5) << "the wait for the disk";
    EXPECT_NEAR(RunOut(), 6, 2 * Frame) << "then the notice's time";
    EXPECT_TRUE(game->QuitUnsaved());
    // The preferences that waited behind the save were dropped with it, and are not counted as written.
    EXPECT_TRUE(Preferences::TakeUnsaved());
}

TEST_F(Quit, ASlowSaveIsWaitedForOnTheClockHoweverFastTheFramesComeAndLandsAsSaved) {
    game->Notify(WindowNotice::Quit);
    int framesWithoutNotice = 0;
    for (int frame = 0; frame < 120; ++frame) {  // 30 s, as a playtest runs them
        game->Advance(Frame);
        if (!Shows(Loc::T("ui.save.quitting"))) ++framesWithoutNotice;
    }
    EXPECT_FALSE(game->HasQuit());
    EXPECT_EQ(framesWithoutNotice, 0) << "the notice stands for as long as the game waits";
    disk->Release();
    Workers::WaitUntilIdle();
    EXPECT_LE(RunOut(), 2 * Frame);
    EXPECT_FALSE(game->QuitUnsaved());
}

TEST_F(Quit, ASecondQuitEndsTheWaitAtOnceAsUnsaved) {
    StallAWriteAndPlayOn();
    game->Notify(WindowNotice::Quit);
    game->Advance(1);
    game->Notify(WindowNotice::Quit);
    EXPECT_TRUE(game->HasQuit());
    EXPECT_TRUE(game->QuitUnsaved()) << "whether the last play reached the disk is not known";
    game.reset();
    EXPECT_EQ(ScienceSaved(), 0) << "nor is the quit's save written after the write under way";
}

}  // namespace
}  // namespace Railway::Game
