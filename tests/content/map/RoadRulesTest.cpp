/*
 * Cars on the real map are watched step by step for breaking a closed crossing, running a red
 * light or standing in gridlock. Watch drives the crossings through a fixed cycle, advances the
 * game by one short step and compares each car with its own state before that step. Offences
 * gather in a set which the test expects to be empty at the end. Two flags record that cars really
 * did wait at a light and at a crossing, since otherwise a run in which no car met either would
 * pass too.
 */
#include "MapGame.h"
#include "engine/render/Camera.h"
#include "game/traffic/CityTrafficLights.h"
#include "game/traffic/LevelCrossing.h"
#include "game/traffic/RoadTraffic.h"
#include "game/world/TimeOfDay.h"
#include "playtest/Playtest.h"
#include "support/TestTrain.h"

#include <gmock/gmock.h>

#include <set>

namespace Railway::Content {
namespace {

using namespace Game;

constexpr float Frame = 1.f / 20;
constexpr float ClosedFor = 25, OpenFor = 20;  ///< seconds
constexpr float ClearingTime = 5;  ///< seconds after a closing, about what the fastest train needs to get there
constexpr float TrackWidth = 5;    ///< metres either side of a crossing's centre
constexpr float LightGrace = 1;    ///< seconds of red in which one who set out on yellow may still pass the line
constexpr float FullBraking = 7;   ///< m/s², with which one who came too fast for the line may still overrun it
constexpr float Gridlock = 150;    ///< seconds of standing

/// Watches the rush hour on the real map while all its crossings close and open.
class RoadRules : public testing::Test {
protected:
    RoadRules() {
        game->State().profile.level = 2;
        TimeOfDay::Set(TimeOfDay::Morning);
        TestTrain::Wagons({Scene::Find<TrackSegment>(), 30, 1}, 1);
    }

    void Watch(Vec3 place, float seconds) {
        camera.SetPosition(place + Axis::Up * 20.f);
        for (float t = 0; t < seconds; t += Frame) {
            // Runs from -20 to 25 over a cycle of 45 s: negative while open, positive as seconds
            // since closing. At 50 s it is 5 - 20 = -15, so open; at 72 s it is 27 - 20 = 7,
            // closed and past the clearing time.
            const float closedFor = Repeat(Time::Now(), ClosedFor + OpenFor) - OpenFor;
            for (LevelCrossing* crossing : crossings) crossing->closeDistance = closedFor > 0 ? 1e5f : 0;
            for (const int axis : {0, 1})
                redFor[axis] =
                    CityTrafficLights::State(axis) == CityTrafficLights::Aspect::Red ? redFor[axis] + Frame : 0;

            // A copy, because the step changes the cars. Old and new states are matched by index.
            const std::vector<RoadTraffic::Car> before = traffic.Cars();
            game.Run(Frame, Frame);
            standing.resize(before.size());
            for (size_t i = 0; i < before.size(); ++i) {
                const RoadTraffic::Car& car = traffic.Cars()[i];
                // Counted before the skip below, so that a car taken out of use starts again from
                // zero.
                standing[i] = car.active && car.speed < 0.1f ? standing[i] + Frame : 0;
                if (!car.active || !before[i].active) continue;
                if (standing[i] > Gridlock) Report("gridlock", car);
                if (closedFor > ClearingTime) CheckCrossings(car);
                CheckLight(before[i], car);
            }
        }
    }

    void CheckCrossings(const RoadTraffic::Car& car) {
        for (const LevelCrossing* crossing : crossings) {
            const float distance = Length(OnMap(car.pos - crossing->Owner().Position()));
            // Footpath crossings do not concern cars, and one that has not closed yet forbids
            // nothing.
            if (crossing->pedestrian || !crossing->IsClosed()) continue;
            if (distance < TrackWidth) Report("on a closed crossing", car);
            waitedAtCrossings |= distance < 30 && car.speed < 0.1f;
        }
    }

    /// Metres from the nose to the stop line of the light ahead.
    float ToStopLine(const RoadTraffic::Car& car) const {
        const RoadPath& path = traffic.Network().Path(car.path);
        // The nose leads by half a car's length in the direction of travel. Toward the start, s
        // 20, a stop line at 6 and a half length of 2 leave 12 m. With no light the answer is
        // Infinity, which counts neither as passing nor as waiting.
        if (car.dir < 0) return path.lightAtStart ? car.s - path.lightStopStart - car.half : Infinity;
        const float line = traffic.Network().Line(car.path).Length() - path.lightStopEnd;
        return path.lightAtEnd ? line - car.s - car.half : Infinity;
    }

    void CheckLight(const RoadTraffic::Car& before, const RoadTraffic::Car& car) {
        const int axis = traffic.Network().Path(car.path).lightAxis;
        // Distances along two different paths cannot be compared, so the step in which a car
        // changes path is left out.
        if (axis < 0 || before.path != car.path || redFor[axis] < LightGrace) return;
        // Losing more than 0.9 * 7 / 20 = 0.315 m/s in one step counts as braking with full force.
        const bool braking = before.speed - car.speed > 0.9f * FullBraking * Frame;
        // Only the step that carries the nose beyond 1.5 m past the line counts: from -1.2 to -1.7
        // is reported, from -2 to -2.5 is not.
        if (ToStopLine(before) > -1.5f && ToStopLine(car) <= -1.5f && !braking) Report("through a red light", car);
        waitedAtLights |= ToStopLine(car) < 1 && car.speed < 0.1f;
    }

    void Report(std::string_view offence, const RoadTraffic::Car& car) {
        // Rounding to 10 m makes repeats at one place the same text, which the set keeps once: x
        // 123 becomes 120.
        offences.insert(
            fmt::format("{} near ({}, {})", offence, 10 * Round(car.pos.x / 10), 10 * Round(car.pos.z / 10)));
    }

    // Must stay the first member: those below search or add to the scene that it builds, and
    // members are initialised in the order of declaration.
    TestGame game{OnTheMap()};
    Object& camera = Object::Create("Camera").Add<Camera>().Owner();
    RoadTraffic& traffic = *Ref(Scene::Find<RoadTraffic>());
    const std::vector<LevelCrossing*> crossings = Scene::FindAll<LevelCrossing>();
    std::array<float, 2> redFor{};
    std::vector<float> standing;
    std::set<std::string> offences;
    bool waitedAtCrossings = false, waitedAtLights = false;
};

TEST_F(RoadRules, NobodyDrivesThroughAClosedCrossingOrARedLight) {
    // A quarter of the short run is 50 s, still longer than one 45 s cycle of the crossings.
    // Standing times carry over from one place to the next.
    const float halfHour = Playtest::LongRuns() ? 1800 : 200;
    Watch(Country::Shipped().TownNamed("city").area.center.position, halfHour);
    for (const LevelCrossing* crossing : crossings)
        if (!crossing->pedestrian) Watch(crossing->Owner().Position(), halfHour / 4);

    EXPECT_THAT(offences, testing::IsEmpty());
    EXPECT_TRUE(waitedAtLights);
    EXPECT_TRUE(waitedAtCrossings);
}

}  // namespace
}  // namespace Railway::Content
