/*
 * Checks that a harmed, altered or cut-off save either still loads or is set aside, using the save
 * that MidGameSave plays up. Vandal turns that text into a damaged one, Put writes it as the save
 * file and Load reads it back through the real save system, without starting a game. The other two
 * tests run the game itself, in this process on falsified saves and as a child process that is
 * killed while it saves. Load points the process-wide user folder at a test's temporary folder, so
 * the tests that call it reset that path at their end.
 */
#include "journeys/robustness/Monkey.h"

#include "engine/base/Json.h"
#include "engine/system/Files.h"
#include "game/core/AntiCheat.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/RailwayGame.h"
#include "game/core/SaveSystem.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

namespace Railway::Game {
namespace {

/// Damages a saved text in the ways that disks, editors and cheats do.
class Vandal {
public:
    // The seed fixes the damage, so the seed number in a failure message is enough to repeat it.
    // Edits are made to the held text itself, so a second call would damage the already damaged
    // text.
    Vandal(std::string save, int seed) : text(std::move(save)), random(seed) {}

    std::string Wreck() {
        switch (random.Range(0, 4)) {
        case 0: return text.substr(0, Anywhere());
        case 1:
            // Each round flips one bit of one byte, which can break the JSON, alter a value or
            // leave bytes that are not valid text.
            for (int flips = random.Range(1, 6); flips > 0; --flips)
                text[Anywhere()] ^= static_cast<char>(1 << random.Range(0, 8));
            return text;
        // Numbers are given values of another type or out of range, such as 1e999, and texts
        // become a number or null, so the JSON mostly still parses but no longer fits its fields.
        case 2: return Replace({"null", "[]", "{}", "\"text\"", "true", "1e999", "0.5", "[[null]]"}, {"7", "null"});
        default: return Falsify();
        }
    }

    /// The result is still a well-formed save, and half the time a properly signed one.
    std::string Falsify() {
        // Numbers are replaced by numbers and texts by texts here, unlike in Wreck, so that the
        // fields can still be read and only their values are implausible.
        Replace({"0", "-1", "-7", "1", "3", "64", "99999", "2147483647", "-2147483648"},
                {"\"\"", "\"nowhere\"", "\"forest\"", "\"wood\""});
        if (random.Range(0, 2) == 0) return text;
        // Signing needs the parsed state, so a text that cannot be read as one is returned
        // unsigned.
        const auto state = Parse();
        if (!state) return text;
        // The old signature is emptied first, so that it is not part of the JSON handed to Sign.
        state->_sig.clear();
        return AntiCheat::Sign(state->ToJson()).value();
    }

    std::shared_ptr<GameState> Parse() const {
        const auto state = Json::TryRead<GameState>(text);
        return state ? std::make_shared<GameState>(*state) : nullptr;
    }

private:
    std::size_t Anywhere() { return random.Range(0, static_cast<int>(text.size())); }

    // Makes up to a few dozen edits, each on the first key found after a random position. The
    // search looks for a key's closing quote and colon. Values that start with neither a quote, a
    // digit nor a minus, such as lists, objects and booleans, are left alone.
    std::string Replace(std::vector<std::string> forNumbers, const std::vector<std::string>& forTexts) {
        for (int edits = random.Range(1, 40); edits > 0; --edits) {
            const std::size_t colon = text.find("\":", Anywhere());
            // No key follows the chosen position; the edit is used up without a change.
            if (colon == text.npos) continue;
            // For "level":3, the closing quote is at 6, so the value starts at 8 and, with the
            // comma at 9, has length 1.
            const std::size_t start = colon + 2;
            const std::size_t length = text.find_first_of(",}", start) - start;
            // Keys ending in Unix sometimes get the largest signed 64-bit number, to strain
            // arithmetic on times.
            const bool wide = text.compare(colon - 4, 4, "Unix") == 0 && random.Range(0, 2) == 0;
            if (text[start] == '"')
                text.replace(start, length, random.Pick(forTexts));
            else if (std::isdigit(text[start]) || text[start] == '-')
                text.replace(start, length, wide ? "9223372036854775807" : random.Pick(forNumbers));
        }
        return text;
    }

