/*
 * Runs one playtest script from the command line. Run fills the playtest's options from the
 * arguments, then builds the playtest and plays the script, printing to standard output. Failures
 * leave Run as exceptions.
 */
#include "app/CommandLine.h"
#include "engine/base/Format.h"
#include "engine/system/Files.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"

#include <iostream>
#include <sstream>

namespace Railway {
namespace {

constexpr std::int64_t LatestTime = 200'000'000'000;  ///< Unix seconds; leaves room before the calendar ends

// The handlers keep references to the options, which must therefore live until the arguments are
// parsed. Each handler stores its value and returns whether it is acceptable.
void AddOptions(App::CommandLine& commandLine, PlaytestOptions& options) {
    options.launch.AddTo(commandLine);
    commandLine.Option("--language", "en|ru", "the device's language, and so its numbers (en)",
                       [&](const std::string& value) {
                           options.language = value;
                           return value == "en" || value == "ru";
                       });
    commandLine.Option("--seed", "N", "the seed of the shared random source (1)", [&](const std::string& value) {
        const auto seed = ParseInteger(value);
        options.seed = seed.value_or(0);
        return seed.has_value();
    });
    // The default in the help is read from the options now, before parsing can change it.
    commandLine.Option("--now", "UNIX", Format("the device's time and the trusted time ({0})", options.now),
                       [&](const std::string& value) {
                           // Text that is not a number becomes -1, which the range check below
                           // turns down.
                           options.now = ParseInteger(value).value_or(-1);
                           return options.now >= 0 && options.now <= LatestTime;
                       });
    commandLine.Flag("--draw", "draw every frame, not only for shot and stats", options.drawEveryFrame);
}

void Run(std::span<const std::string> arguments) {
    PlaytestOptions options;
    App::CommandLine commandLine;
    bool help = false;
    AddOptions(commandLine, options);
    commandLine.Flag("--help", "show this and stop", help);
    const std::vector<std::string> scripts = commandLine.Parse(arguments);
    // Comes before the count of scripts, so that --help works without naming one.
    if (help) {
        std::cout << "usage: playtest [OPTION...] SCRIPT\n"
                  << "Plays the game from a script, with no display; - reads it from standard input.\n\n"
                  << commandLine.Help() << "\nOne command a line; # starts a comment:\n"
                  << ScriptHelp();
        return;
    }
    if (scripts.size() != 1) throw App::UsageError("name one script, or - for standard input");

    const bool piped = scripts[0] == "-";
    // A script file is read whole before the game is built, while standard input is read line by
    // line as the game plays.
    std::istringstream file(piped ? "" : Files::Read(scripts[0]));
    Device::TuneAllocator();
    Playtest playtest(options);
    PlayScript(playtest, piped ? std::cin : file, std::cout);
    // As the game itself does, for whoever runs the script.
    if (playtest.QuitUnsaved()) throw FileError("the last play could not be saved in " + Paths::UserFolderNow());
}

}  // namespace
}  // namespace Railway

int main(int count, char** arguments) {
    return Railway::App::RunProgram("playtest", count, arguments, Railway::Run);
}
