#include "game/traffic/AiTraffic.h"
#include "MapGame.h"
#include "content/vehicles/VehicleModels.h"
#include "engine/base/Random.h"
#include "engine/support/LogCapture.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailSignals.h"
#include "game/trains/TrainManager.h"
#include "playtest/Playtest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <map>

namespace Railway::Content {
namespace {

using namespace Game;

constexpr float Frame = 0.1f;                   ///< seconds
constexpr float HardestBraking = 3;             ///< m/s²; anything sharper is an impact
constexpr float VehicleWidth = 2.9f;            ///< metres
constexpr float LongestBetweenArrivals = 2400;  ///< seconds; about two laps of a freight train
constexpr float SignalSight = 900;              ///< metres
constexpr float LongRunAgainstTraffic = 350;    ///< metres; farther than to the crossover behind most places
constexpr float LongWait = 55;                  ///< seconds; just short of when a train drops its route

/// Where the train is, and whether its front runs against the traffic of its track.
std::string Where(const AiTrain& train) {
    const Vec3 place = train.Owner().Position();
    const auto consist = train.Consist();
    const TrackCursor front = consist->EndCouplerCursor(train.MoveSign() > 0);
    const int traffic = front.segment ? front.segment->trafficDirection : 0;
    const bool wrongWay = traffic != 0 && front.direction != traffic;
    return fmt::format("{:.0f} s: {} at ({:.0f}, {:.0f}) on {}{}", Time::Now(), train.Owner().name, place.x, place.z,
                       front.segment ? front.segment->Owner().name : "nothing", wrongWay ? ", wrong way" : "");
}

/// The signal that a standing train waits at, and the train that keeps it red when there is only one, and so on along
/// the chain of trains that wait for each other.
std::string WhatHolds(const AiTrain& train, int depth = 0) {
    const TrackCursor front = train.Consist()->EndCouplerCursor(train.MoveSign() > 0);
    const SignalAhead next = RailSignals::Instance->NextSignal(front, SignalSight);
    if (!next || next.signal->Aspect() != SignalAspect::Red) return "";
    const AiTrain* cause = AiTraffic::Instance->FindByConsist(next.signal->RedCause().get());
    std::string held = fmt::format(", {:.0f} m before a red {}", next.distance, next.signal->Owner().name);
    if (!cause) return held + (next.signal->RedCause() ? " held by another train" : " held by several");
    held += fmt::format(" held by {} (standing {:.0f} s)", Where(*cause), cause->StuckSeconds());
    return depth < 3 && cause != &train ? held + WhatHolds(*cause, depth + 1) : held;
}

/// The signal that a standing train waits at, or else the segment that it stands on.
std::string WaitsAt(const AiTrain& train) {
    const TrackCursor front = train.Consist()->EndCouplerCursor(train.MoveSign() > 0);
    const SignalAhead next = RailSignals::Instance->NextSignal(front, SignalSight);
    if (next && next.signal->Aspect() == SignalAspect::Red) {
        const Vec3 place = next.signal->Owner().Position();
        return fmt::format("{} at ({:.0f}, {:.0f})", next.signal->Owner().name, place.x, place.z);
    }
    return front.segment ? front.segment->Owner().name : "nowhere";
}

/// Whether the coupler that leads one train is inside the other. Nothing stops AI trains from crossing through each
/// other on a diamond, so only their places can tell.
bool RunsInto(const TrainConsist& mover, const TrainConsist& other) {
    const Vec3 nose = mover.EndCouplerCursor(mover.Speed() > 0).Position();
    return mover.Speed() != 0 && std::ranges::any_of(other.Vehicles(), [&](const auto& vehicle) {
               const Vec3 local = vehicle->Owner().InverseTransformPoint(nose);
               return std::abs(local.x) < VehicleWidth && std::abs(local.z) < vehicle->CouplerLength() / 2;
           });
}

/// Watches every train, frame by frame.
class Dispatcher {
public:
    std::vector<std::string> collisions, replaced, starved, wrongWay;
    std::map<std::string, int> longWaits;  ///< by the signal waited at, or the segment when there was none
    int arrivals = 0;
    int routes = 0, routesAfterWaiting = 0, turnedBackAfterWaiting = 0;

