/*
 * Drives the game through `Playtest` and checks what scripts and test code can do with it. `Play`
 * starts a fresh game on the small scene of `BuildBench`, runs a script in it and returns the
 * printed text or the failure. The `Witness` in that scene notes what arrived in static fields,
 * which outlast the game, so a test reads them after `Play` returns and before the next call
 * clears them. The last three tests use `Playtest` directly, two of them with `FileOperations`
 * that make saving fail or crawl.
 */
#include "playtest/Playtest.h"

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/canvas/Ui.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Http.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "playtest/Script.h"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

namespace Railway {
namespace {

using testing::HasSubstr;

/// Writes down what reaches the game.
class Witness final : public Component {
public:
    static inline std::string Seen;
    static inline int FramesWithW = 0;
    static inline float LongestFrame = 0;

private:
    void OnUpdate() override {
        FramesWithW += Input::Held(Key::W);
        LongestFrame = std::max(LongestFrame, Time::RealDelta());
        // Lets a script cause an error inside the game's own update; `key X` expects it back as a
        // failure of that script line.
        if (Input::Pressed(Key::X)) throw std::runtime_error("derailed");
    }
    void OnPause(bool inBackground) override { Seen += inBackground ? "background " : "foreground "; }
    void OnLowMemory() override { Seen += "lowmemory "; }
    void OnQuit() override { Seen += "quit"; }
};

/// A red button in the top left corner that reports its click, and one that lies under a panel.
void BuildBench() {
    Witness::Seen.clear();
    Witness::FramesWithW = 0;
    Witness::LongestFrame = 0;
    Object::Create("Witness").Add<Witness>();

    Canvas& canvas = Canvas::Create("Bench", 0);
    Ui::Button(canvas, "Go", At::TopLeft({0, 0}, {300, 150}), {.color = {1, 0, 0, 1}}, "<b>Go</b> #1").Clicked.Add([] {
        Witness::Seen += "click ";
    });
    Ui::Button(canvas, "Hidden", At::Center({}, {300, 150}), {}, "Hidden");
    // The box reaches 50 further than the `Hidden` button on the left and right and 25 further
    // above and below, so no part of that button can be tapped.
    Ui::Box(canvas, "Cover", At::Center({}, {400, 200}), {});
}

/// What the script printed, or why it failed.
std::string Play(const std::string& script) {
    Playtest game({.launch = {.width = 640, .height = 360}, .buildScene = BuildBench});
    std::istringstream input(script);
    std::ostringstream output;
    try {
        PlayScript(game, input, output);
    } catch (const PlaytestError& error) {
        return error.what();
    }
    return output.str();
}

TEST(Playtest, InputTakesThePlayersRoad) {
    // The three taps on `Go` each click; the tap at 10 350 misses the button, and the drag that
    // starts on it is no click. A `#` inside quotes belongs to the label, whose tags are left out
    // when it is matched or printed.
    EXPECT_EQ(Play("# a comment\n\nwait 0.1\nuntil \"Go #1\" 1\ntap \"Go #1\"  # by text\ntap @Go\r\ntap 10 10\n"
                   "tap 10 350\ndrag 10 10 300 300\nhold W 0.5\nkey W\ntexts\n"),
              "Go #1\nHidden\n");
    EXPECT_EQ(Witness::Seen, "click click click quit");
    // The half second of `hold W` and the single `key W` add up to 31 frames, so this number
    // depends on the frame length.
    EXPECT_EQ(Witness::FramesWithW, 31);
}

TEST(Playtest, TimeInTheBackgroundComesAsOneLongFrame) {
    // The second `background` changes nothing, and the line after `quit` is not run, or it would
    // fail as an unknown command.
    EXPECT_EQ(Play("background\nbackground\nwait 60\nforeground\nwait 1\nlowmemory\nquit\nnever read"), "");
    EXPECT_EQ(Witness::Seen, "background foreground lowmemory quit");
    EXPECT_NEAR(Witness::LongestFrame, 60, 0.1);
}

TEST(Playtest, FailuresNameTheirLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"tap \"Hidden\"", "no control labelled"},
        {"tap @Absent", "no control named"},
        {"tap 640 10", "off the screen"},
        {"until \"Never\" 0.2", "in vain"},
        {"key X", "derailed"},
        {"key Warp", "no key"},
        {"wait -1", "not a number"},
        {"wait", "expected wait SECONDS"},
        {"tap \"Go", "quotation mark"},
        {"jump", "unknown command"},
        {"listen 0.1 /no/such/folder/a.wav", "/no/such/folder"},
    };
    for (const auto& [line, complaint] : cases)
        EXPECT_THAT(Play("wait 0.1\n" + line), AllOf(testing::StartsWith("line 2: " + line), HasSubstr(complaint)));
}

