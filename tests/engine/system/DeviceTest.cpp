/*
 * Checks how the device derives the decimal and group separators from the locale variables. Most
 * cases pass made-up sources to `Device::SystemNumbers`, so they depend neither on the real
 * environment nor on the locales of the machine. The last test goes through `Device::Detect` and
 * changes the real environment, which it puts back.
 */
#include "engine/system/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace Engine {
namespace {

// Looks like a plain space in a failure message but does not compare equal to one.
constexpr const char* NoBreakSpace = "\u00A0";

/// An environment of its own, on a system that has only the locales it is given.
LocaleSources Sources(std::map<std::string, std::string> variables,
                      std::map<std::string, NumberCulture> installed = {}) {
    // Both functions hold copies of the maps, since the parameters are gone by the time they are
    // called.
    return {.variable =
                [variables](const char* name) {
                    const auto found = variables.find(name);
                    // A variable that is not set reads as empty text.
                    return found != variables.end() ? found->second : std::string();
                },
            .installed = [installed](const std::string& locale) -> std::optional<NumberCulture> {
                const auto found = installed.find(locale);
                if (found == installed.end()) return std::nullopt;
                return found->second;
            }};
}

TEST(DeviceNumbers, ALocaleThatIsNotInstalledWritesNumbersAsItsLanguageDoes) {
    const struct {
        std::map<std::string, std::string> variables;
        std::string decimal, group;
    } cases[] = {
        {{{"LANG", "ru_RU.UTF-8"}}, ",", NoBreakSpace},
        {{{"LANG", "uk_UA.UTF-8"}}, ",", NoBreakSpace},
        {{{"LANG", "de_DE"}}, ",", "."},
        {{{"LANG", "en_GB.UTF-8"}}, ".", ","},
        {{{"LANG", "xx_YY.UTF-8"}}, ".", ","},
        {{}, ".", ","},
        // The C library's order: LC_ALL over LC_NUMERIC over LANG.
        {{{"LC_NUMERIC", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, ",", NoBreakSpace},
        {{{"LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, ".", ","},
        {{{"LC_ALL", "C.UTF-8"}, {"LC_NUMERIC", "ru_RU.UTF-8"}}, ".", ","},
        {{{"LC_ALL", "POSIX"}}, ".", ","},
    };
    for (const auto& each : cases) {
        const NumberCulture numbers = Device::SystemNumbers(Sources(each.variables));
        // The map is sorted by name, so the message shows LANG before LC_ALL before LC_NUMERIC,
        // whichever of them decided the result.
        const std::string named = each.variables.empty() ? "nothing" : each.variables.begin()->second;
        EXPECT_EQ(numbers.decimalSeparator, each.decimal) << named;
        EXPECT_EQ(numbers.groupSeparator, each.group) << named;
    }
}

TEST(DeviceNumbers, AnInstalledLocaleIsReadAsTheSystemHasIt) {
    // No row of the table above expects an apostrophe, so it can only come from the installed
    // locale.
    const NumberCulture swiss{.decimalSeparator = ".", .groupSeparator = "'"};
    const NumberCulture numbers = Device::SystemNumbers(Sources({{"LANG", "de_CH.UTF-8"}}, {{"de_CH.UTF-8", swiss}}));
    EXPECT_EQ(numbers.decimalSeparator, ".");
    EXPECT_EQ(numbers.groupSeparator, "'");
}

/// The device's facts come from the process's own environment, whether or not the machine has the locale installed.
TEST(DeviceNumbers, TheMachinesFactsFollowTheEnvironment) {
    const char* kept = std::getenv("LC_ALL");
    // A copy, because setenv may invalidate the text that getenv pointed to.
    const std::string before = kept ? kept : "";
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Device::Detect().numbers.decimalSeparator, ",");
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(Device::Detect().numbers.decimalSeparator, ".");
    // A variable that was not set is removed again, not left empty.
    kept ? setenv("LC_ALL", before.c_str(), 1) : unsetenv("LC_ALL");
}

}  // namespace
}  // namespace Engine
