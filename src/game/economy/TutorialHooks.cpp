/*
 * Ties the lesson to the rest of the game: it holds the player's train, picks passenger
 * destinations, keeps platforms stocked and listens for who boards and alights. OnEnable registers
 * the event handlers and the start hook, and OnDisable takes them back along with the destination
 * override. Boardings and arrivals pass through NoteServed into the flags, which StockPlatforms
 * reads to leave a served stop alone. The hooked functions are static and reach the lesson through
 * Instance, so they test it first.
 */
#include "game/economy/Tutorial.h"

#include "game/core/GameEvents.h"
#include "game/core/RailwayGame.h"
#include "game/economy/LessonRoute.h"
#include "game/economy/ObjectivesService.h"
#include "game/stations/CargoManager.h"
#include "game/stations/WagonCargo.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainSpawner.h"

namespace Railway::Game {
namespace {

constexpr float LessonStockInterval = 2;  ///< seconds
constexpr float MissionStockInterval = 3;

std::string ServedFlag(const std::string& station) {
    return "served:" + station;
}

std::string AlightFlag(const std::string& station) {
    return "alight:" + station;
}

/// Empties a hook, unless somebody else has filled it since.
template <class Signature> void Withdraw(std::function<Signature>& hook, Signature* own) {
    // The target is null when the hook is empty or holds something other than a plain function
    // pointer, such as a lambda, and the hook then stays as it is.
    if (const auto held = hook.template target<Signature*>(); held && *held == own) hook = nullptr;
}

bool ServesPlayer(const CargoManager* cargo) {
    // The middle test matters: with no consist at the station and no train deployed, two null
    // pointers would compare equal.
    return cargo && cargo->CurrentConsist() && cargo->CurrentConsist() == Tutorial::PlayerConsist();
}

}  // namespace

void Tutorial::OnEnable() {
    GameEvents::Subscribe(this, &Tutorial::OnBoarded);
    GameEvents::Subscribe(this, &Tutorial::OnDelivered);
    CargoManager::PassengersAlighted.Add(this, &Tutorial::OnPassengersAlighted);
    RailwayGame::Ready.Add(this, &Tutorial::OnReady);
    TrainSpawner::DepartAt = StartCursor;
}

void Tutorial::OnDisable() {
    lakeStop.Release();
    GameEvents::UnsubscribeAll(this);
    CargoManager::PassengersAlighted.RemoveAll(this);
    RailwayGame::Ready.RemoveAll(this);
    Withdraw(TrainSpawner::DepartAt, StartCursor);
    SteerPassengers(false);
}

const std::string& Tutorial::Stop(std::size_t index) const {
    static const std::string none;
    // An index past the end gives the last site, so with a single site Stop(1) equals Stop(0). The
    // empty name is static because a reference to it is returned.
    return route.empty() ? none : route[std::min(index, route.size() - 1)];
}

// The train

std::shared_ptr<TrainConsist> Tutorial::PlayerConsist() {
    return TrainSpawner::DeployedConsist();
}

bool Tutorial::CruiseOn() const {
    // A search that finds nothing is repeated on the next call.
    if (!inputHub) inputHub = Scene::Find<TrainInputHub>();
    return inputHub && inputHub->CruiseSelected();
}

std::optional<TrackCursor> Tutorial::StartCursor() {
    if (!Instance || !(Instance->AtStart() || Instance->FirstStationLesson())) return std::nullopt;
    return LessonRoute::StartCursor(Instance->Stop(0), Instance->SecondStop());
}

bool Tutorial::IsSteering(const TrainConsist& consist) const {
    return IsRunning() && Active() && PlayerConsist().get() == &consist;
}

bool Tutorial::HoldsDeparture(const TrainConsist& consist) const {
    return IsSteering(consist) && (AtStart() || FirstStationLesson());
}

bool Tutorial::AtLakeStep() const {
    return StepKey() == LakeApproachStep || StepKey() == LakeUnloadStep;
}

bool Tutorial::ShouldHoldAtLake(const TrainConsist& consist, float delta) {
    // The order of the tests keeps lakeStop from being asked about other trains, or at other
    // steps.
    return IsSteering(consist) && AtLakeStep() && lakeStop.ShouldHold(consist, delta, SecondStop());
}

void Tutorial::ObserveManualLakeStop() {
    if (AtLakeStep() && LessonRoute::ReadyToAlight(SecondStop())) lakeStop.RecordLakeStop(false);
}

// The first boarding

bool Tutorial::FirstStationDoorsOpen(const CargoManager* cargo) const {
    return ServesPlayer(cargo) && cargo->DoorsOpen() && cargo->CanUseDoors() && cargo->StationId() == Stop(0);
}

bool Tutorial::CanFinishFirstBoarding(const CargoManager& cargo) const {
    const auto boundForLake = [this](const WagonCargo* wagon) {
        return wagon && wagon->Class() == CargoClass::Passengers && wagon->PassengersTo(SecondStop()) > 0;
    };
    // The doors must still be open here; FirstBoardingDoorsClosed then advances the step. A
    // finished service is not enough by itself: at least one passenger aboard must be bound for
    // the second stop.
    return StepKey() == CloseDoorsStep && FirstStationDoorsOpen(&cargo) && cargo.PassengerServiceComplete() &&
           std::ranges::any_of(cargo.TrainWagons(), boundForLake);
}

void Tutorial::FirstBoardingDoorsClosed() {
    // At any other step closing the doors leaves the lesson where it is.
    if (StepKey() == CloseDoorsStep) Advance();
}

void Tutorial::ForgetFirstBoarding() {
    flags.erase(ServedFlag(Stop(0)));
    // Stocking resumes on the next call of StockPlatforms instead of after the rest of the
    // interval.
    stockTimer = 0;
}

// The passengers

bool Tutorial::FirstRunActive() {
    if (!RailwayGame::IsReady() || Active()) return false;
    const auto mission = RailwayGame::Instance->Objectives().CurrentStep();
    return mission && mission->kind == OnbKind::FirstRun;
}

void Tutorial::SteerPassengers(bool steer) {
    if (!steer)
        Withdraw(CargoManager::DestinationOverride, RouteDestination);
    else if (!CargoManager::DestinationOverride)
        CargoManager::DestinationOverride = RouteDestination;
}

std::string Tutorial::RouteDestination(const std::string& from) {
    // With only two sites Stop(2) would fall back to the second one, and passengers there would be
    // sent to where they already stand. With the default route, stop_east leads to stop_lake and
    // stop_lake to central_station; other origins get an empty answer.
    if (!Instance || Instance->route.size() <= 2) return {};
    if (Active() && from == Instance->Stop(0)) return Instance->SecondStop();
    if ((Active() || FirstRunActive()) && from == Instance->SecondStop()) return Instance->Stop(2);
    return {};
}

void Tutorial::StockPlatforms() {
    if (!Active() && !FirstRunActive()) return;
    stockTimer -= Time::RealDelta();
    if (stockTimer > 0) return;
    stockTimer = Active() ? LessonStockInterval : MissionStockInterval;

    // During the first mission only the second stop is stocked, whether or not it has been served.
    if (!Active()) return LessonRoute::TopUp(SecondStop(), passengersPerStop);
    // The last site is left out, so the default route stocks the first two. Adding to the index,
    // rather than subtracting from the size, keeps an empty route from wrapping around to a huge
    // bound.
    for (std::size_t index = 0; index + 1 < route.size(); ++index) {
        if (!Flag(ServedFlag(route[index]))) LessonRoute::TopUp(route[index], passengersPerStop);
    }
}

bool Tutorial::HasAlightedAtLake() const {
    return Flag(AlightFlag(SecondStop()));
}

bool Tutorial::AnyFlag(std::string_view prefix) const {
    return std::ranges::any_of(flags, [prefix](const std::string& flag) { return flag.starts_with(prefix); });
}

void Tutorial::NoteServed(const std::string& station, int count, bool alighted) {
    // A boarding or arrival that moved nobody must not mark the stop as served, since that would
    // end its stocking during the lesson.
    if (count <= 0) return;
    flags.insert(ServedFlag(station));
    if (alighted) flags.insert(AlightFlag(station));
}

void Tutorial::OnBoarded(const PassengersBoarded& boarded) {
    NoteServed(boarded.station, boarded.count, false);
}

void Tutorial::OnDelivered(const PassengersDelivered& delivered) {
    NoteServed(delivered.toSite, delivered.count, true);
}

void Tutorial::OnPassengersAlighted(const std::string& station, int count) {
    NoteServed(station, count, true);
    // The flags above are set for any station and train; what follows concerns only the player's
    // train at the second stop.
    if (count <= 0 || station != SecondStop() || !ServesPlayer(CargoManager::Instance)) return;
    if (AtLakeStep()) lakeStop.RecordLakeStop(false);
    lakeStop.ReportAlighting(Active());
}

}  // namespace Railway::Game
