#pragma once

#include "content/map/Country.h"
#include "content/map/GroundCover.h"

namespace Railway::Content {

/// Where trees grow wild: the plan's forests with ragged edges, groves in the open country, woods up the rim, and a
/// fringe along the water.
class Woodland {
public:
    Woodland(const Country& country, const GroundCover& cover);

    bool IsForest(Vec2 point) const { return stands.Nearest(point).density > ForestDensity; }
    /// The same for the same rectangle, on any thread.
    std::vector<Tree> TreesIn(Rect rect) const;

private:
    static constexpr float ForestDensity = 0.5f;

    struct Stand {
        float density = 0;   ///< 1 in a closed forest
        float conifers = 0;  ///< their share
    };

    Stand NaturalStand(Vec2 point) const;
    bool HasRoom(Vec2 point) const;

    const Country& country;
    const GroundCover& cover;
    Grid<Stand> stands;
};

}  // namespace Railway::Content
