#pragma once

#include <optional>

namespace Engine {

/// Where the real time of a frame went, without the wait for the next one.
struct FrameTiming {
    float updateMs = 0;
    float drawMs = 0;     ///< issuing the drawing
    float presentMs = 0;  ///< waiting for it to be finished and shown

    /// Of the last frame. None on a simulated clock, where the machine's speed must not reach the game.
    static std::optional<FrameTiming> Last;
};

inline std::optional<FrameTiming> FrameTiming::Last;

}  // namespace Engine
