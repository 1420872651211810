#include "engine/base/Json.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/support/VirtualDisplay.h"
#include "engine/system/Files.h"
#include "game/core/GameState.h"
#include "journeys/Player.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <thread>

namespace Railway::Game {
namespace {

using namespace std::chrono_literals;

constexpr int Width = 640, Height = 360;
/// For each step. Nothing is timed: a machine that draws one frame a second gets there too.
constexpr auto Patience = 10min;
constexpr double SecondsBetweenTries = 10;  ///< of play; longer than from one save to the next

/// The built game in a window of its own. All that it tells the test is what it writes into its save.
class RunningGame {
public:
    RunningGame()
        : output(popen(Format("echo $$; unset WAYLAND_DISPLAY SDL_VIDEODRIVER; ALSOFT_DRIVERS=null exec '{0}/dovrana' "
                              "--offline --size {1}x{2} --data-dir '{3}' >&2",
                              Paths::FolderOf(Paths::FolderOf(Paths::Data("file"))), Width, Height, folder.Path())
                           .c_str(),
                       "re")) {
        if (!output || std::fscanf(output, "%d", &id) != 1) throw std::runtime_error("the game did not start");
    }
    ~RunningGame() {
        if (output) Quit();
    }
    RunningGame(const RunningGame&) = delete;

    /// Returns the exit status.
    int Quit() {
        kill(id, SIGTERM);
        return pclose(std::exchange(output, nullptr));
    }

    GameState Saved() const {
        return Json::Read<GameState>(Files::ReadIfExists(folder.Path() + "/railway_save.json").value_or("{}"));
    }

    /// False when the game has ended or the patience has. While it waits, `tryAgain` is shown the save now and then.
    bool Saves(const std::function<bool(const GameState&)>& condition,
               const std::function<void(const GameState&)>& tryAgain = {}) const {
        double triedAt = Saved().playSeconds;
        for (const auto end = std::chrono::steady_clock::now() + Patience; !condition(Saved());) {
            if (HasEnded() || std::chrono::steady_clock::now() > end) return false;
            if (const GameState saved = Saved(); tryAgain && saved.playSeconds > triedAt + SecondsBetweenTries) {
                triedAt = saved.playSeconds;
                tryAgain(saved);
            }
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

private:
    bool HasEnded() const {
        siginfo_t ended{};
        return waitid(P_PID, id, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0;
    }

    const TemporaryFolder folder;
    std::FILE* output;
    int id = 0;
};

/// Where a new game shows its doors button, as xdotool names a point of the window.
std::string FindDoorsButton() {
    Playtest play({.launch = {.width = Width, .height = Height}});
    Player(play).WaitForTheGame();
    const Vec2 point = CanvasQuery::FindTapByName(Player::Doors.button).value();
    return Format("{0} {1}", RoundToInt(point.x), Height - RoundToInt(point.y));
}

TEST(RealWindow, ANewGameIsStartedWithTheMouseAndTheKeyboard) {
    constexpr int OpenDoorsStep = 2, DriveToLakeStep = 5;
    const std::string doorsButton = FindDoorsButton();
    const VirtualDisplay display;
    RunningGame game;

    ASSERT_TRUE(game.Saves([](const GameState& saved) { return saved.tutorial.step == OpenDoorsStep; }));
    display.Act("search --sync --onlyvisible --name Dovrana windowfocus mousemove --window %1 " + doorsButton +
                " click 1");
    ASSERT_TRUE(game.Saves([](const GameState& saved) {
        return saved.train.trip && saved.train.trip->serviceComplete;
    })) << "the click did not board the passengers";

    // The test cannot see the screen, and the doors may refuse to close at the moment that it happens to choose.
    const auto closeTheDoors = [&](const GameState& saved) {
        if (saved.train.trip && saved.train.trip->doorsOpen) display.Act("key q");
    };
    display.Act("key q keydown w");
    ASSERT_TRUE(
        game.Saves([](const GameState& saved) { return saved.tutorial.step == DriveToLakeStep; }, closeTheDoors))
        << "the keys did not close the doors and start the train";
    display.Act("keyup w");

    EXPECT_EQ(game.Quit(), 0);
    EXPECT_TRUE(game.Saved().train.trip->wasMoving);
}

}  // namespace
}  // namespace Railway::Game
