/*
 * Checks how `CommandLine` fills `LaunchOptions`, what it refuses with a `UsageError`, and how
 * `RunProgram` ends the process when its body throws while work on the pool is still running.
 */
#include "app/CommandLine.h"

#include "app/LaunchOptions.h"
#include "engine/base/Workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace Railway::App {
namespace {

struct CommandLineTest : testing::Test {
    CommandLine commandLine;
    LaunchOptions options;
    bool offline = false;

    CommandLineTest() {
        options.AddTo(commandLine);
        commandLine.Flag("--offline", "", offline);
    }
};

TEST_F(CommandLineTest, ReadsBothFormsAndKeepsTheRest) {
    // A value comes as the next argument or after `=`. Here `a=b` is one whole value, as it
    // follows its option, and a lone `-` is no option, so `Parse` returns it.
    const std::vector<std::string> arguments{"--size",    "800x450",    "-",  "--device=phone",
                                             "--offline", "--data-dir", "a=b"};
    EXPECT_EQ(commandLine.Parse(arguments), std::vector<std::string>{"-"});
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 450);
    EXPECT_EQ(options.dataFolder, "a=b");
    EXPECT_TRUE(options.Describe({}).mobile);
    EXPECT_TRUE(offline);
}

TEST_F(CommandLineTest, RefusesWhatItCannotUse) {
    // The 11-digit width does not fit a 32-bit `int`, a lone `--size` lacks its value, and
    // `--offline` is a flag, which takes none.
    for (const std::string wrong : {"--fast", "-x", "--size", "--size=800", "--size=0x0", "--size=800x450x2",
                                    "--size=99999999999x450", "--device=tablet", "--data-dir=", "--offline=no"})
        EXPECT_THROW(commandLine.Parse({&wrong, 1}), UsageError) << wrong;
}

/// Stands for what work on the pool uses, such as a registry of sounds: destroyed at the exit like any static object.
struct InUse {
    std::atomic<bool> taken = false;
    ~InUse() {
        if (taken) std::fputs("destroyed while in use\n", stderr);
    }
} resource;

TEST(RunProgram, LeavingWorkUnderWayEndsWithItsCodeAndDestroysNothingThatTheWorkUses) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the pool's threads are not forked along
    const auto stopsWhileWorking = [](std::span<const std::string>) {
        Engine::Workers::Run([] {
            // Never cleared, so the destructor of `InUse` prints its line whenever it runs in this
            // process after the work has begun.
            resource.taken = true;
            std::this_thread::sleep_for(std::chrono::seconds(10));
        });
        while (!resource.taken) std::this_thread::yield();
        throw std::runtime_error("no catalog");
    };
    char name[] = "program";
    char* arguments[] = {name, nullptr};
    // If `RunProgram` returned, `std::exit` would destroy `resource` and the line would be
    // printed. The test passes only if `RunProgram` ends the process itself, with code 1.
    EXPECT_EXIT(std::exit(RunProgram("program", 1, arguments, stopsWhileWorking)), testing::ExitedWithCode(1),
                testing::AllOf(testing::HasSubstr("program: no catalog"),
                               testing::Not(testing::HasSubstr("destroyed while in use"))));
}

}  // namespace
}  // namespace Railway::App
