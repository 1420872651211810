/*
 * Gathers the figures that benchmarks report and prints them as one table at the end. Report and
 * PrintAll share one list under one mutex, and main prints only after the benchmarks have run,
 * when the list is complete.
 */
#include "budget/Budgets.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace Bench {
namespace {

struct Figure {
    std::string measure;
    double figure = 0, budget = 0;
    std::string unit;
};

std::mutex lock;
std::vector<Figure> figures;

/// Three significant digits at most, and no trailing zeros: 0.0312, 1.21, 394, 115000.
std::string Short(double value) {
    // From 1000 up, three significant digits would switch to an exponent, and 115000 would read
    // 1.15e+05.
    if (std::abs(value) >= 100) return fmt::format("{:.0f}", value);
    return fmt::format("{:.3g}", value);
}

void PrintAll() {
    const std::lock_guard guard(lock);
    // A run whose benchmarks reported nothing prints no heading either.
    if (figures.empty()) return;
    std::puts("\nFigures beside their budgets:");
    for (const Figure& f : figures)
        std::puts(fmt::format("  {:<4}  {:>14}  {:>14}  {}", f.figure <= f.budget ? "ok" : "OVER",
                              Short(f.figure) + " " + f.unit, "of " + Short(f.budget) + " " + f.unit, f.measure)
                      .c_str());
}

}  // namespace

void Report(const std::string& measure, double figure, double budget, const std::string& unit) {
    const std::lock_guard guard(lock);
    // A benchmark that runs several times reports once for each run: the last run stands.
    std::erase_if(figures, [&](const Figure& known) { return known.measure == measure; });
    // A measure reported again moves to the end of the table, since its old row was erased.
    figures.push_back({measure, figure, budget, unit});
}

}  // namespace Bench

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bench::PrintAll();
    return 0;
}
