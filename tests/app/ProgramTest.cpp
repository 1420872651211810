#include "engine/base/Format.h"
#include "engine/support/VirtualDisplay.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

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
        {"cp -rL $bin/data $bin/fonts . && echo '{\"goods\":5}' >data/catalog.json && ./playtest /dev/null",
         "catalog.json: goods"},
    };
    for (const auto& [script, complaint] : cases) {
        EXPECT_NE(Run(script), 0) << script;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(Program, TheGameSavesUnderTheHomeFolderAndQuitsOnASignal) {
    const VirtualDisplay display;
    EXPECT_EQ(Run("$bin/dovrana --offline --size 320x180 & game=$!; save=.local/share/dovrana/railway_save.json; "
                  "until [ -s $save ] || ! kill -0 $game; do sleep 0.1; done; "
                  "rm $save; kill -TERM $game; wait $game && [ -s $save ]"),
              0)
        << output;
}

TEST_F(Program, ASecondGameOnAFolderInUseStopsAndTouchesNothing) {
    const VirtualDisplay display;
    // The first game is held still, so that any change to its files is the second one's doing.
    EXPECT_EQ(Run("mkdir d; echo 'wait 3600' >long; $bin/playtest --data-dir d long >/dev/null 2>&1 & first=$!; "
                  "until [ -s d/railway_save.json ] || ! kill -0 $first; do sleep 0.1; done; "
                  "kill -STOP $first; sha256sum d/* >sums; "
                  "$bin/playtest --data-dir d /dev/null; echo \"playtest $?\"; "
                  "$bin/dovrana --offline --data-dir d --size 320x180; echo \"dovrana $?\"; "
                  "sha256sum --quiet -c sums && echo untouched; "
                  "kill -KILL $first; wait $first; $bin/playtest --data-dir d /dev/null && echo 'after a crash'"),
              0)
        << output;
    // Each names the folder, as it was given or whole.
    const auto complaint = [](const char* program) {
        return testing::ContainsRegex(std::string(program) +
                                      ": the game is already running on the data folder (/.*/)?d;");
    };
    EXPECT_THAT(output, complaint("playtest"));
    EXPECT_THAT(output, complaint("dovrana"));
    for (const char* said : {"playtest 1", "dovrana 1", "untouched", "after a crash"})
        EXPECT_THAT(output, HasSubstr(said));
}

}  // namespace
}  // namespace Engine
