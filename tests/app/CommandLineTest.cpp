#include "app/CommandLine.h"

#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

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
    for (const std::string wrong : {"--fast", "-x", "--size", "--size=800", "--size=0x0", "--size=800x450x2",
                                    "--size=99999999999x450", "--device=tablet", "--data-dir=", "--offline=no"})
        EXPECT_THROW(commandLine.Parse({&wrong, 1}), UsageError) << wrong;
}

}  // namespace
}  // namespace Railway::App