    void Watch() {
        std::erase_if(logs, [&](const Log& log) {
            if (!log.train) replaced.push_back(log.lastSeen);
            return !log.train;
        });
        for (const Ref<AiTrain>& train : AiTraffic::Instance->Trains())
            if (train->Ready()) Watch(*train, LogOf(train));
    }

private:
    struct Log {
        Ref<AiTrain> train;
        float arrivedAt = Time::Now(), collidedAt = -Infinity, speed = 0;
        std::string lastSeen = {};
        bool routed = false;
        int sign = 0;
        bool waitedLong = false;  ///< since it last set off on a route
    };

    /// Notes a route that runs far against the traffic in one go, and where that run begins.
    void Review(const AiTrain& train) {
        struct Run {
            float length = 0;
            Vec3 from, to;
            std::string entry;
        } run, longest;
        const std::vector<TrackSpan>& route = train.Route();
        for (size_t i = 0; i < route.size(); ++i) {
            const TrackSpan& span = route[i];
            const int traffic = span.segment->trafficDirection;
            if (traffic == 0) continue;
            if (traffic == span.direction) {
                run = {};
                continue;
            }
            if (run.length == 0)
                run = {0,
                       span.segment->GetPosition(span.from),
                       {},
                       (i == 0 ? "the start" : route[i - 1].segment->Owner().name) + " > " +
                           span.segment->Owner().name};
            run.length += std::abs(span.to - span.from);
            run.to = span.segment->GetPosition(span.to);
            if (run.length > longest.length) longest = run;
        }
        if (longest.length > LongRunAgainstTraffic)
            wrongWay.push_back(fmt::format("{}: {:.0f} m from ({:.0f}, {:.0f}) [{}] to ({:.0f}, {:.0f}), bound for {}",
                                           Where(train), longest.length, longest.from.x, longest.from.z, longest.entry,
                                           longest.to.x, longest.to.z, route.back().segment->Owner().name));
    }

    Log& LogOf(const Ref<AiTrain>& train) {
        if (const auto known = std::ranges::find(logs, train, &Log::train); known != logs.end()) return *known;
        train->Arrived.Add([this, train] {
            LogOf(train).arrivedAt = Time::Now();
            ++arrivals;
        });
        return logs.emplace_back(train);
    }

    void Watch(const AiTrain& train, Log& log) {
        if (train.HasRoute() && !std::exchange(log.routed, true)) {
            Review(train);
            ++routes;
            if (std::exchange(log.waitedLong, false)) {
                ++routesAfterWaiting;
                turnedBackAfterWaiting += log.sign != 0 && log.sign != train.MoveSign();
            }
            log.sign = train.MoveSign();
        }
        if (!train.HasRoute()) log.routed = false;
        if (train.StuckSeconds() >= LongWait && !std::exchange(log.waitedLong, true)) ++longWaits[WaitsAt(train)];
        const auto consist = train.Consist();
        const float before = std::exchange(log.speed, consist->Speed());
        const bool jolted = std::abs(before - log.speed) > HardestBraking * Frame + 0.2f;
        const auto hit = std::ranges::find_if(TrainManager::Instance->Consists(), [&](const auto& other) {
            return other != consist && RunsInto(*consist, *other);
        });
        const bool overlaps = hit != TrainManager::Instance->Consists().end();
        if ((jolted || overlaps) && Time::Now() - std::exchange(log.collidedAt, Time::Now()) > 10) {
            const AiTrain* other = overlaps ? AiTraffic::Instance->FindByConsist(hit->get()) : nullptr;
            collisions.push_back(fmt::format("{}, {} at {:.0f} m/s{}", Where(train), jolted ? "jolt" : "overlap",
                                             before, other ? " into " + Where(*other) : ""));
        }
        if (Time::Now() - log.arrivedAt > LongestBetweenArrivals) {
            starved.push_back(Where(train));
            log.arrivedAt = Time::Now();
        }
        if (train.StuckSeconds() > AiTraffic::Instance->respawnAfterStuck)
            log.lastSeen = Where(train) + WhatHolds(train);
    }

