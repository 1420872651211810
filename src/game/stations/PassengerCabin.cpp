/*
 * Shows a wagon's passengers as figures that walk in from the platform, ride and walk out again.
 * `Board` and `Alight` reserve or free a place and lay out a path; `Tick` then moves every figure
 * that is not riding through its phases. Without a platform door in reach, figures appear or
 * vanish on the spot. Places and paths are in the car's space, and `occupied` numbers the seats
 * first and the standing places after them.
 */
#include "game/stations/PassengerCabin.h"

#include "engine/base/Random.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "game/stations/PeopleKit.h"
#include "game/stations/WagonCargo.h"

namespace Railway::Game {

namespace {

using Phase = PassengerCabin::Phase;
using Rider = PassengerCabin::Rider;
using State = PlatformCrowd::Person::State;

// All in metres
constexpr float LegRoom = 0.4f;  // before a seat
constexpr float AisleMargin = 0.6f, StandingPitch = 0.65f, StandingRowGap = 0.48f;
constexpr float TooNearToTurn = 0.01f;

struct Pace {
    float walk;  // m/s
    float turn;  // degrees a second
    float sit;   // seconds to sit down or stand up
};
constexpr Pace Leisurely{1.4f, 540, 0.65f};
/// Out before the leaves meet.
constexpr Pace Hurried{160, 3600, 0.08f};

Vec3 Front(const PassengerDoors::Seat& seat) {
    return seat.position + Euler(0, seat.yaw, 0) * Vec3(0, 0, LegRoom);
}

// `sit` runs from 0, standing at `place`, to 1, seated. Halfway, the pose is half bent but the
// body has covered the sine of 45 degrees, about 71%, of the way to the seat.
void Pose(const Rider& rider) {
    const float eased = SmoothStep(0, 1, rider.sit);
    rider.person.t->SetLocalPose(Lerp(rider.place, rider.seated, std::sin(eased * Pi / 2)), rider.facing);
    rider.person.Show(PeopleKit::Sitting(rider.person.variant, eased));
}

/// A rider in its place is part of the car's interior, and is drawn while the car is near enough to show its interior.
/// From farther off the car is a closed shell whose windows are painted on, and nobody inside could be seen anyway.
/// On its way in or out it is drawn at any distance, as anybody on the platform is.
void DrawWithTheInterior(const Rider& rider, bool inside) {
    if (!rider.person.mf) return;  // a copy of the platform's template, which may be anything
    LodGroup* group = rider.person.t->GetInParents<LodGroup>(Include::Inactive);
    if (!group || group->Levels().empty()) return;
    std::vector<LodLevel> levels = group->Levels();
    std::vector<Ref<Renderer>>& interior = levels.front().renderers;
    const Renderer* figure = rider.person.mf.Get();
    // The figure is removed before it may be added, so repeated calls never list it twice;
    // renderers that are gone are dropped as well.
    std::erase_if(interior, [&](const Ref<Renderer>& renderer) { return !renderer || renderer.Get() == figure; });
    if (inside) interior.emplace_back(rider.person.mf.Get());
    group->SetLevels(std::move(levels));
}

// Ends any phase by jumping to its result, so it also serves figures cut short on the way in.
// Needs `place`, `facing` and, for a seat, `seated` to be set, because it poses the figure.
void Settle(Rider& rider) {
    rider.path.clear();
    rider.phase = Phase::Riding;
    rider.person.path.clear();
    rider.person.state = State::Standing;
    rider.platform = nullptr;
    rider.sit = rider.seat >= 0 ? 1 : 0;
    Pose(rider);
    DrawWithTheInterior(rider, true);
}

}  // namespace

bool PassengerCabin::HasSeat() const {
    const int seats = static_cast<int>(doors.seats.size());
    // The set is sorted and seat numbers come first: with 4 seats and 0, 2 and 5 taken, two lie
    // below 4, so a seat is free.
    return std::distance(occupied.begin(), occupied.lower_bound(seats)) < seats;
}

PassengerCabin::Door PassengerCabin::FindDoor(const std::string& station, const Rider* leaving) const {
    Door best;
    if (station.empty()) return best;
    const int platformSide = PlatformCrowd::SideOf(car.Position(), car.Right());
    for (const float z : doors.GetAisleBounds().entries) {
        for (const float side : {-1.f, 1.f}) {
            if (platformSide != 0 && side != platformSide) continue;
            const Vec3 point{side * PassengerDoors::EntryHalfWidth, doors.aisle.y, z};
            const Vec3 inWorld = car.TransformPoint(point);
            const auto outside = PlatformCrowd::AtDoor(station, inWorld, car.Right() * side);
            if (!outside) continue;
            // One who leaves is charged the way through the car to the door; for one who boards it
            // is the crowd's distance from a passenger to the edge.
            const float walk = leaving ? std::abs(z - leaving->place.z) + std::abs(point.x - doors.aisle.x)
                                       : outside->crowd->DistanceToPassenger(outside->edge);
            const float cost = walk + Distance(inWorld, outside->edge);
            if (cost < best.cost) best = {cost, outside->crowd, point, outside->edge};
        }
    }
    return best;
}

void PassengerCabin::Board(const std::string& station, const std::string& destination) {
    const Door door = FindDoor(station, nullptr);
    const PassengerDoors::AisleBounds aisleBounds = doors.GetAisleBounds();
    Rider rider{.destination = destination, .platform = door.crowd, .edge = door.edge};
    if (!ReserveSeat(rider, door.point.z)) ReserveStandingPlace(rider, door.point.z, aisleBounds);

    PlatformCrowd::Person& person = rider.person;
    if (door.crowd) {
        person = door.crowd->TakePassenger(door.edge);
        person.t->SetParent(&car);
        // From the platform edge through the doorway to the aisle, along it, then to the place,
        // which must be reserved by now.
        rider.path = {car.InverseTransformPoint(door.edge), door.point, doors.Floor(door.point.z),
                      doors.AislePoint(rider.place.z, aisleBounds), rider.place};
    } else {
        person.variant = Random::Range(0, PeopleKit::Variants);
        person.t = PeopleKit::SpawnStanding(car, person.variant);
        person.mf = person.t->Get<MeshRenderer>();
    }
    // The seated height depends on the figure's variant, so this waits until the person is known,
    // and comes before `Settle`, which poses with it.
    if (rider.seat >= 0)
        rider.seated = doors.seats[rider.seat].position + Axis::Down * PeopleKit::SeatHeight(person.variant);
    if (!door.crowd) Settle(rider);
    riders.push_back(std::move(rider));
}

bool PassengerCabin::ReserveSeat(Rider& rider, float entryZ) {
    float shortest = Infinity;
    for (int seat = 0; seat < std::ssize(doors.seats); ++seat) {
        if (occupied.contains(seat)) continue;
        const Vec3 front = Front(doors.seats[seat]);
        const float walk = std::abs(front.z - entryZ) + std::abs(front.x - doors.aisle.x);
        if (walk < shortest) rider.seat = seat, shortest = walk;
    }
    if (rider.seat < 0) return false;

    const PassengerDoors::Seat& seat = doors.seats[rider.seat];
    occupied.insert(rider.slot = rider.seat);
    rider.facing = Euler(0, seat.yaw, 0);
    rider.place = AtHeight(OnMap(Front(seat)), doors.aisle.y);
    return true;
}

void PassengerCabin::ReserveStandingPlace(Rider& rider, float entryZ, const PassengerDoors::AisleBounds& aisle) {
    // In an aisle of 10 m the margin is 0.6, which leaves 8.8 m and 14 places about 0.68 m apart.
    // In one of 2 m it shrinks to 0.5, and 2 places remain. At least 2 are kept because the
    // spacing divides by `perRow - 1`.
    const float margin = std::min(AisleMargin, (aisle.to - aisle.from) / 4);
    const float from = aisle.from + margin, usable = aisle.to - margin - from;
    const int perRow = std::max(2, FloorToInt(usable / StandingPitch) + 1);

    // The middle of the aisle fills first, then rows to its right and left in turn.
    float nearest = Infinity;
    // Rows are added without a limit until one has a free place; within that row the spot nearest
    // the door wins.
    for (int row = 0; nearest == Infinity; ++row) {
        const int outward = (row + 1) / 2;  // row 0 in the aisle, then one gap out each side, then two, ...
        // Rows 0 to 4 stand 0, 0.48, -0.48, 0.96 and -0.96 m from the middle.
        const float x = doors.aisle.x + static_cast<float>(outward) * (row % 2 == 1 ? StandingRowGap : -StandingRowGap);
        for (int spot = 0; spot < perRow; ++spot) {
            // Numbers go on after the seats: with 40 seats and 14 places a row, spot 3 of row 1 is
            // 57.
            const int slot = static_cast<int>(doors.seats.size()) + row * perRow + spot;
            const float z = from + usable * spot / (perRow - 1);
            if (occupied.contains(slot) || std::abs(z - entryZ) >= nearest) continue;
            nearest = std::abs(z - entryZ);
            rider.slot = slot;
            rider.place = {x, doors.aisle.y, z};
            rider.facing = Euler(0, spot % 2 == 0 ? 90 : -90, 0);
        }
    }
    occupied.insert(rider.slot);
}

void PassengerCabin::Alight(const std::string& station, int count) {
    const PassengerDoors::AisleBounds aisleBounds = doors.GetAisleBounds();
    // Runs backwards, so the last to board leave first, and erasing a rider does not disturb those
    // still to be visited.
    for (auto rider = riders.end(); rider != riders.begin() && count > 0;) {
        --rider;
        // No destination means that any station will do.
        if (rider->Leaving() || (!rider->destination.empty() && rider->destination != station)) continue;
        --count;
        // The place is free as soon as the rider sets off, so someone boarding can reserve it
        // while the figure is still walking out.
        occupied.erase(rider->slot);
        const Door door = FindDoor(station, &*rider);
        if (!door.crowd) {
            rider->person.t->Destroy();
            rider = riders.erase(rider);
            continue;
        }
        rider->platform = door.crowd;
        rider->edge = door.edge;
        // The platform edge is not in the path; `Walk` adds it as a last target for those who are
        // leaving.
        rider->path = {doors.AislePoint(rider->place.z, aisleBounds), doors.Floor(door.point.z), door.point};
        rider->next = 0;
        rider->hurry = false;
        rider->phase = rider->sit > 0 ? Phase::StandingUp : Phase::Leaving;
        DrawWithTheInterior(*rider, false);
    }
}

void PassengerCabin::ChangeDestination(const std::string& previous, const std::string& destination) {
    const auto rider = std::ranges::find_if(
        riders, [&](const Rider& aboard) { return !aboard.Leaving() && aboard.destination == previous; });
    if (rider != riders.end()) rider->destination = destination;
}

void PassengerCabin::FinishBoarding() {
    for (Rider& rider : riders)
        if (rider.phase == Phase::Boarding || rider.phase == Phase::SittingDown) Settle(rider);
}

void PassengerCabin::Restore(const WagonCargo& wagon) {
    for (const Rider& rider : riders) rider.person.t->Destroy();
    riders.clear();
    occupied.clear();

    // However large a number the save holds, no more figures are made than fit.
    int left = RoundToInt(std::min(wagon.Amount(), wagon.Capacity()));
    // The empty station finds no door, so every figure settles at once. With room for 8 and groups
    // of 5 and 4, 5 and 3 are made and none remain for the loop below.
    for (const auto& [destination, count] : wagon.PassengersByDestination())
        for (int i = 0; i < count && left > 0; ++i, --left) Board({}, destination);
    for (; left > 0; --left) Board({}, {});
}

void PassengerCabin::Tick(float dt, bool open) {
    if (dt <= 0) return;
    for (auto rider = riders.end(); rider != riders.begin();) {
        if ((--rider)->phase != Phase::Riding && !Advance(*rider, dt, open)) rider = riders.erase(rider);
    }
}

bool PassengerCabin::Advance(Rider& rider, float dt, bool open) const {
    // Once set, the hurry lasts even if the doors open again.
    rider.hurry |= !open && rider.Leaving();
    const float sitStep = dt / (rider.hurry ? Hurried : Leisurely).sit;

    // Shut doors put a boarding figure straight into its place, even from the platform.
    if (!open && !rider.Leaving()) {
        Settle(rider);
    } else if (rider.phase == Phase::Boarding) {
        const bool onFootpath = rider.platform && rider.person.state == State::ToPlatform;
        // The walk over the platform has to end before the path into the car begins.
        if ((onFootpath && !rider.platform->Walk(rider.person, dt)) || !Walk(rider, dt)) return true;
        rider.phase = Phase::SittingDown;
        if (rider.seat < 0) Settle(rider);
    } else if (rider.phase == Phase::SittingDown) {
        rider.sit = MoveTowards(rider.sit, 1, sitStep);
        rider.sit < 1 ? Pose(rider) : Settle(rider);
    } else if (rider.phase == Phase::StandingUp) {
        rider.sit = MoveTowards(rider.sit, 0, sitStep);
        Pose(rider);
        if (rider.sit == 0) rider.phase = Phase::Leaving;
    } else if (Walk(rider, dt)) {
        rider.platform ? rider.platform->ReceivePassenger(std::move(rider.person)) : rider.person.t->Destroy();
        // False makes `Tick` drop the rider, whose person has been handed over or destroyed.
        return false;
    }
    return true;
}

bool PassengerCabin::Walk(Rider& rider, float dt) const {
    Pace pace = rider.hurry ? Hurried : Leisurely;
    if (rider.platform && !rider.hurry) pace.walk = rider.platform->walkSpeed;
    // The last step out is to a point of the platform, which moves in the car's space if the train does.
    const size_t targets = rider.path.size() + rider.Leaving();

    Object& figure = *rider.person.t;
    Vec3 position = figure.LocalPosition();
    Quat facing = figure.LocalRotation();
    // Distance left over at a corner is spent on the next leg: at 1.4 m/s a frame of 0.1 s gives
    // 0.14 m, so after a point 0.05 m away 0.09 m remain.
    for (float budget = pace.walk * dt; rider.next < targets; ++rider.next) {
        const Vec3 target =
            rider.next < rider.path.size() ? rider.path[rider.next] : car.InverseTransformPoint(rider.edge);
        const Vec3 heading = Flat(target - position);
        if (Length(heading) > TooNearToTurn) facing = RotateTowards(facing, LookRotation(heading), pace.turn * dt);
        const float distance = Distance(position, target);
        position = MoveTowards(position, target, budget);
        rider.person.walked += std::min(distance, budget);
        budget -= distance;
        if (budget < 0) break;
    }
    figure.SetLocalPose(position, facing);
    rider.person.ShowStride();
    return rider.next == targets;
}

}  // namespace Railway::Game
