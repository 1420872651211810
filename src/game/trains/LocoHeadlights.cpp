/*
 * Chooses what each end of a vehicle shows and switches lamps that were built beforehand. Build
 * creates the pieces through HeadlightBuilder. At short intervals Decide condenses the consist,
 * the direction of travel, the player's setting, the graphics options and the time of day into a
 * Display, and Apply touches the pieces only when it differs from the last one shown. MarkDirty
 * makes the next update rebuild instead.
 */
#include "game/trains/LocoHeadlights.h"

#include "engine/render/Light.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/trains/HeadlightBuilder.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/RearCab.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSpawner.h"
#include "game/world/TimeOfDay.h"

namespace Railway {

using Game::RailwayGame;

namespace {

constexpr float DecisionInterval = 0.25f;  ///< seconds
constexpr float StandingSpeed = 0.3f;      ///< m/s; any slower, the reverser says which end leads
constexpr float DaytimeShare = 0.25f;      ///< of the beams' intensity
constexpr int Evening = 2, Night = 3;

const StartupHook resetHook(StartupHook::Reset, [] { LocoHeadlights::Changed.Clear(); });

/// The locomotive whose reverser sets a vehicle's lights: the driven one, else its own, else the train's first.
const LocomotiveController* ReferenceLocomotive(const RailVehicle& vehicle, const TrainConsist* consist) {
    if (!consist) return vehicle.Locomotive();
    if (const LocomotiveController* driven = consist->ControllingLocomotive()) return driven;
    if (vehicle.Locomotive()) return vehicle.Locomotive();
    for (const Ref<RailVehicle>& other : consist->Vehicles())
        if (other->Locomotive()) return other->Locomotive();
    // Without a locomotive in the train, Decide falls back on the consist's speed.
    return nullptr;
}

/// Each value of an end's layout, with the fields that hold it for the front and for the rear.
template <typename T> struct Mirrored {
    T LocoHeadlights::EndSet::*field;
    std::array<T LocoHeadlights::*, 2> ends;
};
using L = LocoHeadlights;
using Set = LocoHeadlights::EndSet;

// SetFor and SetEnd copy through these two tables, so a new EndSet value needs a row here or it is
// neither read nor written.
constexpr Mirrored<float> FloatFields[] = {
    {&Set::lampHeight, {&L::lampHeight, &L::rearLampHeight}},
    {&Set::lampSpread, {&L::lampSpread, &L::rearLampSpread}},
    {&Set::faceInset, {&L::faceInset, &L::rearFaceInset}},
    {&Set::topLampHeight, {&L::topLampHeight, &L::rearTopLampHeight}},
    {&Set::topLampInset, {&L::topLampInset, &L::rearTopLampInset}},
    {&Set::topLampSide, {&L::topLampSide, &L::rearTopLampSide}},
    {&Set::lampSize, {&L::lampSize, &L::rearLampSize}},
    {&Set::tailHeight, {&L::tailLampHeight, &L::rearTailLampHeight}},
    {&Set::tailSpread, {&L::tailLampSpread, &L::rearTailLampSpread}},
    {&Set::tailInset, {&L::tailLampInset, &L::rearTailLampInset}},
    {&Set::tailSize, {&L::tailLampSize, &L::rearTailLampSize}},
};
constexpr Mirrored<bool> FlagFields[] = {
    {&Set::topLamp, {&L::topLamp, &L::rearTopLamp}},
    {&Set::tail, {&L::tailLamps, &L::rearTailLamps}},
};

void SetShown(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects)
        if (object) object->SetActive(shown);
}

}  // namespace

bool LocoHeadlights::On() {
    return !RailwayGame::IsReady() || RailwayGame::Instance->State().settings.headlights;
}

void LocoHeadlights::Toggle() {
    if (!RailwayGame::IsReady()) return;
    // No lamp is switched directly here; a running component picks the setting up at its next
    // decision.
    RailwayGame::Instance->State().settings.headlights = !On();
    RailwayGame::Instance->RequestSave();
    Changed.Raise();
}

LocoHeadlights::EndSet LocoHeadlights::SetFor(int end) const {
    const int from = end == 1 && separateRear ? 1 : 0;
    EndSet set;
    for (const auto& [field, ends] : FloatFields) set.*field = this->*ends[from];
    for (const auto& [field, ends] : FlagFields) set.*field = this->*ends[from];
    return set;
}

void LocoHeadlights::SetEnd(int end, const EndSet& set) {
    const int to = end == 1 ? 1 : 0;
    // Otherwise SetFor would go on returning the front's values for the rear. Once set, later
    // changes to the front no longer reach the rear, even if the same layout was written to both.
    separateRear |= to == 1;
    for (const auto& [field, ends] : FloatFields) this->*ends[to] = set.*field;
    for (const auto& [field, ends] : FlagFields) this->*ends[to] = set.*field;
}

// A positive dirA means travel toward A. With dirA -1 and both sides open, the end facing A is red
// and the one facing B white. A dirA of 0 would make both red.
LocoHeadlights::Signal LocoHeadlights::EndState(bool facesA, int dirA, bool firstA, bool lastB) {
    if (!(facesA ? firstA : lastB)) return Signal::Off;
    return (facesA ? dirA > 0 : dirA < 0) ? Signal::White : Signal::Red;
}

