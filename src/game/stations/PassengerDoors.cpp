/*
 * Each frame this works out whether the car stands at a served station with the doors open, eases
 * each side's openness between 0 and 1 towards what is wanted, and places the leaves from that
 * number. It also turns the leaf positions into door places and a walkable stretch of aisle. The
 * leaves are measured once, on waking or on the first cabin restore, whichever comes first. All
 * later motion is an offset from those shut positions.
 */
#include "game/stations/PassengerDoors.h"

#include "game/stations/CargoManager.h"
#include "game/stations/PassengerCabin.h"
#include "game/stations/WagonCargo.h"
#include "game/track/CargoStation.h"
#include "game/trains/RailVehicle.h"

#include <numeric>
#include <utility>

namespace Railway::Game {

namespace {

constexpr float OneDoorSpan = 2.5f;       // metres; leaves closer together than this form one door
constexpr float UsualHalfInterior = 10;   // metres
constexpr float CouplerToInterior = 1;    // metres
constexpr float EndToDoor = 1.6f;         // metres
constexpr float ShortestOpenTime = 0.1f;  // seconds
constexpr float PlugShare = 0.25f;        // of a plug door's motion that pushes it out

}  // namespace

void PassengerDoors::OnWake() {
    Measure();
}

// The spawner seats the passengers of a car that has not woken yet, so this runs on whichever comes first.
void PassengerDoors::Measure() {
    // The flag is set before the work, so a second call cannot append the leaves again or take a
    // moved leaf's position as shut.
    if (std::exchange(live->measured, true)) return;
    live->vehicle = Owner().GetInParents<RailVehicle>(Include::Inactive);
    live->autoEntries = LeafEntries();
    AddLeaves(live->left, leftSideOpenLeft, Axis::Forward, Axis::Left);
    AddLeaves(live->left, leftSideOpenRight, Axis::Back, Axis::Left);
    AddLeaves(live->right, rightSideOpenLeft, Axis::Back, Axis::Right);
    AddLeaves(live->right, rightSideOpenRight, Axis::Forward, Axis::Right);
}

void PassengerDoors::AddLeaves(std::vector<Leaf>& side, const std::vector<Ref<Object>>& leaves, Vec3 slide,
                               Vec3 outward) const {
    for (const Ref<Object>& leaf : leaves) {
        if (!leaf) continue;
        // The offsets are added to local positions later, so the car's directions are converted
        // into the space of the leaf's parent. A leaf without a parent uses world directions.
        const Mat3 toParent = leaf->Parent() ? glm::inverse(leaf->Parent()->Basis()) : Mat3(1);
        side.push_back({leaf, leaf->LocalPosition(), toParent * Owner().TransformDirection(slide) * openDistance,
                        toParent * Owner().TransformDirection(outward) * outwardDistance});
    }
}

void PassengerDoors::RestoreCabin(const WagonCargo& wagon) {
    Measure();
    // This must follow the measuring, which would otherwise overwrite the wagon's vehicle with the
    // one found among the parents.
    live->vehicle = wagon.Vehicle();
    if (!live->cabin) live->cabin = std::make_shared<PassengerCabin>(*this);
    live->cabin->Restore(wagon);
}

std::vector<float> PassengerDoors::LeafEntries() const {
    std::vector<float> places;
    for (const auto* leaves : {&leftSideOpenLeft, &leftSideOpenRight, &rightSideOpenLeft, &rightSideOpenRight})
        for (const Ref<Object>& leaf : *leaves)
            if (leaf) places.push_back(Owner().InverseTransformPoint(leaf->Position()).z);
    // Both sides share one list, and the grouping below compares only neighbours, so it needs
    // sorted values.
    std::ranges::sort(places);

    std::vector<float> entries;
    for (auto first = places.begin(); first != places.end();) {
        // The gap is taken from the previous leaf, not from the first, so leaves at 0, 2 and 4
        // chain into one door at 2.
        auto end = first + 1;
        while (end != places.end() && *end - end[-1] < OneDoorSpan) ++end;
        entries.push_back(std::accumulate(first, end, 0.f) / (end - first));
        first = end;
    }
    return entries;
}

PassengerDoors::AisleBounds PassengerDoors::GetAisleBounds() const {
    const std::vector<float>& entries = GetEntries();
    const float half =
        live->vehicle ? std::max(1.f, live->vehicle->CouplerLength() / 2 - CouplerToInterior) : UsualHalfInterior;
    // With no doors known, one is assumed near each end: a coupler length of 20 gives a half of 9
    // and doors at -7.4 and 7.4.
    if (entries.empty()) {
        const float door = std::max(1.f, half - EndToDoor);
        return {-door, door, {-door, door}};
    }
    const auto [first, last] = std::ranges::minmax(entries);
    // Two or more distinct doors limit the aisle to the stretch between the outermost. A single
    // door would leave no length, so the aisle then runs to the interior's ends.
    if (first < last) return {first, last, entries};
    return {std::min(first, -half), std::max(last, half), entries};
}

bool PassengerDoors::IsOpenAtStation() const {
    const CargoManager* service = CargoManager::Instance;
    if (!service || !service->DoorsOpen() || !service->CurrentStation() || !live->vehicle) return false;
    return live->vehicle->Consist() == service->CurrentConsist() &&
           service->CurrentStation()->Contains(Owner().Position());
}

void PassengerDoors::OnUpdate() {
    Live& doors = *live;
    const bool open = IsOpenAtStation();
    if (doors.cabin) doors.cabin->Tick(Time::Delta(), open);
    if (!open) doors.leftWant = doors.rightWant = false;
    // The exchange stands first so that it also runs while the doors are shut. Behind `open &&` it
    // would never record the closing, and the next stop would pick no side.
    if (!std::exchange(doors.wasOpen, open) && open) PickSide();
    const float step = Time::Delta() / std::max(openTime, ShortestOpenTime);
    // Leaves that stand still are where they were put last.
    const auto move = [&](float& t, bool wanted, const std::vector<Leaf>& leaves) {
        // The exact comparison relies on the movement ending on 0 or 1 itself.
        if (t == (wanted ? 1.f : 0.f)) return;
        t = MoveTowards(t, wanted ? 1.f : 0.f, step);
        Apply(leaves, t);
    };
    move(doors.leftT, doors.leftWant, doors.left);
    move(doors.rightT, doors.rightWant, doors.right);
}

void PassengerDoors::PickSide() {
    const int side = PlatformCrowd::SideOf(Owner().Position(), Owner().Right());
    live->leftWant = side == 0 ? bothSidesIfUnknown : side < 0;
    live->rightWant = side == 0 ? bothSidesIfUnknown : side > 0;
}

// A plug door is pushed out in the first quarter of its motion and slides in the rest; closing runs it backwards.
void PassengerDoors::Apply(const std::vector<Leaf>& leaves, float t) const {
    // With a plug door, t = 0.25 is fully out and not yet slid, and t = 0.625 is half slid.
    // Without outward motion the slide takes the whole range.
    const float slideFrom = outwardDistance > 0 ? PlugShare : 0;
    const float out = outwardDistance > 0 ? SmoothStep(0, 1, t / PlugShare) : 0;
    const float slid = SmoothStep(0, 1, InverseLerp(slideFrom, 1, t));
    for (const Leaf& leaf : leaves)
        if (leaf.t) leaf.t->SetLocalPosition(leaf.closed + leaf.slide * slid + leaf.outward * out);
}

}  // namespace Railway::Game
