/*
 * A constant table holds one row for each category, and the three lookups read their column of it
 * through RowOf, which also catches bad values.
 */
#include "game/world/WorldCategory.h"

#include <algorithm>
#include <array>

namespace Railway::Game {

namespace {

constexpr int Levels = 5;

struct Row {
    std::string_view name;
    bool castsShadow;
    std::array<float, Levels> distances;
};

// The rows are found by the enum's numeric value, so they must keep the order of WorldCategory.
// Empty braces leave all five distances at 0.
constexpr std::array<Row, WorldCategoryCount> Rows{{
    {"прочее", true, {}},
    {"здания", true, {}},
    {"детали зданий", false, {150, 220, 300, 400, 900}},
    {"станции", true, {}},
    {"дорожные/ЖД-декор", false, {150, 250, 350, 500, 1000}},
    {"мелкий декор", false, {60, 100, 150, 200, 400}},
    {"кусты/сады", false, {80, 120, 180, 250, 600}},
    {"плоское", false, {}},
    {"надписи", false, {100, 150, 200, 250, 400}},
}};

const Row& RowOf(WorldCategory category) {
    const auto index = static_cast<size_t>(category);
    // A value outside the table is treated as Unknown, the first row.
    return Rows[index < Rows.size() ? index : 0];
}

}  // namespace

float WorldVisibilityProfile::Distance(WorldCategory category, int level) {
    // Levels beyond the table use its nearest end: level 7 reads the fifth distance, and -2 the
    // first.
    return RowOf(category).distances[std::clamp(level, 0, Levels - 1)];
}

bool WorldVisibilityProfile::CastsShadow(WorldCategory category) {
    return RowOf(category).castsShadow;
}

std::string_view WorldVisibilityProfile::Name(WorldCategory category) {
    return RowOf(category).name;
}

}  // namespace Railway::Game
