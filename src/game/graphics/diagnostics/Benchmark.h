#pragma once

#include "game/graphics/ScreenTakeover.h"
#include "game/graphics/diagnostics/BenchmarkResults.h"
#include "game/graphics/diagnostics/BenchmarkRoute.h"

namespace Railway::Game {

/// A run over the benchmark's spots: at each, a wait for streaming and then one measured turn of the camera.
///
/// While it lives it has the screen, with no frame cap and no automatic render scale.
class Benchmark {
public:
    static constexpr float SettleSeconds = 2, MeasureSeconds = 20;

    /// There must be a spot.
    Benchmark(const Component& owner, std::vector<BenchmarkSpot> route, int loops);
    ~Benchmark();

    /// Once a frame, with its real length, until the run is finished. Returns whether the progress text is due.
    bool Advance(float dt);
    bool IsFinished() const { return Done() == Total(); }
    /// Puts the camera back where the spot has it, after whatever else moved it in this frame.
    void HoldCamera() const;
    std::string Progress() const;
    const BenchmarkResults& Results() const { return results; }

private:
    /// The stay at one spot.
    struct Visit {
        float settled = 0;  ///< seconds
        float label = 0;    ///< seconds to the next progress text while measuring
        FrameSamples frames{2048};
        TimingAverage timings;
        std::int64_t batches = 0, setpass = 0, tris = 0, shadows = 0, counted = 0;
        int memPeak = 0;
    };

    size_t Done() const { return results.rows.size(); }
    size_t Total() const { return spots.size() * results.loops; }
    int Loop() const { return static_cast<int>(Done() / spots.size()) + 1; }
    const BenchmarkSpot& Spot() const { return spots[Done() % spots.size()]; }
    float Turned() const { return visit.frames.Seconds() / MeasureSeconds; }

    void Measure(float dt);
    void FinishVisit();

    const std::vector<BenchmarkSpot> spots;
    const int savedTargetFps;
    const bool savedVSync;
    ScreenTakeover takeover;
    Visit visit;
    BenchmarkResults results;
};

}  // namespace Railway::Game
