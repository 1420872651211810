#pragma once

#include "game/Prelude.h"

#include <string>

namespace Railway {

class RailVehicle;

enum class RailCarType { Passenger, Timber, Ore, Liquid, Boxcar };

/// What a wagon carries, as far as the simulation cares: it turns a load into the vehicle's cargo mass.
class RailCar final : public Component {
public:
    static constexpr bool Cloneable = true;

    float capacity = 60;  ///< seats, tonnes or cubic metres, by the type
    float unitMass = 80;  ///< kg for each of those

    RailCarType CarType() const { return carType; }
    /// Also resets `capacity` and `unitMass` to the type's own.
    void SetCarType(RailCarType type);

    /// In the unit of `capacity`, and never more than that.
    float Load() const { return Clamp(load, 0, capacity); }
    void SetLoad(float value);
    /// Returns the change that there was room or cargo for.
    float AddCargo(float amount);
    float LoadFraction() const { return capacity > 0 ? Load() / capacity : 0; }
    float CargoMass() const { return unitMass * Load(); }

    std::string UnitLabel() const;
    std::string TypeLabel() const;

private:
    void OnEnable() override { ApplyMass(); }
    /// The type's capacity and unit mass; a type outside the table keeps those it has.
    void ApplyDefaults();
    void ApplyMass();

    RailCarType carType = RailCarType::Passenger;
    float load = 0;
    Transient<Ref<RailVehicle>> vehicle;  ///< looked up on first use
};

}  // namespace Railway
