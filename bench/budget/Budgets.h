#pragma once

#include <string>

/// Figures held against their budgets.
///
/// A benchmark's counters are many and only some of them are promises. Those that are go through here, and every
/// program prints them together once it has run, each beside its budget, so that nobody has to remember which counter
/// of which benchmark was the one that mattered. `bench/run` gathers the lines of all programs into one table.
namespace Bench {

/// Every budget is a ceiling: a figure at or under it keeps it.
void Report(const std::string& measure, double figure, double budget, const std::string& unit);

}  // namespace Bench
