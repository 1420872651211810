#pragma once

#include "content/map/towns/Settlement.h"

/// What towns are built of. Each `Developer` gives another building every time.
namespace Railway::Content {

/// A cottage in its fenced garden, with what a household keeps round it.
Parcel Homestead(RandomGenerator& random, float room);

/// Narrow gabled houses of two to four floors, wall to wall, some with a shop.
Parcel MerchantHouse(RandomGenerator& random, float room);
/// Their big-city cousins.
Parcel Tenement(RandomGenerator& random, float room);

Parcel BlockOfFlats(RandomGenerator& random, float room);
Parcel TowerOfFlats(RandomGenerator& random, float room);
Parcel OfficeTower(RandomGenerator& random, float room);
Parcel Warehouse(RandomGenerator& random, float room);

Parcel TownHall();
Parcel Theatre();
Parcel VillageShop(Color color);

}  // namespace Railway::Content
