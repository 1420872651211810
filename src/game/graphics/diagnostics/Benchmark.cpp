/*
 * Walks a camera through every spot of a route, once per loop, and adds one result row for each
 * stay. The number of rows is the only record of position: spot, loop and end of run all derive
 * from it, so FinishVisit moves the run on just by adding a row. Advance drives a stay from
 * settling through measuring to that row, while HoldCamera may be called again later in the frame.
 * The constructor takes over the screen settings and the destructor returns them.
 */
#include "game/graphics/diagnostics/Benchmark.h"

#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/system/Screen.h"
#include "game/core/ActiveCamera.h"
#include "game/core/Analytics.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/graphics/MemoryGuard.h"
#include "game/graphics/diagnostics/DiagnosticsTexts.h"

namespace Railway::Game {
namespace {

constexpr float DepthAboveSource = 30;
constexpr float ProgressEvery = 0.5f;    ///< seconds, while measuring
constexpr int FramesBetweenChores = 30;  ///< for what is too slow to do in every frame

/// A run measures frames shorter than a second: one of a second or more is a stall, and says nothing of the world.
bool Measured(float dt) {
    return dt > 0 && dt < 1;
}

}  // namespace

// The exchanges save the old frame cap and vsync in the same step that replaces them. The loop
// count has to be set before Total() or IsFinished() is asked, as both use it.
Benchmark::Benchmark(const Component& owner, std::vector<BenchmarkSpot> route, int loops)
    : spots(std::move(route)),
      savedTargetFps(std::exchange(Screen::TargetFrameRate, GraphicsOptions::UncappedFrameRate())),
      savedVSync(std::exchange(Screen::VSync, false)),
      takeover(owner, "Benchmark camera", ActiveCamera::Current(), DepthAboveSource) {
    results.loops = loops;
    takeover.CameraObject().tag = Camera::MainTag;
    takeover.CameraObject().SetPose(Spot().pos, Spot().Look(0));
    takeover.HideCanvases();
    GraphicsOptions::SetAutoScale(1);
    Analytics::Event("bench", {{"action", "start"}, {"loops", loops}, {"preset", GraphicsOptions::UiLevel()}});
}

// The automatic render scale is not put back here; the owner reapplies the graphics options after
// dropping the run.
Benchmark::~Benchmark() {
    Screen::TargetFrameRate = savedTargetFps;
    Screen::VSync = savedVSync;
}

bool Benchmark::Advance(float dt) {
    results.seconds += dt;
    // Every frame of the wait counts, however long, and tells so; measuring begins in the frame that ends it.
    const bool settling = visit.settled < SettleSeconds;
    if (settling) visit.settled += dt;
    bool due = settling && visit.settled < SettleSeconds;
    if (visit.settled >= SettleSeconds) {
        if (Measured(dt)) Measure(dt);
        // The label time starts at 0, so the first measuring frame already asks for a new text,
        // and then one is due every half second.
        if ((visit.label -= dt) <= 0) {
            visit.label = ProgressEvery;
            due = true;
        }
    }
    // The turn follows measured seconds, not the clock: 5 s of counted frames are a quarter turn,
    // and a stall neither turns the camera nor shortens the stay.
    if (Turned() >= 1) {
        FinishVisit();
        due = true;
    }

    // Comes after FinishVisit, so that the camera is at the next spot from the first frame of its
    // settling.
    HoldCamera();
    // Repeated to catch canvases that appeared after the run began.
    if (Time::Frame() % FramesBetweenChores == 0) takeover.HideCanvases();
    return due;
}

void Benchmark::HoldCamera() const {
    // After the last row Spot() would wrap round to the first spot, hence the test.
    if (!IsFinished()) takeover.CameraObject().SetPose(Spot().pos, Spot().Look(Turned()));
}

void Benchmark::Measure(float dt) {
    visit.frames.Add(dt);
    visit.timings.AddThisFrame();
    visit.memPeak = std::max(visit.memPeak, MemoryGuard::UsedMb());
    const std::optional<RenderStats> stats = Graphics::Stats();
    if (!stats) return;
    visit.batches += stats->batches;
    visit.setpass += stats->stateChanges;
    visit.tris += stats->triangles;
    visit.shadows += stats->shadowCasters;
    // Counts only the frames that had render statistics, so the means are not thinned by frames
    // without them.
    ++visit.counted;
}

void Benchmark::FinishVisit() {
    const auto mean = [this](std::int64_t sum) { return visit.counted > 0 ? sum / visit.counted : -1; };
    // Spot() and Loop() are read before the row is added; afterwards they name the next stay. The
    // fresh Visit then restarts settling.
    results.rows.push_back({.id = Spot().id,
                            .name = Spot().name,
                            .loop = Loop(),
                            .fps = visit.frames.AverageFps(),
                            .low1 = visit.frames.LowFps(DiagnosticsTexts::WorstShare),
                            .timings = visit.timings,
                            .batches = mean(visit.batches),
                            .setpass = mean(visit.setpass),
                            .tris = mean(visit.tris),
                            .shadows = mean(visit.shadows),
                            .memPeak = visit.memPeak});
    visit = Visit();
}

// With eight spots, three loops and nine rows done, this tells loop 2/3 and point 10/24.
std::string Benchmark::Progress() const {
    return Format("<b>Тест производительности</b> — {0}точка {1}/{2}: {3} {4}\nEsc / «Стоп» — прервать",
                  results.loops > 1 ? Format("круг {0}/{1}, ", Loop(), results.loops) : "", Done() + 1, Total(),
                  Spot().name, Turned() > 0 ? Format("{0}%", RoundToInt(Turned() * 100)) : "(подгрузка)");
}

}  // namespace Railway::Game
