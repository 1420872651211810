/*
 * Checks that profiler markers count and time their scopes, and that markers of one name add to
 * one sample. Samples last beyond a test, so it compares readings from before and after.
 */
#include "engine/scene/Profiler.h"

#include <gtest/gtest.h>

#include <thread>

namespace Engine {
namespace {

const ProfilerMarker Outer("Test.Outer"), Inner("Test.Inner"), InnerAgain("Test.Inner");

TEST(ProfilerTest, AMarkerCountsAndTimesEachScopeAndNamesShareTheirSample) {
    const ProfilerSample outerBefore = Profiler::Read("Test.Outer").value();
    const ProfilerSample innerBefore = Profiler::Read("Test.Inner").value();
    {
        const ProfilerMarker::Scope outer = Outer.Time();
        // Destroyed before outer, in reverse order of creation, so both scopes include the sleep
        // of 5 ms.
        const ProfilerMarker::Scope inner = Inner.Time();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    { const ProfilerMarker::Scope again = InnerAgain.Time(); }

    const ProfilerSample outer = Profiler::Read("Test.Outer").value();
    const ProfilerSample inner = Profiler::Read("Test.Inner").value();
    EXPECT_EQ(outer.calls - outerBefore.calls, 1);
    EXPECT_GE(outer.lastMs, 5);
    EXPECT_GE(outer.totalMs - outerBefore.totalMs, 5);
    // One call from Inner and one from InnerAgain, whose empty scope also sets the last time.
    EXPECT_EQ(inner.calls - innerBefore.calls, 2);
    EXPECT_LT(inner.lastMs, outer.lastMs) << "the latest scope of the inner marker was empty";
    EXPECT_GE(inner.totalMs - innerBefore.totalMs, 5);

    EXPECT_FALSE(Profiler::Read("Test.Nothing"));
    const std::vector<std::string> names = Profiler::Markers();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Test.Inner"), 1);
}

}  // namespace
}  // namespace Engine
