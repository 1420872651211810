/*
 * Takes the world height from the first active terrain that covers the point, or none without one.
 */
#include "game/core/GroundHeight.h"

#include "engine/render/Terrain.h"

namespace Railway {

std::optional<float> GroundHeight::TrySample(Vec3 point) {
    for (const Terrain* terrain : Terrain::Active()) {
        if (terrain->Covers(point)) return terrain->Position().y + terrain->SampleHeight(point);
    }
    return std::nullopt;
}

}  // namespace Railway
