/*
 * Watches the deployed train and asks GameHints for the page that fits what it sees. Tick lets the
 * checks through about once a second: speed and wear first, then those that need the player in the
 * cab. CheckReverse is the one with a memory, as it compares polls by the count of standing checks
 * and the closest approach to the target. The small checks above the class keep no state and may
 * ask for the same page again and again.
 */
#include "game/ui/hud/hints/DrivingHints.h"

#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/economy/GarageService.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/Tutorial.h"
#include "game/stations/CargoManager.h"
#include "game/track/CargoStation.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailSignals.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/SpeedLimits.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSettings.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/hud/GameHints.h"

namespace Railway::Game {
namespace {

constexpr float PollInterval = 1;  ///< real seconds
constexpr float UnderWayKmh = 25;
constexpr float CreepSpeed = 0.05f;    ///< m/s; below it the reverser says which way the driver looks
constexpr float StandingSpeed = 0.3f;  ///< m/s
constexpr float RollingSpeed = 1;      ///< m/s
// At one check a second, a train that halts for just a moment does not count as standing.
constexpr int StandingChecks = 2;

// Metres
constexpr float SignalSight = 400;
constexpr float NearestSignalLesson = 150;  ///< a closer signal needs the driver's eyes on the line
constexpr float RedWarning = 350;
constexpr float DeadEndSight = 80;
constexpr float Overshoot = 400;  ///< a target this close behind has just been missed
constexpr float Strayed = 300;    ///< beyond the closest approach

struct TargetBearing {
    float distance = 0;  ///< metres on the map
    bool behind = false;
};

// A site can have several zones, and the nearest one counts. Behind means that the way to the zone
// points against the front's heading: with forward (0, 1) and a zone at (50, -120), the distance
// is 130 and the dot product -120, so it lies behind.
std::optional<TargetBearing> TargetDistance(const std::string& id, const TrackCursor& front) {
    if (id.empty() || !front.IsValid()) return std::nullopt;
    const TrackPose pose = front.GetPose();
    std::optional<TargetBearing> nearest;
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        if (!zone || zone->factoryId != id) continue;
        const Vec2 toZone = OnMap(zone->Center() - pose.position);
        if (!nearest || Length(toZone) < nearest->distance)
            nearest = TargetBearing{Length(toZone), Dot(toZone, OnMap(pose.forward)) < 0};
    }
    return nearest;
}

/// Only the lesson and the first run after it are watched for a wrong way.
std::string BeginnersTarget() {
    // An empty name stands for no target, and TargetDistance answers it with nothing.
    if (!Tutorial::Instance) return {};
    const std::optional<OnbStep> step = RailwayGame::Instance->Objectives().CurrentStep();
    const bool beginner = Tutorial::Active() || (step && step->kind == OnbKind::FirstRun);
    return beginner ? Tutorial::Instance->HighlightFactory() : std::string();
}

void CheckUnderWay() {
    const std::shared_ptr<TrainConsist> consist = TrainSpawner::DeployedConsist();
    if (consist && ToKmh(std::abs(consist->Speed())) > UnderWayKmh) GameHints::Show("drive");
}

void CheckWear() {
    const LocomotiveController* loco = TrainSpawner::DeployedLocomotive();
    const auto selected = RailwayGame::Instance->Garage().SelectedLocomotive();
    if (!loco && !selected) return;
    // The deployed locomotive counts before the one selected in the garage; the test above
    // guarantees that one of them exists.
    if ((loco ? loco->Condition() : selected->condition) < DrivingHints::WornCondition) GameHints::Show("wear");
}

// Two lessons in order: what the colours mean, and only once that page has been seen, the red
// signal. The first needs a moving train and a signal 150 to 400 m off, the second a red one
// nearer than 350 m. With both pages seen the search along the track is skipped.
void CheckSignals(const TrainConsist& consist, const TrackCursor& front) {
    const bool knowsColours = GameHints::Seen("signal");
    if (!RailSignals::Instance || (knowsColours && GameHints::Seen("signal_red"))) return;
    const SignalAhead next = RailSignals::Instance->NextSignal(front, SignalSight);
    if (!next) return;
    if (knowsColours) {
        if (next.signal->IsRedFor(consist) && next.distance < RedWarning) GameHints::Show("signal_red");
    } else if (std::abs(consist.Speed()) > RollingSpeed && next.distance >= NearestSignalLesson) {
        GameHints::Show("signal");
    }
}

}  // namespace

void DrivingHints::Tick() {
    pollTimer -= Time::RealDelta();
    // The timer runs on below zero while the game is not ready, so the first poll follows as soon
    // as it is.
    if (pollTimer > 0 || !RailwayGame::IsReady()) return;
    pollTimer = PollInterval;
    CheckUnderWay();
    CheckWear();
    CheckDriving();
}

void DrivingHints::CheckDriving() {
    if (!TrainSpawner::DeployedLocomotive()) {
        stoppedFor = 0;
        // Without a train the approach is over, so the closest distance is forgotten too. A player
        // who merely leaves the cab loses only the standing count.
        targetMin = Infinity;
        return;
    }
    if (!interaction) interaction = Scene::Find<TrainInteraction>();
    if (!interaction || !interaction->IsDriving()) {
        stoppedFor = 0;
        return;
    }
    const LocomotiveController& loco = *interaction->CurrentLocomotive();
    const std::shared_ptr<TrainConsist> consist = loco.Vehicle()->Consist();
    if (!consist || consist->IsEmpty()) return;
    const float speed = std::abs(consist->Speed());
    // The front is the end that leads in the direction of travel, so a train that backs up is
    // judged from its rear coupler.
    const TrackCursor front = consist->EndCouplerCursor(loco.TravelSign(CreepSpeed) > 0);

    if (SpeedLimits::Active() && speed > RollingSpeed && SpeedLimits::Over()) GameHints::Show("speeding");
    CheckSignals(*consist, front);
    // Queued, this page could come up long after its switch has been passed.
    if (!GameHints::IsOpen() && interaction->SwitchAhead().Exists()) GameHints::Show("turnout");
    // Once the page has been seen, the target search and the walk along the track are saved.
    if (!GameHints::Seen("back")) CheckReverse(front, speed);
}

void DrivingHints::CheckReverse(const TrackCursor& front, float speed) {
    // A new target starts a new approach; the old minimum could make the train look strayed at
    // once.
    if (std::string target = BeginnersTarget(); target != targetId) {
        targetId = std::move(target);
        targetMin = Infinity;
    }
    const std::optional<TargetBearing> bearing = TargetDistance(targetId, front);
    if (bearing) targetMin = std::min(targetMin, bearing->distance);
    // Having come within 500 m, a train now 820 m away has strayed by 320 m, which is over the
    // limit. Driving round a bend costs less than that and stays unnoticed.
    const bool movingAway = bearing && bearing->distance - targetMin > Strayed;

    if (speed > StandingSpeed) {
        stoppedFor = 0;
        if (movingAway) GameHints::Show("back");
        return;
    }
    // The first standing check only counts, the second goes on to look.
    if (++stoppedFor < StandingChecks) return;

    walker.Walk(front, DeadEndSight);
    const bool atStation = CargoManager::Instance && CargoManager::Instance->CurrentStation();
    // A train at a station may well have the centre of the zone behind it, so that does not count
    // as a miss.
    const bool overshot = bearing && bearing->behind && bearing->distance < Overshoot && !atStation;
    if (walker.Stop() == TrackStop::DeadEnd || overshot || movingAway) GameHints::Show("back");
}

}  // namespace Railway::Game
