/*
 * Reads the command line and then does one thing: prints the help, prints the version, or plays in
 * a window until the player quits.
 */
#include "app/CommandLine.h"
#include "app/WindowedGame.h"

#include <iostream>

namespace Railway::App {
namespace {

void Run(std::span<const std::string> arguments) {
    LaunchOptions options;
    bool offline = false;
    bool help = false;
    bool version = false;
    CommandLine commandLine;
    options.AddTo(commandLine);
    commandLine.Flag("--offline", "do not ask the network for the time", offline);
    commandLine.Flag("--help", "show this and stop", help);
    commandLine.Flag("--version", "show the version and stop", version);
    const std::vector<std::string> others = commandLine.Parse(arguments);
    // Checked before the flags are looked at, so "--help extra" is a usage error and prints no
    // help.
    if (!others.empty()) throw UsageError("unexpected argument " + others.front());

    // Help wins when both flags are given.
    if (help)
        std::cout << "usage: dovrana [OPTION...]\nDrive trains, haul freight and passengers, grow a company.\n\n"
                  << commandLine.Help();
    else if (version)
        std::cout << "Dovrana " << Version() << '\n';
    else
        PlayInWindow(options, offline);
}

}  // namespace
}  // namespace Railway::App

int main(int count, char** arguments) {
    return Railway::App::RunProgram("dovrana", count, arguments, Railway::App::Run);
}
