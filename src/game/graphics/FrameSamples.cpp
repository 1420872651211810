/*
 * Collects frame lengths with a running total, turns them into average and low frame rates, and
 * averages the main, render and GPU times of the frames that have valid ones.
 */
#include "game/graphics/FrameSamples.h"

#include "game/core/FrameTimes.h"

#include <algorithm>

namespace Railway::Game {

void FrameSamples::Add(float seconds) {
    lengths.push_back(seconds);
    total += seconds;
}

void FrameSamples::KeepLast(float seconds) {
    // Lengths of 0.3, 0.3 and 0.3 s cut to 0.5 s leave just the newest one.
    auto kept = lengths.begin();
    while (total > seconds && lengths.end() - kept > 1) total -= *kept++;
    lengths.erase(lengths.begin(), kept);
}

void FrameSamples::Clear() {
    lengths.clear();
    total = 0;
}

float FrameSamples::AverageFps() const {
    return static_cast<float>(lengths.size()) / std::max(Seconds(), 0.001f);
}

float FrameSamples::LowFps(double share) const {
    if (lengths.empty()) return 0;
    // A copy, because the selection reorders it and `KeepLast` needs the oldest first.
    std::vector<float> sorted = lengths;
    // A share of 0.9 among 15 frames gives index 13, the second longest.
    const auto frame = sorted.begin() + std::min(static_cast<size_t>(sorted.size() * share), sorted.size() - 1);
    std::ranges::nth_element(sorted, frame);
    return 1 / std::max(*frame, 0.0001f);
}

void TimingAverage::AddThisFrame() {
    FrameTimes::Sample();
    if (!FrameTimes::Valid()) return;
    main += FrameTimes::MainMs();
    render += FrameTimes::RenderMs();
    gpu += FrameTimes::GpuMs();
    ++frames;
}

std::string_view TimingAverage::Bound() const {
    return FrameTimes::Bound(Main(), Render(), Gpu());
}

const char* FpsColor(float fps) {
    return fps >= 55 ? "#6be36b" : fps >= 30 ? "#ffd75e" : "#ff6b6b";
}

}  // namespace Railway::Game
