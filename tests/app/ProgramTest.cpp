#include "engine/base/Format.h"
#include "engine/support/VirtualDisplay.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

namespace Engine {
namespace {

using testing::HasSubstr;

/// Runs the built programs as a user does.
struct Program : testing::Test {
    const TemporaryFolder home;
    std::string output;

    /// In the script `$bin` is the programs' folder, and the working and home folders are fresh.
    int Run(const std::string& script) {
        setenv("bin", Paths::FolderOf(Paths::FolderOf(Paths::Data("file"))).c_str(), 1);
        const int status = std::system(Format("cd '{0}' && export HOME=$PWD ALSOFT_DRIVERS=null && unset XDG_DATA_HOME "
                                              "WAYLAND_DISPLAY SDL_VIDEODRIVER && ({1}) >output 2>&1",
                                              home.Path(), script)
                                           .c_str());
        output = Files::Read(home.Path() + "/output");
        return WEXITSTATUS(status);
    }
};

TEST_F(Program, WhatStopsAStartIsSaidInOneLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"$bin/dovrana --fast", "unknown option --fast"},
        {"env -u DISPLAY $bin/dovrana --offline", "no display"},
        {"$bin/playtest absent.txt", "absent.txt"},
        {"$bin/playtest --data-dir /dev/null/saves /dev/null", "/dev/null/saves"},
        {"cp $bin/playtest . && ./playtest /dev/null", "data/settings.json"},
    };
    for (const auto& [script, complaint] : cases) {
        EXPECT_NE(Run(script), 0) << script;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(Program, AMistakeInTheCatalogIsAWarningAndTheGameStarts) {
    EXPECT_EQ(Run("cp -L $bin/playtest . && cp -rL $bin/data $bin/fonts . && echo '{\"goods\":5}' >data/catalog.json "
                  "&& ./playtest /dev/null"),
              0)
        << output;
    EXPECT_THAT(output, HasSubstr("warning: [Railway] Каталог: catalog.json: goods"));
}

TEST_F(Program, ACatalogThatCannotBeReadIsAnErrorAndTheGameGoesOnWithoutIt) {
    const VirtualDisplay display;
    EXPECT_EQ(
        Run("cp -L $bin/dovrana . && cp -rL $bin/data $bin/fonts . && echo '{\"goods\":[' >data/catalog.json && "
            "mkdir d && { ./dovrana --offline --data-dir d --size 320x180 & game=$!; }; "
            "until [ -s d/railway_save.json ] || ! kill -0 $game; do sleep 0.1; done; kill -TERM $game; wait $game"),
        0)
        << output;
    EXPECT_THAT(output, HasSubstr("warning: [Railway] Каталог: catalog.json: "));
    EXPECT_THAT(output, HasSubstr("error: [Railway] RailwayGame: не назначен каталог (GameCatalog)."));
}

TEST_F(Program, TheGameSavesUnderTheHomeFolderAndQuitsOnASignal) {
    const VirtualDisplay display;
    EXPECT_EQ(Run("$bin/dovrana --offline --size 320x180 & game=$!; save=.local/share/dovrana/railway_save.json; "
                  "until [ -s $save ] || ! kill -0 $game; do sleep 0.1; done; "
                  "rm $save; kill -TERM $game; wait $game && [ -s $save ]"),
              0)
        << output;
}

TEST_F(Program, AQuitThatCannotSaveEndsInAnErrorAfterItsNoticeOrAtASecondQuit) {
    const VirtualDisplay display;
    // Folders in the place of both copies, once the first save has put both down: no save can be written, whoever
    // runs the game. What a save does meanwhile is undone until both are folders.
    const char* start =
        "rm -rf d; mkdir d; $bin/dovrana --offline --data-dir d --size 320x180 & game=$!; "
        "until [ -s d/railway_save.json ] && cmp -s d/railway_save.json d/railway_save.json.tmp || ! kill -0 $game; "
        "do sleep 0.1; done; "
        "until [ -d d/railway_save.json ] && [ -d d/railway_save.json.tmp ] || ! kill -0 $game; do "
        "rm -f d/railway_save.json d/railway_save.json.tmp; mkdir d/railway_save.json d/railway_save.json.tmp; "
        "done 2>/dev/null; start=$(date +%s%N); kill -TERM $game; ";
    const char* end = "wait $game; echo \"dovrana $? after $((($(date +%s%N) - start) / 1000000)) ms\"";
    // The notice stands 6 s from its first frame on, however slowly the frames come; a second quit ends it at once,
    // and the game then takes what time it needs to close. Two quits that come between the same two frames are one, so
    // the second is given once the game has taken the first: its save has failed.
    const char* quitAgain =
        "until grep -q '^warning: .*railway_save.json' output; do sleep 0.1; done; kill -TERM $game; ";
    int noticeStood = 0;
    for (const char* second : {"", quitAgain}) {
        EXPECT_EQ(Run(std::string(start) + second + end), 0) << output;
        EXPECT_THAT(output, testing::ContainsRegex("dovrana: the last play could not be saved in (/.*/)?d\n"))
            << output;
        const std::size_t said = output.find("could not be saved in");
        ASSERT_NE(said, std::string::npos) << output;
        int code = 0, milliseconds = 0;
        ASSERT_EQ(std::sscanf(output.substr(output.find("dovrana ", said)).c_str(), "dovrana %d after %d ms", &code,
                              &milliseconds),
                  2)
            << output;
        EXPECT_EQ(code, 1);
        if (*second) {
            EXPECT_LT(milliseconds + 3000, noticeStood) << "a second quit ends the notice";
        } else {
            EXPECT_GE(noticeStood = milliseconds, 6000) << "the notice stays up to be read";
        }
    }
}

TEST_F(Program, ASecondGameOnAFolderInUseStopsAndTouchesNothing) {
    const VirtualDisplay display;
    // The first game is held still, so that any change to the folder is the second one's doing. Its lock file is no
    // guard: a cleaner may delete it, or a user replace it, while the game runs. The second `dovrana` says why it stops
    // in a box too, which is closed as a player would.
    const char* lockFileFates[] = {"true", "rm d/game.lock", "rm d/game.lock && mkdir d/game.lock",
                                   "chmod 000 d/game.lock"};
    for (const char* fate : lockFileFates) {
        EXPECT_EQ(
            Run(Format(
                "rm -rf d box; mkdir d; echo 'wait 3600' >long; $bin/playtest --data-dir d long >/dev/null 2>&1 & "
                "first=$!; until [ -s d/railway_save.json ] || ! kill -0 $first; do sleep 0.1; done; "
                "kill -STOP $first; {0}; ls -A d >names; sha256sum $(find d -type f) >sums; "
                "$bin/playtest --data-dir d /dev/null; echo \"playtest $?\"; "
                "$bin/dovrana --offline --data-dir d --size 320x180 & second=$!; "
                "for i in $(seq 60); do kill -0 $second 2>/dev/null || break; "
                "box=$(xwininfo -root -tree | awk '/\"Dovrana\"/ {{print $1; exit}}'); "
                "[ -n \"$box\" ] && xdotool windowfocus --sync $box && xdotool key Return && echo $box >>box; "
                "sleep 0.5; done >/dev/null 2>&1; kill $second 2>/dev/null; wait $second; "
                "echo \"dovrana $?\"; [ -s box ] && echo 'in a box'; sha256sum --quiet -c sums && ls -A d | cmp -s "
                "names - && echo untouched; "
                "kill -KILL $first; wait $first; $bin/playtest --data-dir d /dev/null && echo 'after a crash'",
                fate)),
            0)
            << fate << '\n'
            << output;
        // Each names the folder, as it was given or whole.
        const auto complaint = [](const char* program) {
            return testing::ContainsRegex(std::string(program) +
                                          ": the game is already running on the data folder (/.*/)?d;");
        };
        EXPECT_THAT(output, complaint("playtest")) << fate;
        EXPECT_THAT(output, complaint("dovrana")) << fate;
        for (const char* said : {"playtest 1", "dovrana 1", "in a box", "untouched", "after a crash"})
            EXPECT_THAT(output, HasSubstr(said)) << fate;
    }
}

/// The seconds of play in a saved game.
double PlaySeconds(const std::string& save) {
    const std::string key = "\"playSeconds\":";
    const std::size_t at = save.find(key);
    return at == std::string::npos ? -1 : std::stod(save.substr(at + key.size()));
}

TEST_F(Program, AGameWhoseFolderIsMovedAwayOrDeletedNeverWritesIntoTheOneMadeInItsPlace) {
    // The first game has played and saved, and waits on its script, while its folder goes and a second game plays in
    // the one made in its place; what the first game then does comes after.
    // A moved folder is followed, and in place of a deleted one the first game makes one of its own beside it: either
    // way it goes on saving there, says so, and quits with all of its play saved.
    struct Case {
        const char* fate;
        const char* told;   ///< what the first game's screen says, with the folders' names
        const char* saved;  ///< where the first game's play is
    };
    const Case cases[] = {
        {"mv d d.moved",
         "The data folder (/.*/)?d was moved while the game ran. The game is saved where the folder is "
         "now: (/.*/)?d.moved.",
         "d.moved"},
        {"rm -rf d",
         "The data folder (/.*/)?d was deleted while the game ran, and another was made in its place. The game is "
         "saved in a new folder: (/.*/)?d-2.",
         "d-2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(Format(
                      "rm -rf d d.moved d-2 script; mkdir d; mkfifo script; "
                      "$bin/playtest --data-dir d - <script >first 2>&1 & first=$!; exec 3>script; "
                      "echo 'wait 20' >&3; echo texts >&3; until grep -q km/h first || ! kill -0 $first; do sleep 0.1; "
                      "done; {0}; mkdir d; "
                      "echo 'wait 20' >second; $bin/playtest --data-dir d second >/dev/null 2>&1; "
                      "echo \"second $?\"; ls -A d >names; sha256sum $(find d -type f) >sums; "
                      "echo 'until \"{1}\" 120' >&3; echo texts >&3; "
                      "until grep -q '{1}[.]' first || ! kill -0 $first; do sleep 0.1; done; "
                      "flock -n {1}/game.lock true && echo 'game.lock free' || echo 'game.lock held'; "
                      "echo 'wait 60' >&3; exec 3>&-; "
                      "wait $first; echo \"first $?\"; cat first; "
                      "sha256sum --quiet -c sums && ls -A d | cmp -s names - && echo untouched",
                      c.fate, c.saved)),
                  0)
            << c.fate << '\n'
            << output;
        // The folder where it now saves is its own, against an earlier version too.
        for (const char* said : {"second 0", "first 0", "untouched", "game.lock held"})
            EXPECT_THAT(output, HasSubstr(said)) << c.fate << '\n' << output;
        EXPECT_THAT(output, testing::ContainsRegex(c.told)) << c.fate << '\n' << output;
        // Its 20 seconds before the folder went and the 60 after.
        EXPECT_GE(PlaySeconds(Files::Read(Format("{0}/{1}/railway_save.json", home.Path(), c.saved))), 80) << c.fate;
    }
}