TEST(Playtest, SavesWhatIsSeenAndHeard) {
    const TemporaryFolder folder;
    const std::string printed =
        Play(Utf8::Replace("listen 0.5 DIR/a.wav\nshot DIR/a.png\nstats", "DIR", folder.Path()));
    // The whole output can be parsed because `stats` is the only one of the three commands that
    // prints.
    const auto stats = Json::Read<PlaytestStats>(printed, Json::Mode::Strict);
    EXPECT_GT(stats.drawCalls, 0);
    EXPECT_GT(stats.rssMb, 0);
    // Four bytes for each tick of the frequency over half a second; the 200 bytes either way leave
    // room for the file's header.
    EXPECT_NEAR(Files::Read(folder.Path() + "/a.wav").size(), 0.5 * Recording::Frequency * 4, 200);

    const auto picture = Image::Decode(Files::Read(folder.Path() + "/a.png"));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->height, 360);
    // Image rows count from the bottom: row 356 of 360 lies just under the top edge, inside the
    // red button that scripts reach at 10 10.
    EXPECT_EQ(picture->At(3, 356), Color32(255, 0, 0, 255));
}

TEST(Playtest, SurroundingsAreInjectedAndOnlyTheDataFolderOutlivesAGame) {
    const TemporaryFolder folder;
    for (const int run : {0, 1}) {
        Playtest game({.launch = {.dataFolder = folder.Path()},
                       .seed = 5,
                       .now = 1'700'000'000,
                       .zone = "Asia/Tokyo",
                       .buildScene = [] {}});
        EXPECT_EQ(Preferences::GetInt("runs"), run);
        Preferences::SetInt("runs", run + 1);
        // Holds in both runs only if each game starts its generator anew from the seed and nothing
        // has drawn from it yet.
        EXPECT_EQ(Random::Value(), RandomGenerator(5).Value());
        game.Wait(2);
        // The injected time is 22:13:20 UTC; Tokyo is nine hours ahead, and the two seconds waited
        // make it 7:13:22 on the next day.
        EXPECT_EQ(Clock::LocalNow(), (DateTime{2023, 11, 15, 7, 13, 22}));
        EXPECT_EQ(Http::ParseDate(Http::Head("https://example.org", 1)->Response().Header("Date")), 1'700'000'002);
        game.Quit();
    }
}

/// The save's folder takes nothing more, while everything else may be written.
struct SaveFolderFull : FileOperations {
    void Write(OutputFile& file, std::string_view bytes) override {
        // Matches a part of the path, so a temporary copy such as `railway_save.json.tmp` is
        // refused too.
        if (file.Path().find("railway_save") != std::string::npos)
            throw FileError(file.Path() + ": No space left on device");
        FileOperations::Write(file, bytes);
    }
};

TEST(Playtest, AQuitThatCannotSaveSaysSoOnScreenAndThenEnds) {
    Playtest game;
    game.Until(Game::RailwayGame::IsReady, 30, "the game to be ready");
    // Swapped in once the game is ready, so its start is not affected, and taken out straight
    // after `Quit`, so the save has to fail within that call.
    Files::SetOperations(std::make_shared<SaveFolderFull>());
    game.Quit();
    Files::SetOperations(nullptr);
    game.Step();
    EXPECT_TRUE(game.Shows("Your last play could not be saved"));
    // These 5 s and the 2 s allowed below bracket how long the notice stays up.
    game.Wait(5);
    EXPECT_FALSE(game.HasQuit()) << "the player reads it first";
    game.Until([&] { return game.HasQuit(); }, 2, "the game to end");
}

/// Every write of the save takes a second, as on a slow network folder.
struct SlowSaveFolder : FileOperations {
    void Write(OutputFile& file, std::string_view bytes) override {
        if (file.Path().find("railway_save") != std::string::npos) std::this_thread::sleep_for(std::chrono::seconds(1));
        FileOperations::Write(file, bytes);
    }
};

TEST(Playtest, AScriptsQuitWaitsForASlowDiskAsAPlayerDoesAndEndsSaved) {
    // The script's own quit, and the one at its end: neither is taken for a second quit that does not wait.
    for (const char* script : {"wait 1\nquit\n", "wait 1\n"}) {
        const TemporaryFolder folder;
        Playtest game({.launch = {.dataFolder = folder.Path()}});
        game.Until(Game::RailwayGame::IsReady, 30, "the game to be ready");
        // Taken before the script runs, whose one second of waiting must then be in the file: a
        // save left from the start would hold too little.
        const double played = Game::RailwayGame::Instance->State().playSeconds;
        Files::SetOperations(std::make_shared<SlowSaveFolder>());
        std::istringstream input(script);
        std::ostringstream output;
        PlayScript(game, input, output);
        Files::SetOperations(nullptr);
        EXPECT_TRUE(game.HasQuit()) << script;
        EXPECT_FALSE(game.QuitUnsaved()) << script;
        const auto saved = Game::GameState::FromJson(Files::Read(Paths::Join(folder.Path(), "railway_save.json")));
        ASSERT_TRUE(saved) << script;
        EXPECT_GE(saved->playSeconds, played + 1) << script << ": the save holds the last play";
    }
}

}  // namespace
}  // namespace Railway
