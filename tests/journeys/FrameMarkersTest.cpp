#include "engine/scene/Profiler.h"
#include "journeys/Player.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

/// A profiler that looks at the world in the cab sees each living thing's frame step under its own class's name.
TEST(FrameMarkers, EachFrameStepOfTheWorldIsTimedUnderItsClassName) {
    Playtest play;
    Player player{play};
    player.StartAloneInTheCab();
    const char* const names[] = {"Railway.AiTraffic",      "Railway.CityTrafficLights", "Railway.CityTram",
                                 "Railway.CityWalkers",    "Railway.FieldMachines",     "Railway.LevelCrossing",
                                 "Railway.NightLights",    "Railway.PlatformCrowd",     "Railway.RailSignals",
                                 "Railway.RoadTraffic",    "Railway.RouteWalkers",      "Railway.WorldLife",
                                 "Railway.WorldVisibility"};
    std::vector<std::int64_t> before;
    for (const char* name : names) before.push_back(Profiler::Read(name).value_or(ProfilerSample{}).calls);
    player.Wait(1);
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_GT(Profiler::Read(names[i]).value_or(ProfilerSample{}).calls, before[i]) << names[i];
}

}  // namespace
}  // namespace Railway::Game
