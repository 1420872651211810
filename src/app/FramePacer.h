#pragma once

#include <chrono>

namespace Railway::App {

/// Holds the frames to the rate that the game asks for, and measures them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the real seconds since the last one began.
    float AwaitFrame(float framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastStart = Clock::now();
    Clock::time_point due = lastStart;
};

}  // namespace Railway::App
