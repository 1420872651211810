#pragma once

#include <cstdint>
#include <string_view>

namespace Railway::Game {

/// What a piece of scenery is, as far as culling and shadows care.
enum class WorldCategory : std::uint8_t {
    Unknown,
    Building,
    BuildingDetail,
    Station,
    RoadObject,
    SmallDecor,
    Vegetation,
    Ground,
    Label,
};
inline constexpr int WorldCategoryCount = 9;

/// How far each category is seen at each graphics level, and what casts shadows.
struct WorldVisibilityProfile {
    /// Metres; 0 for a category that is never hidden.
    static float Distance(WorldCategory category, int level);
    static bool CastsShadow(WorldCategory category);
    /// Whether road vehicles cast shadows.
    static bool TransportShadows(int level) { return level > 2; }
    /// For diagnostics.
    static std::string_view Name(WorldCategory category);
};

}  // namespace Railway::Game
