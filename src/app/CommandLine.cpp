/*
 * Matches arguments against a table of options and turns a program's outcome into an exit code.
 * Parse finds the entry for each option and hands its value to the entry's callback, which stores
 * it or refuses it. Failures travel as exceptions up to ExitCode, and RunProgram then decides how
 * the process ends.
 */
#include "app/CommandLine.h"

#include "engine/base/Format.h"
#include "engine/base/Workers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace Railway::App {

using Engine::Format;

void CommandLine::Option(std::string name, std::string value, std::string help,
                         std::function<bool(const std::string&)> take) {
    entries.push_back({std::move(name), std::move(value), std::move(help), std::move(take)});
}

void CommandLine::Flag(std::string name, std::string help, bool& given) {
    // The assignment also yields true, so the flag is accepted. The bool is held by reference and
    // must outlive the parsing.
    Option(std::move(name), "", std::move(help), [&given](const std::string&) { return given = true; });
}

// Callbacks run as the arguments are read, so options before a bad one have already taken effect
// when this throws.
std::vector<std::string> CommandLine::Parse(std::span<const std::string> arguments) const {
    std::vector<std::string> others;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // A lone "-" counts as an ordinary argument.
        if (!argument->starts_with('-') || *argument == "-") {
            others.push_back(*argument);
            continue;
        }
        const std::string name = argument->substr(0, argument->find('='));
        const auto entry = std::ranges::find(entries, name, &Entry::name);
        if (entry == entries.end()) throw UsageError(Format("unknown option {0}", name));

        std::string value;
        // They differ only when there is an equals sign: "--size=640x480" gives the name "--size"
        // and the value "640x480".
        if (name != *argument) {
            if (entry->value.empty()) throw UsageError(Format("{0} takes no value", name));
            value = argument->substr(name.size() + 1);
        } else if (!entry->value.empty()) {
            // Takes the next argument whatever it looks like, even with a leading dash, and the
            // loop then goes on after it.
            if (++argument == arguments.end()) throw UsageError(Format("{0} needs {1}", name, entry->value));
            value = *argument;
        }
        if (!entry->take(value)) throw UsageError(Format("{0} needs {1}, not \"{2}\"", name, entry->value, value));
    }
    return others;
}

std::string CommandLine::Help() const {
    std::string text;
    for (const Entry& entry : entries) text += Format("  {0,-24} {1}\n", entry.name + ' ' + entry.value, entry.help);
    return text;
}

namespace {

int ExitCode(std::string_view name, std::span<const std::string> arguments, void (*run)(std::span<const std::string>)) {
    try {
        run(arguments);
        return 0;
    } catch (const UsageError& error) {
        std::cerr << name << ": " << error.what() << "; try --help\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace

int RunProgram(std::string_view name, int count, char** arguments, void (*run)(std::span<const std::string>)) {
    // Skips the program's name; the min keeps the range valid when count is 0.
    const int code = ExitCode(name, std::vector<std::string>(arguments + std::min(count, 1), arguments + count), run);
    // Work may still be under way on the pool, such as a write to a disk that has stalled, or the sounds of a game
    // that failed to start. Its threads go on until the process is gone, so what they use is not destroyed first.
    if (!Engine::Workers::WaitUntilIdle(0)) {
        // _Exit flushes no streams and runs no static destructors, so buffered output has to be
        // written out first.
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

}  // namespace Railway::App