TEST_F(Program, AGameWhoseFolderIsDeletedOrMovedToAnotherDiskMakesItAgainAndLosesNothing) {
    // A move to another file system copies the folder and then deletes it: either way nothing stands at its path, which
    // is the game's own, so the game makes the folder again there, says so, and quits with all of its play saved.
    for (const char* fate : {"rm -rf d", "mv d /dev/shm/dovrana-moved-$$ && rm -rf /dev/shm/dovrana-moved-$$"}) {
        EXPECT_EQ(Run(Format("rm -rf d script; mkdir d; mkfifo script; "
                             "$bin/playtest --data-dir d - <script >first 2>&1 & first=$!; exec 3>script; "
                             "echo 'wait 20' >&3; echo texts >&3; "
                             "until grep -q km/h first || ! kill -0 $first; do sleep 0.1; done; {0}; "
                             "echo 'until \"made it again\" 120' >&3; echo texts >&3; echo 'wait 60' >&3; exec 3>&-; "
                             "wait $first; echo \"first $?\"; cat first",
                             fate)),
                  0)
            << fate << '\n'
            << output;
        EXPECT_THAT(output, HasSubstr("first 0")) << fate << '\n' << output;
        EXPECT_THAT(output,
                    testing::ContainsRegex("The data folder (/.*/)?d was deleted or moved to another disk while "
                                           "the game ran. The game has made it again in its place and is "
                                           "saved there."))
            << fate << '\n'
            << output;
        EXPECT_THAT(output, testing::Not(HasSubstr("cannot be saved"))) << fate;
        EXPECT_GE(PlaySeconds(Files::Read(home.Path() + "/d/railway_save.json")), 80) << fate;
        EXPECT_TRUE(Files::Exists(home.Path() + "/d/preferences.json")) << fate;
    }
}

}  // namespace
}  // namespace Engine
