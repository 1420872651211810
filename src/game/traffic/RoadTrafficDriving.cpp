#include "engine/base/Random.h"
#include "game/traffic/CityTrafficLights.h"
#include "game/traffic/LevelCrossing.h"
#include "game/traffic/RoadTraffic.h"

#include <algorithm>

namespace Railway::Game {

namespace {

constexpr Vec2 Temper{0.85f, 1.12f};  ///< a driver's pace, in the road's speeds
constexpr float RushSpeed = 0.85f, TruckSpeed = 0.82f;
constexpr float Acceleration = 2.2f, Braking = 7;  ///< m/s²
constexpr float JunctionSpeed = 4.5f;              ///< m/s
constexpr float GlideSpeed = 2.6f;                 ///< m/s toward the middle of the lane
constexpr float SlowestTurn = 90;                  ///< degrees a second
constexpr float TurnPerMetre = 14;                 ///< degrees
constexpr float SameWay = 0.3f;                    ///< the cosine of the angle between two headings

// The m/s allowed for each metre that is left
constexpr float FollowingGain = 0.7f, StopLineGain = 0.55f, JunctionGain = 0.7f;

// All in metres
constexpr float FollowingSight = 40, LaneWidth = 2.2f, StandingGap = 3;
constexpr float StopLineSight = 60, BarrierGap = 2;
constexpr float CrossingOverrun = 2.5f, LightOverrun = 1.5f;  // past the line, from where it is better to drive on
constexpr float YellowCommitted = 6;
constexpr float JunctionApproach = 16;

/// How far the other's centre is ahead, when it is in this one's lane and going its way.
std::optional<float> Lead(const RoadTraffic::Car& car, const RoadTraffic::Car& other) {
    const Vec3 offset = other.pos - car.pos;
    const float ahead = Dot(offset, car.fwd);
    if (ahead <= 0 || ahead > FollowingSight || Dot(other.fwd, car.fwd) < SameWay) return std::nullopt;

    // Where a road widens its lane moves over, and only the axis under the two shows that they share it.
    const auto inLane = [&](Vec3 apart) { return std::abs(Cross(car.fwd, apart).y) <= LaneWidth; };
    return inLane(offset) || inLane(offset - other.offset + car.offset) ? std::optional(ahead) : std::nullopt;
}

/// `toLine` is from the vehicle's nose; one that is further past it than the overrun drives on.
float StopLineSpeed(float toLine) {
    return std::max(0.f, StopLineGain * toLine);
}

}  // namespace

void RoadTraffic::Drive(Car& car, float dt) const {
    const float allowed = AllowedSpeed(car);
    car.speed = MoveTowards(car.speed, allowed, (allowed < car.speed ? Braking : Acceleration) * dt);
    car.s = Clamp(car.s + car.dir * car.speed * dt, 0, network->Line(car.path).Length());
    if (RoadLeft(car) <= 0 && !Continue(car)) car.dir = -car.dir;
    Place(car, dt);
}

float RoadTraffic::RoadLeft(const Car& car) const {
    return car.dir > 0 ? network->Line(car.path).Length() - car.s : car.s;
}

float RoadTraffic::AllowedSpeed(const Car& car) const {
    const float left = RoadLeft(car);
    const float junction = left < JunctionApproach ? std::max(JunctionSpeed, JunctionGain * left) : Infinity;
    return std::min({car.cruise, FollowingSpeed(car), CrossingSpeed(car), LightSpeed(car), junction});
}

float RoadTraffic::FollowingSpeed(const Car& car) const {
    float gap = Infinity;
    for (const Car& other : cars) {
        const std::optional<float> lead = other.active ? Lead(car, other) : std::nullopt;
        if (!lead) continue;
        // Two that merge can each have the other ahead, and would wait for ever: the one further on goes first.
        const std::optional<float> lag = Lead(other, car);
        if (lag && std::pair(*lag, &other) > std::pair(*lead, &car)) continue;
        gap = std::min(gap, *lead - car.half - other.half);
    }
    return std::max(0.f, FollowingGain * (gap - StandingGap));
}

float RoadTraffic::StopDistance(const LevelCrossing& crossing) const {
    const float barrier = crossing.BarrierDistance();
    return barrier > 0 ? std::max(crossingStop, barrier + BarrierGap) : crossingStop;
}

float RoadTraffic::CrossingSpeed(const Car& car) const {
    float allowed = Infinity;
    for (const auto& [crossing, at] : network->Path(car.path).crossings) {
        if (!crossing || !crossing->IsClosed()) continue;
        const float toLine = (at - car.s) * car.dir - StopDistance(*crossing) - car.half;
        if (toLine >= -CrossingOverrun && toLine <= StopLineSight) allowed = std::min(allowed, StopLineSpeed(toLine));
    }
    return allowed;
}

float RoadTraffic::LightSpeed(const Car& car) const {
    using enum CityTrafficLights::Aspect;
    const RoadPath& path = network->Path(car.path);
    if (path.lightAxis < 0 || !(car.dir > 0 ? path.lightAtEnd : path.lightAtStart)) return Infinity;

    const float toLine = RoadLeft(car) - (car.dir > 0 ? path.lightStopEnd : path.lightStopStart) - car.half;
    const auto aspect = CityTrafficLights::State(path.lightAxis);
    const bool stops = aspect == Red || (aspect == Yellow && toLine > YellowCommitted);
    return stops && toLine > -LightOverrun && toLine < StopLineSight ? StopLineSpeed(toLine) : Infinity;
}

bool RoadTraffic::Continue(Car& car) const {
    const std::optional<RoadNetwork::Turn> turn = network->ChooseTurn(car.path, car.dir, car.fwd);
    if (!turn) return false;
    Enter(car, *turn);
    car.offset = Flat(car.pos - network->Path(car.path).points[turn->onto.point]);
    return true;
}

void RoadTraffic::Enter(Car& car, RoadNetwork::Turn turn) const {
    car.path = turn.onto.path;
    car.dir = turn.dir;
    car.s = network->Line(car.path).DistanceTo(turn.onto.point);
    car.cruise = network->Path(car.path).speed * Random::Range(Temper.x, Temper.y) * (Rush() ? RushSpeed : 1) *
                 (car.truck ? TruckSpeed : 1);
}

void RoadTraffic::Place(Car& car, float dt) const {
    const auto [point, along] = network->Line(car.path).At(car.s);
    const Vec3 travel = along * static_cast<float>(car.dir);
    const float level = Length(Flat(travel));
    const Vec3 heading = level > 0.001f ? Flat(travel) / level : car.fwd;

    car.offset = MoveTowards(car.offset, Cross(Axis::Up, heading) * network->Path(car.path).lane, GlideSpeed * dt);
    car.yaw = MoveTowardsAngle(car.yaw, Yaw(heading), std::max(SlowestTurn, TurnPerMetre * car.speed) * dt);
    car.pos = point + car.offset;
    car.fwd = {std::sin(car.yaw * DegToRad), 0, std::cos(car.yaw * DegToRad)};
    car.holder->SetPose(car.pos, Euler(-std::atan2(travel.y, level) * RadToDeg, car.yaw, 0));
}

}  // namespace Railway::Game
