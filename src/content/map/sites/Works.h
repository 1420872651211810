#pragma once

#include "content/map/Lot.h"

/// What every industry has. The loading track runs along x = 9.25; the goods wait beside it, the plant stands behind
/// them, and a service road along x = 100 closes the yard.
namespace Railway::Content {

inline constexpr float StockX = 22;  ///< where the row of goods stands

/// The yard's ground, road, fence, lights, name boards and office. `color` is the firm's own.
void LayOutWorks(const Lot& lot, const Site& site, Soil soil, Color color);

/// A row of piles, `pitch` metres apart, that grows from the middle outward as the site's storage fills. The kinds of
/// goods take turns.
void PutStock(const Lot& lot, const Site& site, const std::vector<Recipe>& kinds, float pitch);

}  // namespace Railway::Content