    std::vector<Log> logs;
};

TestGameOptions WithTraffic() {
    return OnTheMap([](Object& root) {
        RegisterVehicleModels();
        BuildStationService();
        root.Add<AiTraffic>();
    });
}

TEST(AiPopulation, FollowsTheSettingAndLeavesNoTraceInTheSave) {
    TestGame game(WithTraffic());
    const size_t records = game->State().wagonCargo.size();
    const Ref<AiTraffic> traffic = AiTraffic::Instance;
    traffic->Owner().Add<AiTraffic>();
    EXPECT_EQ(AiTraffic::Instance, traffic) << "a second population on the same object is refused";
    EXPECT_THAT(traffic->Owner().GetAll<AiTraffic>(), testing::SizeIs(1));
    const std::vector<Ref<AiTrain>>& trains = AiTraffic::Instance->Trains();
    game.Run(7, Frame);
    ASSERT_THAT(trains, testing::SizeIs(4));
    for (const Ref<AiTrain>& train : trains) {
        EXPECT_EQ(train->Consist()->Count(), std::ssize(train->vehicles));
        EXPECT_EQ(std::ranges::count(trains, train->model, [](const auto& any) { return any->model; }), 1);
    }
    EXPECT_THAT(game->State().wagonCargo, testing::SizeIs(records));

    AiTraffic::SetCount(12);
    game.Run(12, Frame);
    EXPECT_THAT(trains, testing::SizeIs(AiTraffic::MaxTrains));
    AiTraffic::SetCount(0);
    game.Run(17, Frame);
    EXPECT_THAT(TrainManager::Instance->Consists(), testing::IsEmpty());
}

class TenAiTrains : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        Random::Seed(GetParam());
        AiTraffic::SetCount(AiTraffic::MaxTrains);
        while (Time::Now() < seconds) {
            game.Run(Frame, Frame);
            dispatcher.Watch();
        }
        RecordProperty("arrivals", dispatcher.arrivals);
    }

    // The trains set off together and most end their first trip after some seven minutes: a shorter run would count
    // arrivals to the second.
    const float seconds = Playtest::LongRuns() ? 7200 : 600;
    const LogCapture errors;
    TestGame game{WithTraffic()};
    Dispatcher dispatcher;
};

TEST_P(TenAiTrains, KeepReachingTheirTargets) {
    EXPECT_THAT(AiTraffic::Instance->Trains(), testing::SizeIs(AiTraffic::MaxTrains));
    EXPECT_GT(dispatcher.arrivals, seconds / 150);
    EXPECT_THAT(dispatcher.starved, testing::IsEmpty());
    EXPECT_THAT(errors.lines, testing::IsEmpty());
}

// The seeds are a small sample: over more of them, a train now and then passes a signal that turned red too late for it
// to stop, or two trains that face each other on one track wait for each other until one is replaced. The failure
// message tells where; see docs/traffic.md.
TEST_P(TenAiTrains, NeitherCollideNorJam) {
    std::vector<std::pair<int, std::string>> waits;
    for (const auto& [where, count] : dispatcher.longWaits) waits.emplace_back(-count, where);
    std::ranges::sort(waits);
    std::string waited;
    for (const auto& [count, where] : waits) waited += fmt::format("{} {}, ", -count, where);
    const std::string routes =
        fmt::format("{} routes, {} planned after a wait of {:.0f} s or more, {} of those turned back; such waits: {}\n"
                    "routes far against the traffic:\n{}",
                    dispatcher.routes, dispatcher.routesAfterWaiting, LongWait, dispatcher.turnedBackAfterWaiting,
                    waited, fmt::join(dispatcher.wrongWay, "\n"));
    EXPECT_THAT(dispatcher.collisions, testing::IsEmpty()) << routes;
    EXPECT_THAT(dispatcher.replaced, testing::SizeIs(testing::Le(2))) << routes;
}

INSTANTIATE_TEST_SUITE_P(Seed, TenAiTrains, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Railway::Content
