#pragma once

namespace Railway::Game {

struct StationVisit;

/// The plain rows of a passenger station or the base: the running operation, the wagons, what can be done, the stock.
void FillStation(const StationVisit& visit);

}  // namespace Railway::Game
