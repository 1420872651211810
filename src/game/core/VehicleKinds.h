#pragma once

#include <string_view>

/// The classifications of rolling stock that the catalog and the train simulation share.
namespace Railway {

enum class LocomotiveType { Diesel, Electric };

/// The voice of a locomotive. Auto picks one from the class name in its id or display name.
enum class LocoSoundModel { Auto, Generic, ED4M, VL60, ER2, TE116, TEP70, EP20 };

}  // namespace Railway

namespace Railway::Game {

/// Which wagons can carry a good.
enum class CargoClass { Passengers, Liquid, Bulk, Timber, Covered };

/// The enumerator's name, which text keys and resource names are built from.
std::string_view ToString(CargoClass cargoClass);

}  // namespace Railway::Game
