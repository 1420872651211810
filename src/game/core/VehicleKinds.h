#pragma once

#include "game/core/EnumName.h"

#include <string_view>

/// The classifications of rolling stock that the catalog and the train simulation share.
namespace Railway {

enum class LocomotiveType { Diesel, Electric };
constexpr auto EnumNames(LocomotiveType) {
    return std::array{"Diesel", "Electric"};
}

/// The voice of a locomotive. Auto picks one from the class name in its id or display name.
enum class LocoSoundModel { Auto, Generic, ED4M, VL60, ER2, TE116, TEP70, EP20 };
constexpr auto EnumNames(LocoSoundModel) {
    return std::array{"Auto", "Generic", "ED4M", "VL60", "ER2", "TE116", "TEP70", "EP20"};
}

}  // namespace Railway

namespace Railway::Game {

/// Which wagons can carry a good.
enum class CargoClass { Passengers, Liquid, Bulk, Timber, Covered };
constexpr auto EnumNames(CargoClass) {
    return std::array{"Passengers", "Liquid", "Bulk", "Timber", "Covered"};
}

}  // namespace Railway::Game
