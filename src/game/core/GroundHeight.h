#pragma once

#include "game/Prelude.h"

#include <optional>

namespace Railway {

/// The world height of the terrain under a point.
struct GroundHeight {
    /// None where no terrain covers the point.
    static std::optional<float> TrySample(Vec3 point);
    static float At(Vec3 point, float fallback) { return TrySample(point).value_or(fallback); }
};

}  // namespace Railway