    std::string text;
    RandomGenerator random;
};

/// What the next start would make of the data folder; none for a new game.
std::shared_ptr<GameState> Load(const TemporaryFolder& folder) {
    Paths::SetUserFolder(folder.Path());
    std::shared_ptr<GameState> loaded;
    // The callback writes to a local through a reference, so it has to run before this function
    // returns. A new game leaves the result null, which callers read as a refused save.
    SaveSystem(std::make_unique<PlayerPrefsSaveBackend>(), 1).Load([&](std::shared_ptr<GameState> state, bool isNew) {
        if (!isNew) loaded = std::move(state);
    });
    return loaded;
}

void Put(const TemporaryFolder& folder, const std::string& text) {
    Files::Write(Paths::Join(folder.Path(), PlayerPrefsSaveBackend::FileName), text);
}

// A save that is refused must survive byte for byte in the backup file. An empty text is let
// through without that check, as there is nothing to keep.
TEST(DamagedSaves, LoadOrAreKeptAsTheBackup) {
    const std::string sound = MidGameSave();
    const TemporaryFolder folder;
    int loaded = 0, refused = 0;
    for (int seed = 0; seed < (Playtest::LongRuns() ? 10'000 : 200); ++seed) {
        const std::string text = Vandal(sound, seed).Wreck();
        const std::string kept = Paths::Join(folder.Path(), "railway_save.damaged.json");
        // The folder is shared by the seeds, so a backup left by an earlier one would otherwise be
        // compared with this text.
        Files::Remove(kept);
        Put(folder, text);
        if (Load(folder)) {
            ++loaded;
        } else if (!text.empty()) {
            ++refused;
            ASSERT_EQ(Files::ReadIfExists(kept), text) << "seed " << seed;
        }
    }
    // Both outcomes must occur, or the loop would pass without having tested one of them.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
    Paths::SetUserFolder("");
}

/// The parameter is one of ten shares of the seeds.
class FalsifiedSaves : public testing::TestWithParam<int> {};

TEST_P(FalsifiedSaves, CanBePlayed) {
    const std::string sound = MidGameSave();
    // Share 3 takes seeds 3, 13, 23 and so on below the limit, so the ten shares cover each seed
    // once and can run separately.
    for (int seed = GetParam(); seed < (Playtest::LongRuns() ? 500 : 20); seed += 10) {
        const TemporaryFolder folder;
        Put(folder, Vandal(sound, seed).Falsify());
        try {
            // MidGameSave plays from the default time, so starting 3600 later keeps the clock
            // ahead of the save.
            Playtest game({.launch = {.dataFolder = folder.Path()}, .now = PlaytestOptions().now + 3600});
            game.Until(RailwayGame::IsReady, 10, "the game to be ready");
            game.Hold(Key::W, 3);
            game.Press(Key::Escape);
            game.Wait(1);
            game.Quit();
        } catch (const PlaytestError& error) {
            ADD_FAILURE() << "seed " << seed << ": " << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Share, FalsifiedSaves, testing::Range(0, 10), testing::PrintToStringParamName());

/// Starts the playtest program on a script that does nothing but save, and kills it some time after its first write.
void KillWhileSaving(const TemporaryFolder& folder, const std::string& script, std::chrono::microseconds after) {
    const std::string savePath = Paths::Join(folder.Path(), PlayerPrefsSaveBackend::FileName);
    const std::string before = Files::Read(savePath);
    const std::string program = Paths::Join(Paths::FolderOf(Paths::FolderOf(Paths::Data("settings.json"))), "playtest");
    const char* arguments[] = {program.c_str(), "--data-dir", folder.Path().c_str(), script.c_str(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ), 0);

    int status = 0;
    // Waits until the file differs from what it held before the start, which shows that the child
    // has begun saving. With WNOHANG, waitpid gives 0 as long as the child runs, so a child that
    // exits early fails the test instead of leaving this loop endless.
    while (Files::Read(savePath) == before) {
        ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "it ended before it saved";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    // Collects the child so that no zombie remains and the folder is no longer written to. The
    // status then proves that the kill ended it, not the end of its script.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(KilledGame, IsAlwaysContinued) {
    const TemporaryFolder folder;
    Put(folder, MidGameSave());
    const std::string script = Paths::Join(folder.Path(), "saving.txt");
    std::string lines = "wait 0.5\n";
    // The long run of pairs keeps the child busy saving until the kill, which comes at most 0.4
    // seconds after its first write.
    for (int save = 0; save < 20'000; ++save) lines += "background\nforeground\n";
    Files::Write(script, lines);

    RandomGenerator random(1);
    int sessions = Load(folder)->sessions;
    for (int kills = Playtest::LongRuns() ? 200 : 4; kills > 0; --kills) {
        KillWhileSaving(folder, script, std::chrono::microseconds(random.Range(0, 400'000)));
        const auto state = Load(folder);
        ASSERT_TRUE(state);
        // Each child start counts as one session. A lower number would mean that an older save
        // came back; with 2 before the first kill, 3 is expected after it.
        ASSERT_EQ(state->sessions, ++sessions);
    }
    Paths::SetUserFolder("");
}

}  // namespace
}  // namespace Railway::Game
