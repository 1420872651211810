// The frame cap: frames come no faster than asked, and a slow frame does not make the next ones hurry.
#include <gtest/gtest.h>

#include "app/FramePacer.h"
#include "engine/system/Clock.h"

#include <thread>

namespace Railway::App {
namespace {

TEST(FramePacer, HoldsFramesToTheirRateAndMakesNoLateFrameUp) {
    FramePacer pacer;
    const Engine::Stopwatch stopwatch;
    float measured = 0;
    for (int frame = 0; frame < 10; ++frame) measured += pacer.AwaitFrame(100);
    EXPECT_GE(stopwatch.Milliseconds(), 99);
    EXPECT_NEAR(measured * 1000, stopwatch.Milliseconds(), 15);

    // After a frame that took 80 ms the next is not due at once, nor are the frames after it crowded in.
    pacer.AwaitFrame(100);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    pacer.AwaitFrame(100);
    const Engine::Stopwatch after;
    for (int frame = 0; frame < 3; ++frame) pacer.AwaitFrame(100);
    EXPECT_GE(after.Milliseconds(), 29);
}

}  // namespace
}  // namespace Railway::App
