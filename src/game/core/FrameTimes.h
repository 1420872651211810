#pragma once

#include <string_view>

namespace Railway::Game {

/// Where the time of the last frame went, sampled once a frame however many monitors ask.
class FrameTimes {
public:
    static void Sample();

    /// Whether the last sample gave timings. If not, the figures are those of an earlier one.
    static bool Valid();

    static float MainMs();  ///< without the wait for presenting
    static float RenderMs();
    static float GpuMs();  ///< 0 = unknown

    /// The side that limits a frame: "gpu", "cpu", or "?" with no GPU figure.
    static std::string_view Bound(float main, float render, float gpu);
};

}  // namespace Railway::Game
