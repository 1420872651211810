// How the train manager joins and divides consists.
#include "game/trains/TrainManager.h"

#include "game/localisation/Loc.h"
#include "game/trains/LocomotiveController.h"

#include <algorithm>

namespace Railway {

namespace {

constexpr float LeastGap = 1e-4f;  ///< metres; a narrower gap is not worth closing
// Bounds one CoupleAllNear call, which otherwise runs until no neighbour is accepted.
constexpr int MostMergesAtOnce = 64;
constexpr int MostStartPasses = 1024;

Outcome NotOnTrack() {
    return Outcome::Refused(Loc::T("couple.not_on_track"));
}

/// A wreck's bogies stay where it left the rails, but its couplers are no longer there.
bool BothOnRails(const ConsistEnd& a, const ConsistEnd& b) {
    return !a.consist->Derailed() && !b.consist->Derailed();
}

// The rails are checked for both consists, but CanCouple is asked only of the two vehicles that
// would meet.
bool CanJoin(const ConsistEnd& a, const ConsistEnd& b) {
    return BothOnRails(a, b) && a.Vehicle()->CanCouple() && b.Vehicle()->CanCouple();
}

}  // namespace

NeighbourEnd TrainManager::FindNeighbourEnd(const TrainConsist& consist, bool endA, float maxGap) {
    if (consist.IsEmpty()) return {};
    // The walker is shared and overwritten by each search. The result is returned by value, so
    // TryCouple can search both ends and compare them afterwards.
    walker.Walk(consist.EndCouplerCursor(endA), maxGap);
    return NearestEndOn(walker, consist);
}

// Both consists are first turned so that the head's end B meets the tail's end A; the tail's
// vehicles can then be appended in order. Since `a` survives, callers pass the consist whose
// identity must last as `a`. The tail is left empty and unlisted.
void TrainManager::Merge(const ConsistEnd& a, const ConsistEnd& b, float gap, bool notify) {
    TrainConsist& head = *a.consist;
    TrainConsist& tail = *b.consist;
    if (a.endA) head.ReverseOrientation();
    if (!b.endA) tail.ReverseOrientation();

    // Positive shifts go toward end A, so the tail closes the gap by moving forward and the head
    // by moving back. The head moves only when the tail has a driver and the head has none.
    if (gap > LeastGap) {
        // A driver is never pulled along.
        if (tail.ControllingLocomotive() && !head.ControllingLocomotive())
            head.Shift(-gap);
        else
            tail.Shift(gap);
    }

    const float headMass = head.TotalMass(), tailMass = tail.TotalMass();
    // The joint speed is the average weighted by mass: 100 t at 2 m/s joining 300 t at rest goes
    // on at 0.5 m/s. The lower bound on the mass avoids a division by zero.
    head.speed = (headMass * head.speed + tailMass * tail.speed) / std::max(headMass + tailMass, 1.f);
    // Clears a cooldown left from an earlier split, so the longer consist may go on coupling by
    // itself.
    head.noAutoCoupleUntil = 0;
    tail.MoveTail(0, head);
    RemoveConsist(tail);
    if (notify) Message.Raise(Loc::T("couple.merged", head.Count()));
}

void TrainManager::Split(TrainConsist& consist, int index) {
    // Index 0 or Count() would leave one part without vehicles.
    if (index <= 0 || index >= consist.Count()) return;
    const auto tail = DetachTail(consist, index);
    for (TrainConsist* part : {&consist, tail.get()}) {
        // Both parts still stand coupler to coupler, and without a cooldown the next soft contact
        // could join them again.
        StartCooldown(*part);
        UpdateOccupancy(*part);
    }
    Message.Raise(Loc::T("uncouple.split"));
}

// Coupling that happens by itself

bool TrainManager::MayCoupleByItself(const TrainConsist& consist) {
    return Time::PreciseNow() >= consist.noAutoCoupleUntil;
}

void TrainManager::StartCooldown(TrainConsist& consist) const {
    consist.noAutoCoupleUntil = Time::PreciseNow() + recoupleCooldown;
}

void TrainManager::AutoCoupleOnStart(const std::vector<std::shared_ptr<TrainConsist>>& newlyPlaced) {
    const auto coupleEitherEnd = [&](const std::shared_ptr<TrainConsist>& consist) {
        // Consists merged away in an earlier pass are still in newlyPlaced, but empty, and have no
        // end to search from.
        return !consist->IsEmpty() && (CoupleOnStart({consist, true}) || CoupleOnStart({consist, false}));
    };
    // Each merge gives a consist new ends, so the search starts over.
    for (int pass = 0; pass < MostStartPasses && std::ranges::any_of(newlyPlaced, coupleEitherEnd); ++pass) {
    }
}

bool TrainManager::CoupleOnStart(const ConsistEnd& end) {
    // Both sides must be willing, and the flag is read from the vehicle at the meeting end, so one
    // unwilling vehicle there is enough to prevent the join.
    const auto isWilling = [](const ConsistEnd& side) {
        return side.Vehicle()->autoCoupleOnStart && MayCoupleByItself(*side.consist);
    };
    if (!isWilling(end)) return false;
    const NeighbourEnd other = FindNeighbourEnd(*end.consist, end.endA, couplingDistance);
    if (!other || !isWilling(other) || !CanJoin(end, other)) return false;
    Merge(end, other, other.gap, false);
    return true;
}

bool TrainManager::CoupleOnContact(const ConsistEnd& a, const ConsistEnd& b) {
    // Outward speeds add up to the closing speed: 3 km/h toward a consist that draws away at 2
    // km/h closes at 1 km/h. A negative sum means that the ends are parting and also counts as
    // soft.
    const bool isSoft = a.OutwardSpeed() + b.OutwardSpeed() <= FromKmh(couplingMaxSpeedKmh);
    if (!autoCoupleOnContact || !isSoft || !MayCoupleByItself(*a.consist) || !MayCoupleByItself(*b.consist))
        return false;
    if (!CanJoin(a, b)) return false;
    // The ends already touch, so the gap is 0 and neither consist is shifted.
    Merge(a, b, 0, true);
    return true;
}

// Coupling on command

Outcome TrainManager::TryCouple(std::shared_ptr<TrainConsist> consist, bool notify) {
    if (!consist || consist->IsEmpty()) return Outcome::Refused(Loc::T("couple.no_train"));
    if (consist->Derailed()) return NotOnTrack();

    const NeighbourEnd atA = FindNeighbourEnd(*consist, true, couplingDistance);
    const NeighbourEnd atB = FindNeighbourEnd(*consist, false, couplingDistance);
    if (!atA && !atB) return Outcome::Refused(Loc::T("couple.none_near", Loc::Number(couplingDistance, "0.#")));
    // Equal gaps are decided in favour of end A.
    const bool endA = atA.gap <= atB.gap;
    return CoupleChecked({consist, endA}, endA ? atA : atB, notify);
}

Outcome TrainManager::TryCoupleAt(RailVehicle* vehicle, RailVehicle::End end) {
    const auto consist = vehicle ? vehicle->Consist() : nullptr;
    if (!consist || consist->Derailed()) return NotOnTrack();

    const ConsistEnd own{consist, vehicle->IsEndTowardA(end)};
    // The vehicle's end is free only if the vehicle stands at that end of the consist. For one in
    // the middle, the end vehicle is another one, and the coupler is taken.
    if (own.Vehicle() != vehicle) return Outcome::Refused(Loc::T("couple.occupied"));
    const NeighbourEnd other = FindNeighbourEnd(*consist, own.endA, couplingDistance);
    if (!other) return Outcome::Refused(Loc::T("couple.none_side", Loc::Number(couplingDistance, "0.#")));
    return CoupleChecked(own, other, true);
}

Outcome TrainManager::CoupleChecked(const ConsistEnd& a, const NeighbourEnd& b, bool notify) {
    if (!BothOnRails(a, b)) return NotOnTrack();
    // Unlike coupling on contact, the command takes the size of the speed, so ends that part too
    // fast are refused as well.
    if (ToKmh(std::abs(a.OutwardSpeed() + b.OutwardSpeed())) > couplingMaxSpeedKmh)
        return Outcome::Refused(Loc::T("couple.too_fast", Loc::Number(couplingMaxSpeedKmh, "0")));
    if (!CanJoin(a, b)) return Outcome::Refused(Loc::T("couple.unavailable"));
    Merge(a, b, b.gap, notify);
    return Outcome::Done(Loc::T("couple.done"));
}

// Every merge gives the anchor's consist new ends, so the search is repeated until it fails. The
// held pointer stays valid as the target because the anchor is passed to Merge as the side that
// survives.
int TrainManager::CoupleAllNear(RailVehicle* anchor, float maxGap, const ConsistFilter& filter) {
    const auto consist = anchor ? anchor->Consist() : nullptr;
    if (!consist) return 0;
    int merges = 0;
    while (merges < MostMergesAtOnce && CoupleNearest(consist, maxGap, filter)) ++merges;
    return merges;
}

bool TrainManager::CoupleNearest(const std::shared_ptr<TrainConsist>& anchor, float maxGap,
                                 const ConsistFilter& filter) {
    const auto join = [&](const ConsistEnd& own, const ConsistEnd& other, float gap) {
        if ((filter && !filter(*other.consist)) || !CanJoin(own, other)) return false;
        // Merge erases from `consists`, which the loop below is walking, so a successful join must
        // return at once without another iteration.
        Merge(own, other, gap, false);
        return true;
    };
    for (const bool endA : {true, false}) {
        const NeighbourEnd other = FindNeighbourEnd(*anchor, endA, maxGap);
        if (other && join({anchor, endA}, other, other.gap)) return true;
    }
    // Behind a switch that is set the other way, the neighbour sees the anchor but the anchor does not see it.
    for (const auto& other : consists) {
        if (other == anchor) continue;
        for (const bool endA : {true, false}) {
            const NeighbourEnd own = FindNeighbourEnd(*other, endA, maxGap);
            // The search ran from the neighbour, but the sides are swapped back here: the anchor
            // goes first and keeps its identity.
            if (own.consist == anchor && join(own, {other, endA}, own.gap)) return true;
        }
    }
    return false;
}

// Uncoupling

Outcome TrainManager::CanUncoupleNow(const TrainConsist& consist) const {
    // Only the consist that crashed is ever rerailed; a part split off would lie there for good.
    if (consist.Derailed()) return NotOnTrack();
    // A limit of 0 or less switches the speed check off.
    if (uncoupleMaxSpeedKmh > 0 && ToKmh(std::abs(consist.Speed())) > uncoupleMaxSpeedKmh)
        return Outcome::Refused(Loc::T("uncouple.too_fast", Loc::Number(uncoupleMaxSpeedKmh, "0")));
    return Outcome::Done();
}

Outcome TrainManager::Uncouple(RailVehicle* vehicle, RailVehicle::End end) {
    const auto consist = vehicle ? vehicle->Consist() : nullptr;
    if (!consist) return NotOnTrack();
    if (Outcome allowed = CanUncoupleNow(*consist); !allowed) return allowed;

    // The index is that of the first vehicle to be cut off. For vehicle 2 of 5, the end toward A
    // gives 2 and the other end gives 3. Vehicle 0 toward A gives 0 and the last vehicle toward B
    // gives Count(), where nothing is coupled.
    const int index = consist->IndexOf(vehicle) + (vehicle->IsEndTowardA(end) ? 0 : 1);
    if (index == 0 || index == consist->Count()) return Outcome::Refused(Loc::T("uncouple.no_coupler"));
    Split(*consist, index);
    return Outcome::Done(Loc::T("uncouple.done"));
}

Outcome TrainManager::UncoupleLastVehicle(LocomotiveController* locomotive) {
    const auto consist = locomotive ? locomotive->Vehicle()->Consist() : nullptr;
    if (!consist || consist->Count() < 2) return Outcome::Refused(Loc::T("uncouple.no_wagons"));
    if (Outcome allowed = CanUncoupleNow(*consist); !allowed) return allowed;

    const int last = consist->Count() - 1;
    const int index = consist->IndexOf(locomotive->Vehicle());
    // Cutting at `last` drops the vehicle at end B, cutting at 1 the one at end A. With five
    // vehicles, a locomotive at index 0 gives 4 and one at index 4 gives 1; in the middle, at
    // index 2, end B is chosen.
    Split(*consist, last - index >= index ? last : 1);
    return Outcome::Done(Loc::T("uncouple.wagon_done"));
}

}  // namespace Railway
