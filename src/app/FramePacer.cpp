#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Railway::App {

float FramePacer::AwaitFrame(float framesPerSecond) {
    using Seconds = std::chrono::duration<float>;
    // Counted from when the last frame was due, so that oversleeping does not add up; a late frame is not made up for.
    due = std::max(due + duration_cast<Clock::duration>(Seconds(1 / framesPerSecond)), Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point previous = std::exchange(lastStart, Clock::now());
    return Seconds(lastStart - previous).count();
}

}  // namespace Railway::App
