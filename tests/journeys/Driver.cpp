/*
 * Drives the train by deciding afresh every 0.2 s of game time. Each round walks the track ahead,
 * corrects the next switch, measures the distance to the stop and to whatever blocks the line, and
 * turns the lowest resulting speed into a lever position. Distances to things that are not found
 * are infinite, so they drop out of the minimum by themselves. Trouble with the train, such as a
 * derailment, surfaces as a PlaytestError from the helper that fetches the locomotive.
 */
#include "journeys/Driver.h"

#include "game/core/GameEvents.h"
#include "game/stations/CargoManager.h"
#include "game/track/CargoStation.h"
#include "game/traffic/RouteGuide.h"
#include "game/traffic/TrackEvents.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailSignals.h"
#include "game/trains/SpeedLimits.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainManager.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/screens/RailwayUI.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

constexpr double Glance = 0.2;              ///< seconds between two decisions
constexpr double ReplanAfterReversing = 1;  ///< seconds for the route guide to look again
constexpr double LongestDrive = 2400;       ///< seconds; more than twice round the ring
constexpr double LongestClearing = 28;      ///< seconds for a tractor to come and load a tree
constexpr float Sight = 1200;               ///< metres
constexpr float Clearance = 25;             ///< metres kept from whatever the train waits for
constexpr float TrackWidth = 4;             ///< metres
constexpr float CloseEnough = 6;            ///< metres from the stopping point
constexpr float BrakingShare = 0.55f;       ///< of the full brake, planned with
constexpr float Standing = 0.05f;           ///< m/s
constexpr float UnderLimit = 0.6f;          ///< m/s
constexpr float PastWorks = FromKmh(24);    ///< their limit may hide behind a nearer one
// Braking is the negative side of the lever and pulling the positive side, so FullBrake + 1 is one
// notch short of full braking.
constexpr int FullPower = TrainInputHub::LeverNotches, FullBrake = -TrainInputHub::LeverNotches;

// Checks on each call that the train is still there and on the rails, so the next look at its
// speed ends a drive that has gone wrong.
LocomotiveController& Locomotive() {
    LocomotiveController* locomotive = TrainSpawner::DeployedLocomotive();
    if (!locomotive) throw PlaytestError("the train is not on the line");
    const Vec3 at = locomotive->Owner().Position();
    if (TrainSpawner::DeployedConsist()->Derailed()) throw PlaytestError(Format("derailed at {0:0} {1:0}", at.x, at.z));
    return *locomotive;
}

float Speed() {
    return std::abs(Locomotive().CabSpeed());
}

/// The fastest that the train may go now, to be down to `endSpeed` after so many metres.
float SpeedToSlow(float endSpeed, float metres) {
    // Follows v² = end² + 2 * braking * distance. With 1 m/s² of brake available, 0.55 is planned
    // with, and 100 m before a standstill the train may do √110, about 10.5 m/s. A negative
    // distance counts as 0 and gives `endSpeed`; an infinite one gives no limit.
    const float braking = BrakingShare * Locomotive().AvailableBrakeDeceleration();
    return std::sqrt(Square(endSpeed) + 2 * braking * std::max(metres, 0.f));
}

// A limit of 0 km/h or less means that there is none. The next limit is to be met 25 m before it
// begins, and 0.6 m/s is kept in hand throughout: 36 km/h becomes 9.4 m/s.
float AllowedSpeed() {
    const auto under = [](int kmh) { return FromKmh(static_cast<float>(kmh)) - UnderLimit; };
    float speed = Locomotive().EffectiveMaxSpeed() - UnderLimit;
    if (SpeedLimits::CurrentKmh() > 0) speed = std::min(speed, under(SpeedLimits::CurrentKmh()));
    if (SpeedLimits::NextKmh() > 0)
        speed =
            std::min(speed, SpeedToSlow(under(SpeedLimits::NextKmh()), SpeedLimits::NextDistanceLive() - Clearance));
    return speed;
}

}  // namespace

// The target has to be chosen first, since the route guide is asked straight afterwards whether to
// reverse.
void Driver::DriveTo(const std::string& site) {
    player.ChooseTarget(site);
    // As a player does when the guide points back: change ends, and drive the other way.
    if (RouteGuide::NeedsReverse()) {
        player.Use(Player::Reverse);
        player.Wait(ReplanAfterReversing);
        if (RouteGuide::NeedsReverse()) player.GiveUp(site + " lies behind the train, and still after reversing");
    }
    // Counts the glances alone; the long wait for an obstacle is not added to the time.
    for (double seconds = 0;; seconds += Glance) {
        if (seconds > LongestDrive) player.GiveUp("the train never reached " + site);
        // Must come before the distances are measured, because signals, obstacles and other trains
        // are all looked up along this path.
        LookAhead();
        FollowTheRoute();
        const float toStop = DistanceToStop(site);
        // Also ends the loop when the middle of the train is already past the stopping point, as
        // the distance is then negative.
        if (toStop < CloseEnough) break;
        const float free = std::min(DistanceToRedSignal(), DistanceToOtherTrain()) - Clearance;
        const float toObstacle = DistanceToObstacle() - Clearance;
        // Track works are passed slowly, at 24 km/h, while other obstacles are braked for to a
        // standstill.
        const bool onlyWorks = TrackEvents::CurrentType() == TrackEvents::Type::Repair;
        WorkLever(std::min({AllowedSpeed(), SpeedToSlow(0, std::min(toStop, free)),
                            SpeedToSlow(onlyWorks ? PastWorks : 0, toObstacle)}));
        // Holds once the obstacle is less than 31 m away, the 25 m of clearance plus 6. Afterwards
        // that obstacle is ignored, so the next round can drive on.
        if (toObstacle < CloseEnough && !onlyWorks) WaitForTheLineToClear();
        player.Wait(Glance);
    }
    player.SetLever(FullBrake);
    // Low speed alone is not enough: the cargo manager must also have recognised the station.
    player.Until([&] { return Speed() < Standing && CargoManager::Instance->StationId() == site; }, 30,
                 "the train to stand at " + site);
    player.Look(site);
}

