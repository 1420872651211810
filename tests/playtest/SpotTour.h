#pragma once

#include "game/graphics/diagnostics/BenchmarkRoute.h"
#include "playtest/Playtest.h"

#include <vector>

namespace Railway::Game {

/// The worst that a spot of the benchmark's route asked of a frame, as its budgets count it.
struct SpotWorst {
    BenchmarkSpot spot;
    int drawCalls = 0;
    std::int64_t triangles = 0;
    float frameMs = 0;  ///< update and drawing
    float rssMb = 0;
};

/// Looks round every spot of the benchmark's route with a camera of its own, on the preset that is set, as the
/// in-game benchmark does: `headings` even steps of a circle, each given `glance` seconds, but for the first, which
/// waits for the place to stream in.
std::vector<SpotWorst> LookRoundTheSpots(Playtest& game, int headings, double glance);

}  // namespace Railway::Game
