#pragma once

#include "game/Prelude.h"
#include "game/core/VehicleKinds.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Railway {
class RailCar;
class RailVehicle;
}  // namespace Railway

namespace Railway::Game {

struct GameState;
struct GoodDefinition;
struct WagonCargoState;
class PassengerCabin;
class PassengerDoors;

/// What one wagon carries: a single good, or passengers grouped by where they boarded and where they go.
///
/// The load itself lives in a record of the saved game, which outlasts the wagon. Until it is bound to that record the
/// component reads as empty and takes nothing. Its object needs a `RailCar`.
class WagonCargo final : public Component {
public:
    static constexpr bool Cloneable = true;

    struct Journey {
        std::string from, to;  ///< station ids
    };
    struct Headcount {
        std::string station;
        int count = 0;
    };
    struct Unloaded {
        float amount = 0;
        float cost = 0;  ///< the coins once paid for that share
    };
    /// Where the passengers boarded, and how many they are.
    using GroupHandler = std::function<void(const std::string&, int)>;

    std::string persistentId;  ///< of the saved record; empty derives it from the object's place in the scene
    std::string displayName;   ///< empty shows the type of the car

    /// Finds the record in the saved game, or adds it, and seats its passengers.
    void Bind(GameState& state);
    bool IsBound() const { return *data != nullptr; }

    std::string Label() const;
    RailCar& Car() const;
    RailVehicle* Vehicle() const;
    /// None unless it is a bound passenger car.
    PassengerCabin* Cabin() const;
    CargoClass Class() const;

    const std::string& GoodId() const;
    /// The site that the load came from.
    const std::string& Origin() const;
    float Amount() const;
    /// Coins paid for the units aboard.
    float Cost() const;
    float Capacity() const;
    float Free() const { return std::max(Capacity() - Amount(), 0.f); }
    bool IsEmpty() const;

    /// The good suits the car, there is room for a unit, and nothing else is aboard.
    bool CanLoad(const GoodDefinition* good) const;
    /// Returns what fitted; the cost is taken on in proportion.
    float Load(const GoodDefinition& good, float amount, float cost, const std::string& origin);
    Unloaded Unload(float amount);
    void Clear();

    /// Passengers without a destination leave anywhere but where they boarded.
    int PassengersTo(const std::string& stationId) const;
    /// In the order in which the destinations first came aboard.
    std::vector<Headcount> PassengersByDestination() const;
    int BoardPassengers(const GoodDefinition& passengers, int count, const std::string& origin,
                        const std::string& destination);
    /// The groups that boarded last leave first.
    int AlightPassengers(const std::string& stationId, int max, const GroupHandler& onGroup);
    /// Finds a passenger who can ride from `station` to `next`, and tells where that passenger boarded. `transit`
    /// admits those from earlier stations; `allowRedirect` changes the destination of one who is bound elsewhere.
    std::optional<std::string> TryAssignRunPassenger(const std::string& station, const std::string& next, bool transit,
                                                     bool allowRedirect);

    static std::string GroupKey(const std::string& from, const std::string& to) { return from + '|' + to; }
    Journey SplitGroup(const std::string& key) const;
    static std::string BuildId(const Object& object);
    /// Whole units in an amount, forgiving what sums of floats lose.
    static int WholeUnits(float amount) { return FloorToInt(amount + 0.001f); }

private:
    const WagonCargoState& Record() const;
    void ApplyMass(const GoodDefinition* good = nullptr);
    void AddToGroup(const std::string& key, int count);
    /// By the station at which they boarded.
    std::vector<Headcount> TakeFromGroups(const std::string& destination, int max);

    Transient<std::shared_ptr<WagonCargoState>> data;
    Transient<Ref<PassengerDoors>> passengerDoors;
};

}  // namespace Railway::Game
