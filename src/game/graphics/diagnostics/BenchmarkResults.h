#pragma once

#include "game/graphics/FrameSamples.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Railway::Game {

/// What a benchmark measured, and the ways of telling it.
struct BenchmarkResults {
    /// One spot in one pass.
    struct Row {
        std::string id, name;
        int loop = 1;
        float fps = 0, low1 = 0;
        TimingAverage timings;
        std::int64_t batches = -1, setpass = -1, tris = -1, shadows = -1;  ///< a frame; -1 when nothing was drawn
        int memPeak = 0;                                                   ///< MB
    };

    std::vector<Row> rows;
    int loops = 1;
    float seconds = 0;  ///< of real time, settling included

    /// The record for "bench.txt".
    std::string Report() const;
    /// The first pass on one line.
    std::string Short() const;
    void SendAnalytics() const;
};

}  // namespace Railway::Game
