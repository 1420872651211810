/*
 * Opens and shuts the passenger doors, and while they are open looks at intervals for someone to
 * move. Each look starts an alighting if anybody is bound for here, else a boarding, else marks
 * the service complete. The doors shut by themselves once the train can no longer use them. Door
 * sounds and announcements share `PlayOn`, which makes a source on first use.
 */
#include "engine/scene/Resources.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/economy/Tutorial.h"
#include "game/platform/AdsManager.h"
#include "game/stations/CargoManager.h"
#include "game/stations/PassengerCabin.h"
#include "game/stations/WagonCargo.h"
#include "game/track/CargoStation.h"
#include "game/trains/TrainInputHub.h"

#include <utility>

namespace Railway::Game {

namespace {

constexpr float DoorCheckInterval = 1;  // seconds

bool HasPassengerCar(const std::vector<Ref<WagonCargo>>& wagons) {
    return std::ranges::any_of(
        wagons, [](const Ref<WagonCargo>& wagon) { return wagon && wagon->Class() == CargoClass::Passengers; });
}

}  // namespace

bool CargoManager::CanUseDoors() const {
    return station && station->Kind() == FactoryKind::Station && HasPassengerCar(zoneWagons);
}

bool CargoManager::CanCloseDoors() const {
    const Tutorial* lesson = DepartureTutorial();
    return !lesson || lesson->CanFinishFirstBoarding(*this);
}

void CargoManager::ToggleDoors() {
    doorsOpen ? CloseDoors() : OpenDoors();
}

void CargoManager::OpenDoors() {
    if (doorsOpen || !CanUseDoors()) return;
    doorsOpen = true;
    serviceComplete = doorMoved = false;
    doorTimer = doorStartDelay;
    PlayDoor(doorOpenClip, "RailwaySounds/door_open");
    DoorsChanged.Raise();
}

void CargoManager::CloseDoors() {
    // While the lesson's first passengers board, its panel says why the doors stay open.
    if (doorsOpen && CanCloseDoors()) ShutDoors(DepartureTutorial());
}

// Shuts them unconditionally: `CloseDoors` asks the lesson first, while `UpdateDoors` passes null,
// so the doors of a train that has lost its platform are not held open and the lesson is not told.
void CargoManager::ShutDoors(Tutorial* lesson) {
    if (MovesPassengers(op.type)) FinishOperation();
    doorsOpen = false;
    // Figures still on their way in are put in their places at once. The whole train is visited,
    // since a car may have left the zone.
    for (const Ref<WagonCargo>& wagon : trainWagons)
        if (wagon && wagon->Cabin()) wagon->Cabin()->FinishBoarding();
    serviceComplete = false;
    PlayDoor(doorCloseClip, "RailwaySounds/door_close");
    DoorsChanged.Raise();
    if (lesson) lesson->FirstBoardingDoorsClosed();
    // The flag is cleared even when no station is left, so one opening leads to one attempt here
    // at most.
    if (std::exchange(doorMoved, false) && station) AdsManager::TryInterstitial(true);
}

void CargoManager::UpdateDoors(float dt) {
    if (!doorHub && (doorHub = Scene::Find<TrainInputHub>()))
        doorHub->DoorsRequested.Add(this, &CargoManager::ToggleDoors);
    if (!doorsOpen) return;
    if (!CanUseDoors()) return ShutDoors(nullptr);
    // The timer stands still while a transfer runs, so the next look comes only after it ends.
    if (op.Active()) return;

    doorTimer -= dt;
    if (doorTimer > 0) return;
    doorTimer = DoorCheckInterval;
    // Alighting goes first, which frees places for those who board.
    if (PassengersForHere() > 0)
        Begin(OpType::Alight, Catalog()->passengersGoodId);
    else if (CanBoard())
        Begin(OpType::Board, Catalog()->passengersGoodId);
    else
        serviceComplete = true;
}

void CargoManager::PlayDoor(const std::shared_ptr<AudioClip>& clip, const std::string& resource) {
    if (const auto sound = clip ? clip : Resources::Load<AudioClip>(resource)) PlayOn(doorSource, sound, doorVolume);
}

void CargoManager::TryAnnounce(const CargoStation& reached) {
    if (reached.Kind() != FactoryKind::Station || !HasPassengerCar(trainWagons)) return;
    const double now = Time::PreciseRealNow();
    // Only the last station is remembered: A, B, A announces all three, while A again within the
    // cooldown stays silent.
    if (reached.factoryId == lastAnnounced && now - lastAnnounceTime < announcementCooldown) return;
    const auto clip = reached.Announcement();
    if (!clip) return;
    lastAnnounced = reached.factoryId;
    lastAnnounceTime = now;
    PlayOn(announcer, clip, announcementVolume);
}

void CargoManager::PlayOn(Ref<AudioSource>& source, const std::shared_ptr<AudioClip>& clip, float volume) {
    // `source` is the caller's member, so the new source is kept and used again.
    if (!source) {
        source = Owner().Add<AudioSource>();
        source->spatial = false;
    }
    source->volume = volume * (RailwayGame::IsReady() ? RailwayGame::Instance->State().settings.sfxVolume : 1);
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

}  // namespace Railway::Game
