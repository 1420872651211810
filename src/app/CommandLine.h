#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Railway::App {

/// An option that does not exist, or a value that it cannot take.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A program's options as one table, which both reads the arguments and writes the help.
class CommandLine {
public:
    /// `take` returns false for a value that it does not accept.
    void Option(std::string name, std::string value, std::string help, std::function<bool(const std::string&)> take);
    void Flag(std::string name, std::string help, bool& given);

    /// Reads `--name value` and `--name=value`, and returns the arguments that are not options. Throws UsageError.
    std::vector<std::string> Parse(std::span<const std::string> arguments) const;
    /// One line for each option.
    std::string Help() const;

private:
    struct Entry {
        std::string name;
        std::string value;  ///< what the help calls it; empty for a flag
        std::string help;
        std::function<bool(const std::string&)> take;
    };

    std::vector<Entry> entries;
};

/// Runs a program on its arguments and returns its exit code: 0, or after one line on standard error, 2 for a
/// UsageError and 1 for any other failure. While work is still under way on the pool, it ends the process with that
/// code instead, leaving every static object as it is.
int RunProgram(std::string_view name, int count, char** arguments, void (*run)(std::span<const std::string>));

}  // namespace Railway::App