bool LocoHeadlights::OuterEnd(const TrainConsist* consist, bool towardA) const {
    const int index = consist ? consist->IndexOf(vehicle) : -1;
    const int beside = towardA ? index - 1 : index + 1;
    // A missing consist also leaves the index at -1, so this test must come before the consist is
    // used below.
    if (index < 0 || beside < 0 || beside >= consist->Count()) return true;
    // With a tail cab, only the two outermost ends of the train are lit, so sides toward wagons
    // stay dark too.
    if (consist->TailCab()) return false;

    const RailVehicle& neighbour = *consist->Vehicles()[beside];
    // A wagon leaves the side open, so a locomotive also shows lights toward the wagons it hauls.
    // Another locomotive or a rear cab closes it.
    return !neighbour.Locomotive() && !neighbour.Owner().Get<RearCab>();
}

void LocoHeadlights::OnStart() {
    vehicle = Owner().Get<RailVehicle>();
    if (vehicle)
        Build();
    else
        SetEnabled(false);
}

void LocoHeadlights::OnUpdate() {
    if (!vehicle) return;
    // The flag is cleared before the build, so several MarkDirty calls in a frame cost one
    // rebuild, and one made during the build still counts for the next update.
    if (std::exchange(dirty, false)) return Build();
    timer -= Time::Delta();
    if (timer > 0) return;
    timer = DecisionInterval;
    Apply();
}

void LocoHeadlights::OnDestroy() {
    // The lamps hang on a child object, which would stay behind if only this component were
    // removed.
    if (root) root->Destroy();
}

void LocoHeadlights::Build() {
    // The old lamps must be gone at once: the builder measures every mesh below the vehicle and
    // would take them for part of the body. For the same reason the new root is added only after
    // measuring.
    if (root) root->DestroyNow();
    const HeadlightBuilder builder(*this, *vehicle);
    root = Owner().AddChild(RootName);
    for (int end = 0; end < 2; ++end) lamps[end] = builder.BuildEnd(*root, end);
    // Forgets the last display, or Apply could see no change and leave the new pieces in the state
    // they were built in.
    shown.reset();
    Apply();
}

LocoHeadlights::Display LocoHeadlights::Decide() const {
    // The setting darkens the player's train only. The empty Display has both ends off and no
    // beams.
    if (BelongsToPlayer() && !On()) return {};

    const std::shared_ptr<TrainConsist> consist = vehicle->Consist();
    const LocomotiveController* reference = ReferenceLocomotive(*vehicle, consist.get());
    const bool rollsTowardB = consist && consist->Speed() < -StandingSpeed;
    // Without a reference locomotive, only clear motion toward B counts as such: -1 m/s gives -1,
    // while -0.2 m/s or standing still gives 1.
    const int dirA = reference ? reference->TravelSign(StandingSpeed) : rollsTowardB ? -1 : 1;
    const bool openToA = OuterEnd(consist.get(), true), openToB = OuterEnd(consist.get(), false);
    const bool frontFacesA = !vehicle->IsFlippedInConsist();
    const int timeOfDay = Game::TimeOfDay::Current();

    // The first entry is the model's front and the second its rear, whichever way the vehicle
    // stands in the consist.
    return {.ends = {EndState(frontFacesA, dirA, openToA, openToB), EndState(!frontFacesA, dirA, openToA, openToB)},
            .beams = reference && reference->IsControlled() && !Game::GraphicsOptions::Minimal(),
            .dark = timeOfDay == Evening || timeOfDay == Night};
}

bool LocoHeadlights::BelongsToPlayer() const {
    const LocomotiveController* players = TrainSpawner::DeployedLocomotive();
    if (!players) return false;
    // The locomotive itself is compared first, so it counts even without a consist. The null test
    // keeps two vehicles without a consist from passing as one train.
    return players == vehicle->Locomotive() ||
           (vehicle->Consist() && vehicle->Consist() == players->Vehicle()->Consist());
}

void LocoHeadlights::Apply() {
    const Display display = Decide();
    // Stores the new display and compares the old one in a single step. After a build the old one
    // is empty, which equals no Display, so everything is set.
    if (std::exchange(shown, display) == display) return;

    for (int end = 0; end < 2; ++end) {
        const bool white = display.ends[end] == Signal::White;
        const bool red = display.ends[end] == Signal::Red;
        SetShown(lamps[end].white, white);
        SetShown(lamps[end].halos, white);
        SetShown(lamps[end].red, red);
        SetShown(lamps[end].redHalos, red);
        for (const Ref<Light>& beam : lamps[end].beams) {
            if (!beam) continue;
            // The default of 220 becomes 55 by day. Since this runs only when the display changes,
            // a new headlightIntensity takes effect at the next change or rebuild.
            beam->intensity = headlightIntensity * (display.dark ? 1 : DaytimeShare);
            beam->SetEnabled(white && display.beams);
        }
    }
}

}  // namespace Railway
