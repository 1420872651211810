#pragma once

#include "content/map/Lot.h"
#include "engine/base/Random.h"

namespace Railway::Content {

/// A piece of land and what is to stand on it.
struct Parcel {
    Vec2 size;                              ///< along the street and back from it
    std::function<void(const Lot&)> build;  ///< is handed the middle of the land, with the street toward +z
    float gap = 0;                          ///< metres to the next parcel
};

/// Thinks up a parcel no wider than `room`, if it can.
using Developer = std::function<Parcel(RandomGenerator&, float room)>;

/// A town while it is being built, in the frame of its station. It knows which land is taken, so that streets can be
/// lined with buildings blindly: whatever would stand on a road, a landmark or a neighbour is left out.
class Settlement {
public:
    const Town& town;
    const Lot lot;
    const Rect extent;  ///< x, and z as y
    RandomGenerator random;

    Settlement(MapBuild& map, const Town& town, const std::string& group);

    void Take(Rect land) { taken.push_back(land); }
    bool IsFree(Rect land) const;

    /// Builds the parcel if its land is free. `facing` is a multiple of 90 degrees.
    bool Develop(Vec2 center, float facing, const Parcel& parcel);
    /// Parcels on the right of a line that runs along x or z, facing it.
    void LineUp(Vec2 from, Vec2 to, const Developer& developer);
    /// Parcels round the inside of a block, facing outward.
    void Surround(Rect block, const Developer& developer);
    /// Trees on the land that is still free, about `spacing` apart.
    void PlantFreeLand(Rect land, float spacing, std::initializer_list<TreeKind> kinds);

private:
    std::vector<Rect> taken;
};

/// The middles of equal shares of a length that is centred on 0, each at least `pitch` long if there are several.
std::vector<float> Spread(float length, float pitch);

Rect Inset(Rect rect, float margin);

}  // namespace Railway::Content
