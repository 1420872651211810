#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainSpawner.h"
#include "journeys/Driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

/// What the game holds once it has had time to fill its caches, streamed every cell it passes and met every kind of
/// crowd: the rest of the drive may wander about this, but not climb away from it.
struct Footprint {
    float rssMb = 0;
    int objects = 0;

    void Include(const PlaytestStats& stats) {
        rssMb = std::max(rssMb, stats.rssMb);
        objects = std::max(objects, stats.objects);
    }
};

constexpr float MemorySlackMb = 40;
#ifdef __SANITIZE_ADDRESS__
constexpr bool MemoryTellsAnything = false;  ///< the sanitizer holds freed memory back, on purpose, to catch late uses
#else
constexpr bool MemoryTellsAnything = true;
#endif
constexpr float ObjectSlack = 0.03f;  ///< of the count while warming up

/// The whole branch and the main line, round and round, serving passengers at every stop, with the other trains
/// about. The first round warms up: it streams the country and meets every station's crowd. The tank and the wear are
/// topped up at each stop, as the depot would do.
TEST(LongDrive, MemoryAndTheObjectsLevelOff) {
    const std::vector<std::string> stops = {"central_station", "stop_pines", "stop_meadow",
                                            "stop_hill",       "stop_lake",  "stop_east"};
    const double minutes = Playtest::LongRuns() ? 120 : 0;
    const std::size_t legs = stops.size() + 3;  ///< at least, so that there is a little after the warming up
    Playtest play;
    Player player{play};
    Driver driver{player};
    player.WaitForTheGame();
    Player::TheGame().State().tutorial.done = true;
    Player::TheGame().State().onboarding.allOpen = true;
    player.ReturnToDepot();
    player.Depart();

    const std::int64_t start = play.UnixNow();
    const auto elapsed = [&] { return static_cast<double>(play.UnixNow() - start) / 60; };
    Footprint warm, later;
    for (std::size_t leg = 0; leg < legs || elapsed() < minutes; ++leg) {
        driver.DriveTo(stops[leg % stops.size()]);
        player.ServePassengers();
        LocomotiveController& locomotive = *TrainSpawner::DeployedLocomotive();
        locomotive.FullRefuel();
        locomotive.Vehicle()->condition = 100;

        const PlaytestStats stats = play.Stats();
        (leg < stops.size() ? warm : later).Include(stats);
        fmt::print("{:.0f} min: {:.0f} MB, {} objects\n", elapsed(), stats.rssMb, stats.objects);
    }
    if (MemoryTellsAnything) {
        EXPECT_LE(later.rssMb, warm.rssMb + MemorySlackMb);
    }
    EXPECT_LE(later.objects, static_cast<int>(static_cast<float>(warm.objects) * (1 + ObjectSlack)));
}

}  // namespace
}  // namespace Railway::Game
