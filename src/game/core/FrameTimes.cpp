#include "game/core/FrameTimes.h"

#include "engine/system/FrameTiming.h"
#include "engine/system/Screen.h"
#include "game/Prelude.h"

namespace Railway::Game {
namespace {

constexpr float LongestBelievableGpuMs = 250;
constexpr float GpuBoundMargin = 1.1f;  ///< by which the GPU must be slower than the CPU to be blamed

struct {
    std::int64_t frame = -1;
    bool valid = false;
    float mainMs = 0, renderMs = 0, gpuMs = 0;
} sample;

const StartupHook resetHook(StartupHook::Reset, [] { sample = {}; });

}  // namespace

void FrameTimes::Sample() {
    if (std::exchange(sample.frame, Time::Frame()) == Time::Frame()) return;
    sample.valid = false;
    if (!FrameTiming::Last) return;

    // Drawing is issued from the main thread. The wait for presenting is the GPU's doing, unless the display sets the
    // pace, and then there is no telling.
    const FrameTiming& timing = *FrameTiming::Last;
    sample.mainMs = std::max(0.f, timing.updateMs + timing.drawMs);
    sample.renderMs = std::max(0.f, timing.drawMs);
    sample.gpuMs = Screen::VSync || timing.presentMs > LongestBelievableGpuMs ? 0 : std::max(0.f, timing.presentMs);
    sample.valid = sample.mainMs > 0 || sample.gpuMs > 0;
}

bool FrameTimes::Valid() {
    return sample.valid;
}

float FrameTimes::MainMs() {
    return sample.mainMs;
}

float FrameTimes::RenderMs() {
    return sample.renderMs;
}

float FrameTimes::GpuMs() {
    return sample.gpuMs;
}

std::string_view FrameTimes::Bound(float main, float render, float gpu) {
    if (gpu <= 0) return "?";
    return gpu > GpuBoundMargin * std::max(main, render) ? "gpu" : "cpu";
}

}  // namespace Railway::Game
