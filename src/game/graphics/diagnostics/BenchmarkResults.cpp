/*
 * Turns the rows of a run into a full text table, a one-line summary and an analytics event.
 * PassOf averages one loop and serves both the table's closing lines and the event, while Line
 * lays out a single row. The short line and the figures by spot take the first loop only; later
 * loops show in the table and, for the last one, in an average of the event.
 */
#include "game/graphics/diagnostics/BenchmarkResults.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/system/Clock.h"
#include "engine/system/Device.h"
#include "game/core/Analytics.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/graphics/diagnostics/DiagnosticsTexts.h"
#include "game/localisation/Loc.h"
#include "game/world/TimeOfDay.h"

namespace Railway::Game {
namespace {

using namespace DiagnosticsTexts;
using Row = BenchmarkResults::Row;

// The widths match those of the two format strings in Line; change them together.
constexpr const char* Columns =
    "точка          круг   FPS  1%  CPU мс  рендер  GPU мс  упор  Batches SetPass Треуг.тыс Тени  Память\n";

/// Means over the spots, and the peak.
struct Pass {
    float fps = 0, low1 = 0;
    int memPeak = 0;
};

// Each spot weighs the same, however many frames it drew: 60 and 30 FPS give 30 + 15 = 45. For a
// loop without rows nothing is divided and the result is all zeros.
Pass PassOf(const std::vector<Row>& rows, int loop) {
    const auto spots = static_cast<float>(std::ranges::count(rows, loop, &Row::loop));
    Pass pass;
    for (const Row& row : rows) {
        if (row.loop != loop) continue;
        pass.fps += row.fps / spots;
        pass.low1 += row.low1 / spots;
        pass.memPeak = std::max(pass.memPeak, row.memPeak);
    }
    return pass;
}

// Triangles are told in thousands, but a negative count goes to Num whole: -1 / 1000 is 0 in
// integers and would pass for a real count.
std::string Line(const Row& row) {
    return Loc::Format("{0,-14} {1,4} {2,5:0} {3,3:0} {4,7:0.0} {5,7:0.0} {6,7} {7,5} ", row.name, row.loop, row.fps,
                       row.low1, row.timings.Main(), row.timings.Render(), GpuMs(row.timings), row.timings.Bound()) +
           Format("{0,7} {1,7} {2,9} {3,5} {4,6}\n", Num(row.batches), Num(row.setpass),
                  row.tris < 0 ? Num(row.tris) : std::to_string(row.tris / 1000), Num(row.shadows), row.memPeak);
}

}  // namespace

std::string BenchmarkResults::Report() const {
    std::string text =
        Loc::Format("Dovrana — тест производительности {0:yyyy-MM-dd HH:mm}, кругов {1}, {2:0.0} мин, версия {3}\n",
                    Clock::LocalNow(), loops, seconds / 60, Device::Facts.appVersion);
    text += DeviceLine() + "\n";
    // The time of day is read when the report is written, not when the run began.
    text += SettingsLine() + Format(", время суток {0}, без лимита FPS\n", TimeOfDay::Current());
    text += Columns;
    for (const Row& row : rows) text += Line(row);
    for (int loop = 1; loop <= loops; ++loop) {
        // Without this a loop that has no rows would be summed up as 0 FPS.
        if (std::ranges::count(rows, loop, &Row::loop) == 0) continue;
        const Pass pass = PassOf(rows, loop);
        text += Format("Круг {0}: средний FPS {1:0}, 1% худших {2:0}, пик памяти {3} МБ\n", loop, pass.fps, pass.low1,
                       pass.memPeak);
    }
    return text;
}

std::string BenchmarkResults::Short() const {
    std::vector<std::string> parts;
    for (const Row& row : rows)
        if (row.loop == 1) parts.push_back(Format("{0} {1:0}", row.name, row.fps));
    return Utf8::Join(parts, " · ");
}

void BenchmarkResults::SendAnalytics() const {
    const DeviceFacts& device = Device::Facts;
    Analytics::Pairs pairs{{"action", "done"},
                           {"loops", loops},
                           {"preset", GraphicsOptions::UiLevel()},
                           {"custom", GraphicsOptions::HasCustom()},
                           {"dist", RoundToInt(GraphicsOptions::DrawDistance())},
                           {"device", device.model},
                           {"gpu", device.gpuName},
                           {"api", device.graphicsApi},
                           {"ram", device.ramMb}};
    // The keys are made of the spot ids, such as fps_city, so renaming an id breaks the series. A
    // spot that the world lacks has no key.
    for (const Row& row : rows)
        if (row.loop == 1) pairs.push_back({"fps_" + row.id, RoundToInt(row.fps)});
    pairs.push_back({"fps_avg", RoundToInt(PassOf(rows, 1).fps)});
    // Set against fps_avg, this shows how the rate changed between the first and the last loop.
    if (loops > 1) pairs.push_back({"fps_avg_last", RoundToInt(PassOf(rows, loops).fps)});
    Analytics::Event("bench", pairs);
}

}  // namespace Railway::Game
