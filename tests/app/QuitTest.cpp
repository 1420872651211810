// A quit waits for the last save as long as that may sensibly take, and says what became of it.

#include "app/Application.h"
#include "engine/base/Workers.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "game/core/RailwayGame.h"
#include "game/core/TimeSync.h"
#include "game/localisation/Loc.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/screens/SaveNotices.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <atomic>

namespace Railway::Game {
namespace {

/// Every write of the save hangs until it is let go, as on a network folder whose server has gone, or fails at once.
struct StalledDisk : FileOperations {
    std::atomic<bool> stalled = true;
    std::atomic<bool> failing = false;

    void Write(OutputFile& file, std::string_view bytes) override {
        if (file.Path().find("railway_save") != std::string::npos) {
            if (failing) throw FileError(file.Path() + ": no space left on the device");
            stalled.wait(true);
        }
        FileOperations::Write(file, bytes);
    }
    void Release() {
        stalled = false;
        stalled.notify_all();
    }
};

/// The root, a message line and the notices, on a small catalog.
void BuildSmallGame() {
    auto& root = Object::Create("RailwayGame").Add<RailwayGame>();
    root.catalog = SmallCatalog();
    root.addCompanions = [](Object& object) {
        object.GetOrAdd<TimeSync>();
        object.GetOrAdd<SaveNotices>();
    };
    Object::Create("Player").Add<TrainInteraction>();
}

struct Quit : testing::Test {
    static constexpr float Frame = 0.25f;  ///< real seconds

    const TemporaryFolder folder;
    std::shared_ptr<StalledDisk> disk = std::make_shared<StalledDisk>();
    std::optional<App::Application> game{std::in_place, App::Surroundings{.dataFolder = folder.Path()}, BuildSmallGame};

    Quit() {
        while (!RailwayGame::IsReady()) game->Advance(Frame);
        Files::SetOperations(disk);
    }
    ~Quit() override {
        disk->Release();
        game.reset();
        Workers::WaitUntilIdle();
        Files::SetOperations(nullptr);
    }

    static std::string Told() { return Scene::Find<TrainInteraction>()->LastMessage(); }
    /// Real seconds of frames until the game has quit.
    float RunOut() {
        float seconds = 0;
        for (; !game->HasQuit() && seconds < 60; seconds += Frame) game->Advance(Frame);
        return seconds;
    }
};

TEST_F(Quit, AStalledDiskIsWaitedForOnlySoLongAndKeepsTheFolderUntilItsWriteLands) {
    game->Notify(WindowNotice::Quit);
    EXPECT_FALSE(game->HasQuit());
    game->Advance(Frame);
    EXPECT_EQ(Told(), Loc::T("ui.save.quitting"));
    game->Advance(5);
    EXPECT_EQ(Told(), Loc::T("ui.save.quitting")) << "a slow disk is waited for";
    game->Advance(5);
    EXPECT_EQ(Told(), Loc::T("ui.save.quit_failed", folder.Path())) << "but not for ever";
    EXPECT_NEAR(RunOut(), 6, 2 * Frame) << "and the player can read why";
    EXPECT_TRUE(game->QuitUnsaved());

    const Stopwatch ending;
    game.reset();
    EXPECT_LT(ending.Seconds(), 5) << "the write that hangs does not keep the game from ending";
    EXPECT_THROW(App::Application::LockDataFolder(folder.Path()), FileError) << "nor does it lose the folder's lock";
    disk->Release();
    Workers::WaitUntilIdle();
    EXPECT_NO_THROW(App::Application::LockDataFolder(folder.Path())) << "which goes once the write has landed";
}

TEST_F(Quit, TheNoticeOfASaveThatFailedAtOnceStandsItsTimeThoughTheFrameThatCarriedTheQuitWasSlow) {
    disk->failing = true;
    game->Notify(WindowNotice::Quit);
    EXPECT_EQ(Told(), Loc::T("ui.save.quit_failed", folder.Path()));
    game->Advance(3.6f);  // the frame in which the quit came, slow under load: nobody read the notice during it
    EXPECT_NEAR(RunOut(), 6, 2 * Frame);
    EXPECT_TRUE(game->QuitUnsaved());
}

TEST_F(Quit, AQuitInTheBackgroundWaitsForItsSaveOnlySoLongToo) {
    game->Notify(WindowNotice::FocusLost);
    game->Notify(WindowNotice::Background);
    game->Notify(WindowNotice::Quit);
    EXPECT_NEAR(RunOut(), 10 + 6, 1) << "the wait for the disk, then the notice's time";
    EXPECT_TRUE(game->QuitUnsaved());
}

TEST_F(Quit, ASlowSaveThatLandsEndsTheGameAsSaved) {
    game->Notify(WindowNotice::Quit);
    game->Advance(3);
    EXPECT_FALSE(game->HasQuit());
    disk->Release();
    Workers::WaitUntilIdle();
    EXPECT_LE(RunOut(), 2 * Frame);
    EXPECT_FALSE(game->QuitUnsaved());
}

TEST_F(Quit, ASecondQuitEndsTheWaitAtOnceAsUnsaved) {
    game->Notify(WindowNotice::Quit);
    game->Advance(1);
    game->Notify(WindowNotice::Quit);
    EXPECT_TRUE(game->HasQuit());
    EXPECT_TRUE(game->QuitUnsaved()) << "whether the last play reached the disk is not known";
}

}  // namespace
}  // namespace Railway::Game
