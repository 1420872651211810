/*
 * Keeps the list of consists and drives them through the fixed step. Registered vehicles wait in a
 * pending list until PlacePending finds track for them, gives each one placed a consist of its own
 * and lets the coupling code join those. The step then moves the consists, settles the contacts
 * noted on the way, and last updates switch locks and poses, so that both reflect any joining.
 * Taking a vehicle out divides its consist first, and an emptied consist leaves the list with its
 * switches released.
 */
#include "game/trains/TrainManager.h"

#include "engine/base/Format.h"
#include "game/trains/Derailment.h"
#include "game/trains/SwitchOccupancy.h"
#include "game/trains/TrainContacts.h"
#include "game/trains/TrainMotion.h"

#include <algorithm>

namespace Railway {

namespace {

// Static members keep their values when a manager goes, so hooks and listeners have to be dropped
// explicitly. The values set here are neutral: full adhesion, no crashes and no signal stops.
void ResetStatics() {
    TrainManager::Adhesion = 1;
    TrainManager::CrashRule = nullptr;
    TrainManager::Crashed.Clear();
    TrainManager::ExtraStopDistance = nullptr;
}

const StartupHook resetHook(StartupHook::Reset, &ResetStatics);

}  // namespace

TrainManager::TrainManager()
    : motion(std::make_unique<TrainMotion>(*this)), contacts(std::make_unique<TrainContacts>(*this)),
      occupancy(std::make_unique<SwitchOccupancy>()) {}

TrainManager::~TrainManager() = default;

TrainManager& TrainManager::GetOrCreate() {
    // Instance is set in OnWake, which may not have run yet, so the scene is searched before a
    // second manager is created.
    if (!Instance) Instance = Scene::Find<TrainManager>();
    if (!Instance) Instance = Object::Create("TrainManager").Add<TrainManager>();
    return *Instance;
}

void TrainManager::OnWake() {
    if (Instance && Instance != this) {
        Log::Warning("[Railway] В сцене несколько TrainManager — лишний удалён.");
        Destroy();
        return;
    }
    Instance = this;
}

void TrainManager::OnDestroy() {
    for (const auto& consist : consists) SwitchOccupancy::ReleaseSwitches(*consist);
}

void TrainManager::OnFixedStep() {
    ProcessPending();
    // By index: a listener to a locomotive's messages may add or remove vehicles.
    for (std::size_t i = 0; i < consists.size(); ++i) {
        // The copied pointer keeps the consist alive through its step even if a listener makes the
        // manager remove it from the list.
        const std::shared_ptr<TrainConsist> consist = consists[i];
        if (auto contact = motion->Step(*consist, Time::FixedStep)) contacts->Note(std::move(*contact));
    }
    // Contacts are settled after the movement loop because joining consists erases from the list
    // that the loop walks.
    contacts->ResolveNoted();
    contacts->DetectSideCrashes();
    for (const auto& consist : consists) {
        UpdateOccupancy(*consist);
        for (const auto& vehicle : consist->Vehicles()) vehicle->ApplyPose(false);
    }
}

NeighbourEnd TrainManager::NearestEndOn(const TrackPathWalker& walk, const TrainConsist& except) const {
    NeighbourEnd nearest;
    for (const auto& other : consists) {
        if (other.get() == &except) continue;
        for (const bool endA : {true, false}) {
            const TrackCursor coupler = other->EndCouplerCursor(endA);
            // An end off the walk counts as infinitely far and so cannot beat the best so far.
            // Equal gaps keep the end found first.
            const float gap = walk.TryLocate(coupler.segment, coupler.distance).value_or(Infinity);
            if (gap < nearest.gap) nearest = {{other, endA}, gap};
        }
    }
    return nearest;
}

void TrainManager::Register(RailVehicle& vehicle) {
    const bool isPending = std::find(pending.begin(), pending.end(), &vehicle) != pending.end();
    if (!isPending && !vehicle.Consist()) pending.emplace_back(vehicle);
}

void TrainManager::Unregister(RailVehicle& vehicle) {
    DropPending(vehicle);
    RemoveFromConsist(vehicle);
    vehicle.live->onTrack = false;
}

void TrainManager::DropPending(const RailVehicle& vehicle) {
    std::erase(pending, &vehicle);
}

void TrainManager::ProcessPending() {
    PlacePending(nullptr);
}

void TrainManager::ProcessPending(const std::vector<Ref<Object>>& only) {
    PlacePending(&only);
}

void TrainManager::PlacePending(const std::vector<Ref<Object>>* only) {
    std::erase_if(pending, [](const Ref<RailVehicle>& vehicle) { return !vehicle; });

    // Newest first: a train is built from its tail, so its locomotive gathers the rest and stands at end A.
    std::vector<std::shared_ptr<TrainConsist>> newlyPlaced;
    // Counting down lets DropPending erase entry i: only entries already handled move. A vehicle
    // without track stays pending and is tried again on later calls, but the warning is logged
    // once.
    for (std::size_t i = pending.size(); i-- > 0;) {
        RailVehicle& vehicle = *pending[i];
        if (only && std::find(only->begin(), only->end(), &vehicle.Owner()) == only->end()) continue;
        if (const auto start = vehicle.TryFindStartCursor()) {
            DropPending(vehicle);
            vehicle.PlaceFromCenter(*start);
            newlyPlaced.push_back(AddConsist());
            newlyPlaced.back()->AddInternal(vehicle);
        } else if (std::find(warnedNoTrack.begin(), warnedNoTrack.end(), &vehicle) == warnedNoTrack.end()) {
            std::erase_if(warnedNoTrack, [](const Ref<RailVehicle>& warned) { return !warned; });
            warnedNoTrack.emplace_back(vehicle);
            Log::Warning(Format("[Railway] '{0}': рядом нет пути (Snap Radius {1} м). "
                                "Укажите Start Segment или поставьте ближе.",
                                vehicle.Owner().name, vehicle.snapRadius));
        }
    }
    AutoCoupleOnStart(newlyPlaced);
}

void TrainManager::RestoreVehicle(const std::shared_ptr<TrainConsist>& consist, RailVehicle& vehicle,
                                  const TrackCursor& bogieA, const TrackCursor& bogieB, bool flipped) {
    DropPending(vehicle);
    // The consist enters the list with its first vehicle; for later ones it is no longer empty, so
    // it is not listed twice.
    if (consist->IsEmpty()) consists.push_back(consist);
    consist->AddInternal(vehicle);
    vehicle.RestoreBogies(bogieA, bogieB, flipped);
}

void TrainManager::UpdateOccupancy(TrainConsist& consist) {
    occupancy->Update(consist);
}

void TrainManager::Rerail(const std::shared_ptr<TrainConsist>& consist) {
    if (!consist) return;
    // Without the cooldown, the consist could couple by itself to whatever it still touches as
    // soon as it is back on the rails.
    StartCooldown(*consist);
    Derailment::Rerail(*consist);
}

std::shared_ptr<TrainConsist> TrainManager::AddConsist() {
    return consists.emplace_back(std::make_shared<TrainConsist>());
}

void TrainManager::RemoveConsist(TrainConsist& consist) {
    // Switches are released while the consist is still listed; OnDestroy goes through the list and
    // would miss it afterwards.
    SwitchOccupancy::ReleaseSwitches(consist);
    std::erase(consists, consist.shared_from_this());
}

std::shared_ptr<TrainConsist> TrainManager::DetachTail(TrainConsist& consist, int firstIndex) {
    // Switch locks are left alone here. Split updates them at once; otherwise the next fixed step
    // does.
    const auto tail = AddConsist();
    consist.MoveTail(firstIndex, *tail);
    tail->speed = consist.speed;
    tail->derailed = consist.derailed;
    return tail;
}

void TrainManager::RemoveFromConsist(RailVehicle& vehicle) {
    const std::shared_ptr<TrainConsist> consist = std::exchange(vehicle.live->consist, nullptr);
    const int index = consist ? consist->IndexOf(&vehicle) : -1;
    if (index < 0) return;
    // Cutting off what follows makes the vehicle the last one, so pop_back removes exactly it.
    // Taking index 2 out of 5 moves vehicles 3 and 4 to a new consist and leaves 0 and 1 here.
    if (index + 1 < consist->Count()) DetachTail(*consist, index + 1);
    consist->vehicles.pop_back();
    if (consist->IsEmpty()) RemoveConsist(*consist);
}

}  // namespace Railway