// Collects the limits met on the way as bits while the train moves, with each kind's number as its
// bit position. A kind numbered 2 is found as 0b100 >> 2 & 1.
void Driver::DriveToByWayOf(const std::string& site, std::initializer_list<SpeedLimits::Kind> kinds) {
    int passed = 0;
    const HandlerId watch =
        GameEvents::Subscribe<DistanceDriven>([&](const DistanceDriven&) { passed |= SpeedLimits::KindsUnderTrain(); });
    DriveTo(site);
    GameEvents::Unsubscribe<DistanceDriven>(watch);
    for (const SpeedLimits::Kind kind : kinds)
        EXPECT_TRUE(passed >> static_cast<int>(kind) & 1) << SpeedLimits::KindLabel(kind);
}

void Driver::LookAhead() {
    // The walk starts at the leading end, which changes when the train reverses.
    const bool endA = Locomotive().TravelSign(Standing) > 0;
    ahead.Walk(TrainSpawner::DeployedConsist()->EndCouplerCursor(endA), Sight);
}

void Driver::FollowTheRoute() {
    const SwitchAheadInfo& next = RailwayUI::Instance->Interaction()->SwitchAhead();
    // Asking whether the switch is still wrong keeps a later glance from throwing it back. A
    // locked one is left alone and looked at again next time.
    if (next.Exists() && !next.locked && RouteGuide::IsWrong(next.railSwitch)) player.Use(Player::Switch);
}

void Driver::WaitForTheLineToClear() {
    // Remembered before the wait, because the object may still be in the scene when the line is
    // clear and would otherwise stop the train again.
    cleared = TrackEvents::CurrentRoot();
    player.SetLever(FullBrake);
    player.Wait(LongestClearing);
}

// Pulling starts with more than 1.2 m/s to spare and goes on until 0.3 is left, so the lever does
// not flutter. For a wanted speed of 10 the train pulls below 8.8, coasts from 9.7, brakes one
// notch short of full above 10 and fully above 10.6. A wanted speed near 0 means full brake even
// at a standstill, where coasting would let the train roll.
void Driver::WorkLever(float wantedSpeed) {
    const float spare = wantedSpeed - Speed();
    const bool pulling = Player::Lever() == FullPower;
    if (wantedSpeed < Standing || spare < -0.6f)
        player.SetLever(FullBrake);
    else if (spare < 0)
        player.SetLever(FullBrake + 1);
    else
        player.SetLever(spare > (pulling ? 0.3f : 1.2f) ? FullPower : 0);
}

float Driver::DistanceToStop(const std::string& site) const {
    // The middle of the train is to stand at the middle of the zone, so the look starts there.
    const auto consist = TrainSpawner::DeployedConsist();
    TrackPathWalker fromRear;
    // The cursor at the rear end points away from the train; reversed, it leads forward beneath
    // the train and on along the line.
    fromRear.Walk(consist->EndCouplerCursor(Locomotive().TravelSign(Standing) < 0).Reversed(), Sight);
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        if (zone->factoryId != site) continue;
        // Gives what the middle of the train has still to travel. A zone 200 m from the rear of a
        // 60 m train is 170 m away. The first zone of the site found on the path counts, not the
        // nearest.
        if (const auto at = fromRear.TryLocate(zone->segment, zone->distance))
            return *at - consist->CouplerLength() / 2;
    }
    return Infinity;
}

float Driver::DistanceToRedSignal() const {
    return RailSignals::Instance->StopDistance(*TrainSpawner::DeployedConsist(), ahead);
}

float Driver::DistanceToObstacle() const {
    const Object* obstacle = TrackEvents::CurrentRoot();
    if (!obstacle || obstacle == cleared.Get()) return Infinity;
    // Steps and radius are both 4 m, so the circles overlap and an obstacle on the line cannot
    // slip between two samples.
    for (float metres = 0; metres < ahead.Length(); metres += TrackWidth)
        if (Distance(ahead.PointAt(metres), obstacle->Position()) < TrackWidth) return metres;
    return Infinity;
}

float Driver::DistanceToOtherTrain() const {
    float nearest = Infinity;
    for (const auto& other : TrainManager::Instance->Consists()) {
        if (other == TrainSpawner::DeployedConsist() || other->IsEmpty()) continue;
        // Either end of the other train may be the nearer one. An end that is not on the path
        // ahead counts as infinitely far, so trains on other tracks do not matter.
        for (const bool endA : {true, false}) {
            const TrackCursor end = other->EndCouplerCursor(endA);
            nearest = std::min(nearest, ahead.TryLocate(end.segment, end.distance).value_or(Infinity));
        }
    }
    return nearest;
}

}  // namespace Railway::Game
