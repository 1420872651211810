/*
 * Keeps a wagon's load in a record shared with the saved game, and moves goods and passengers in
 * and out of it. Bind has to come first, for until then reads see an empty record and Load takes
 * nothing. The amount counts everyone aboard, while the destinations split passengers into groups
 * by journey, so boarding and alighting update both and then tell the cabin. Changes to the amount
 * end in ApplyMass, which hands the new load to the RailCar.
 */
#include "game/stations/WagonCargo.h"

#include "game/core/GameCatalog.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/stations/PassengerCabin.h"
#include "game/trains/RailCar.h"
#include "game/trains/RailVehicle.h"

namespace Railway::Game {

namespace {

constexpr float EmptyBelow = 0.01f;  // units
constexpr float LeastRoom = 0.999f;  // units
constexpr std::string_view SceneName = "Main";

// Builds a path from the root down, such as "/Yard#0/Wagon#2". The sibling index tells apart
// children of the same name, so renaming or reordering objects changes the ids derived from it.
std::string PlaceOf(const Object& object) {
    const std::string above = object.Parent() ? PlaceOf(*object.Parent()) : "";
    return above + '/' + object.name + '#' + std::to_string(object.SiblingIndex());
}

}  // namespace

std::string WagonCargo::BuildId(const Object& object) {
    return std::string(SceneName) + ':' + PlaceOf(object);
}

void WagonCargo::Bind(GameState& state) {
    // The derived id is kept, so a later Bind looks for the same record even if the object has
    // since moved in the hierarchy.
    if (persistentId.empty()) persistentId = BuildId(Owner());
    auto& records = state.wagonCargo;
    auto record = std::ranges::find_if(records, [&](const auto& saved) { return saved->id == persistentId; });
    if (record == records.end())
        record = records.insert(record, std::make_shared<WagonCargoState>(WagonCargoState{.id = persistentId}));
    // Compared before data is overwritten: binding again to the same record, with the doors
    // already found, must not restore the cabin a second time.
    const bool alreadySeated = *data == *record && *passengerDoors;
    *data = *record;
    ApplyMass();

    if (Class() != CargoClass::Passengers || alreadySeated) return;
    PassengerDoors* authored = Owner().GetInChildren<PassengerDoors>(Include::Inactive);
    *passengerDoors = authored ? *authored : Owner().Add<PassengerDoors>();
    (*passengerDoors)->RestoreCabin(*this);
}

const WagonCargoState& WagonCargo::Record() const {
    // Static, because GoodId and Origin return references into the record, which must outlive the
    // call.
    static const WagonCargoState nothing;
    return IsBound() ? **data : nothing;
}

std::string WagonCargo::Label() const {
    return displayName.empty() ? Car().TypeLabel() : displayName;
}

RailCar& WagonCargo::Car() const {
    return Owner().GetOrAdd<RailCar>();
}

RailVehicle* WagonCargo::Vehicle() const {
    return Owner().Get<RailVehicle>();
}

PassengerCabin* WagonCargo::Cabin() const {
    return *passengerDoors ? (*passengerDoors)->Cabin() : nullptr;
}

CargoClass WagonCargo::Class() const {
    switch (Car().CarType()) {
    case RailCarType::Passenger: return CargoClass::Passengers;
    case RailCarType::Timber: return CargoClass::Timber;
    case RailCarType::Ore: return CargoClass::Bulk;
    case RailCarType::Liquid: return CargoClass::Liquid;
    default: return CargoClass::Covered;
    }
}

const std::string& WagonCargo::GoodId() const {
    return Record().good;
}

const std::string& WagonCargo::Origin() const {
    return Record().origin;
}

float WagonCargo::Amount() const {
    return Record().amount;
}

float WagonCargo::Cost() const {
    return Record().cost;
}

float WagonCargo::Capacity() const {
    return Car().capacity;
}

bool WagonCargo::IsEmpty() const {
    return Amount() < EmptyBelow;
}

// Without a good from the caller, looks up the one named in the record. When that fails too, the
// car keeps its previous unit mass and just the load is updated.
void WagonCargo::ApplyMass(const GoodDefinition* good) {
    const GameCatalog* catalog = RailwayGame::Instance ? RailwayGame::Instance->Catalog() : nullptr;
    if (!good && catalog) good = catalog->Good(GoodId()).get();
    if (good) Car().unitMass = good->unitMass;
    Car().SetLoad(Amount());
}

bool WagonCargo::CanLoad(const GoodDefinition* good) const {
    // Asking for 0.999 rather than 1 lets a wagon with room for one unit pass despite float
    // rounding. A remnant below 0.01 counts as empty and does not bar another good.
    return good && good->cargoClass == Class() && Free() >= LeastRoom && (IsEmpty() || GoodId() == good->id);
}

float WagonCargo::Load(const GoodDefinition& good, float amount, float cost, const std::string& origin) {
    const float taken = std::min(amount, Free());
    if (!IsBound() || !CanLoad(&good) || taken <= 0) return 0;
    WagonCargoState& load = **data;
    // Good and origin are set by the first load alone; a later load of the same good from another
    // site keeps the first origin.
    if (IsEmpty()) {
        load.good = good.id;
        load.origin = origin;
        load.cost = 0;
    }
    load.amount += taken;
    // If 10 units are offered for 200 coins and 4 fit, 80 coins are added.
    load.cost += taken / std::max(amount, 0.0001f) * cost;
    ApplyMass(&good);
    return taken;
}

WagonCargo::Unloaded WagonCargo::Unload(float amount) {
    if (IsEmpty()) return {};
    WagonCargoState& load = **data;
    const float removed = std::min(amount, load.amount);
    // Worked out before the amount shrinks. Taking 4 of 10 units that cost 200 removes 80 coins
    // and leaves 120. The IsEmpty test above keeps the divisor away from zero.
    const float costShare = load.cost * removed / load.amount;
    load.amount -= removed;
    load.cost -= costShare;
    // Clear also wipes the good, the origin and the groups, so the wagon is then open to a
    // different good.
    IsEmpty() ? Clear() : ApplyMass();
    return {removed, costShare};
}

// Writes through the shared pointer, so the saved game's list sees the emptied record. The id
// survives because Bind finds the record by it.
void WagonCargo::Clear() {
    if (!IsBound()) return;
    **data = {.id = Record().id};
    ApplyMass();
}

WagonCargo::Journey WagonCargo::SplitGroup(const std::string& key) const {
    const size_t bar = key.find('|');
    // A key without a bar is a destination alone, and its passengers count as boarded at the
    // wagon's origin.
    if (bar == std::string::npos) return {Origin(), key};
    return {key.substr(0, bar), key.substr(bar + 1)};
}

int WagonCargo::PassengersTo(const std::string& stationId) const {
    if (IsEmpty() || stationId.empty()) return 0;
    if (Record().destinations.empty()) return stationId == Origin() ? 0 : WholeUnits(Amount());
    float sum = 0;
    for (const StockEntry& group : Record().destinations)
        if (SplitGroup(group.good).to == stationId) sum += group.amount;
    return WholeUnits(sum);
}

std::vector<WagonCargo::Headcount> WagonCargo::PassengersByDestination() const {
    std::vector<Headcount> counts;
    for (const StockEntry& group : Record().destinations) {
        // Groups with different origins merge here: 3 in "A|C" and 2 in "B|C" give 5 for C.
        const std::string to = SplitGroup(group.good).to;
        auto entry = std::ranges::find(counts, to, &Headcount::station);
        if (entry == counts.end()) entry = counts.insert(entry, {to});
        entry->count += WholeUnits(group.amount);
    }
    return counts;
}

void WagonCargo::AddToGroup(const std::string& key, int count) {
    std::vector<StockEntry>& groups = (*data)->destinations;
    auto group = std::ranges::find(groups, key, &StockEntry::good);
    if (group == groups.end()) group = groups.insert(group, {key});
    group->amount += count;
}

int WagonCargo::BoardPassengers(const GoodDefinition& passengers, int count, const std::string& origin,
                                const std::string& destination) {
    // Load limits the number to the free room, and the groups and the cabin follow its result:
    // with 40 waiting and 25 places free, 25 board.
    const int boarded = WholeUnits(Load(passengers, count, 0, origin));
    if (boarded <= 0) return 0;
    if (!destination.empty()) AddToGroup(GroupKey(origin, destination), boarded);
    if (PassengerCabin* cabin = Cabin())
        for (int i = 0; i < boarded; ++i) cabin->Board(origin, destination);
    return boarded;
}

int WagonCargo::AlightPassengers(const std::string& stationId, int max, const GroupHandler& onGroup) {
    if (max <= 0 || IsEmpty()) return 0;
    // The groups must be reduced before Unload, which may clear the whole record. Without groups,
    // those who leave form one headcount from the wagon's origin.
    const std::vector<Headcount> leaving =
        Record().destinations.empty() ? std::vector<Headcount>{{Origin(), std::min(max, PassengersTo(stationId))}}
                                      : TakeFromGroups(stationId, max);
    int left = 0;
    for (const Headcount& group : leaving) left += group.count;
    if (left <= 0) return 0;

    Unload(left);
    if (PassengerCabin* cabin = Cabin()) cabin->Alight(stationId, left);
    // Called last, so the handler finds the wagon already updated. An empty handler would throw
    // here.
    for (const Headcount& group : leaving) onGroup(group.station, group.count);
    return left;
}

std::vector<WagonCargo::Headcount> WagonCargo::TakeFromGroups(const std::string& destination, int max) {
    std::vector<StockEntry>& groups = (*data)->destinations;
    std::vector<Headcount> taken;
    // Walks backwards; erase returns the position after the removed group, and the next decrement
    // reaches the one before it. With "A|C" 3, "B|C" 4 and max 5, it takes 4 from B, then 1 from
    // A, and 2 remain.
    for (auto group = groups.end(); group != groups.begin() && max > 0;) {
        const Journey journey = SplitGroup((--group)->good);
        const int count = journey.to == destination ? std::min(WholeUnits(group->amount), max) : 0;
        if (count <= 0) continue;
        taken.push_back({journey.from, count});
        max -= count;
        group->amount -= count;
        if (group->amount < 0.5f) group = groups.erase(group);
    }
    return taken;
}

std::optional<std::string> WagonCargo::TryAssignRunPassenger(const std::string& station, const std::string& next,
                                                             bool transit, bool allowRedirect) {
    // Also ends the call for an unbound wagon, before data is dereferenced below.
    if (Amount() < 1) return {};
    const auto mayRide = [&](const std::string& from) { return !from.empty() && (transit || from == station); };
    std::vector<StockEntry>& groups = (*data)->destinations;
    // Passengers without groups leave anywhere but at their origin, so they can ride to next
    // unless they boarded there.
    if (groups.empty() && mayRide(Origin()) && Origin() != next) return Origin();

    for (auto group = groups.begin(); group != groups.end(); ++group) {
        const Journey journey = SplitGroup(group->good);
        // Those bound for this station are passed over, since their ride ends here.
        if (group->amount < 1 || !mayRide(journey.from) || journey.to == station) continue;
        if (journey.to == next) return journey.from;
        if (!allowRedirect) continue;

        // Moves one passenger from, say, "A|D" to "A|B". Erasing or adding a group may invalidate
        // the iterator, but the journey is a copy and the loop ends with the return.
        if (--group->amount < 1) groups.erase(group);
        AddToGroup(GroupKey(journey.from, next), 1);
        if (PassengerCabin* cabin = Cabin()) cabin->ChangeDestination(journey.to, next);
        return journey.from;
    }
    return {};
}

}  // namespace Railway::Game
