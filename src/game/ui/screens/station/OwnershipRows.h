#pragma once

namespace Railway::Game {

struct StationVisit;

/// The rows of a site that can be bought: its price, or once it is the player's, its upgrades.
void FillOwnership(const StationVisit& visit);

}  // namespace Railway::Game
