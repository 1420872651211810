#pragma once

#include "engine/canvas/Sprite.h"
#include "game/Prelude.h"

namespace Railway::Game {

constexpr int SunburstSize = 256;  ///< pixels each way

/// The alpha of a sunburst's pixel: sixteen soft rays that fade in near the middle and out toward the rim.
inline float SunburstAlpha(int x, int y) {
    const Vec2 point = (Vec2(x, y) + 0.5f) / (SunburstSize / 2.f) - 1.f;
    const float radius = Length(point);
    const float ray = Clamp01(2.2f * (std::cos(16 * std::atan2(point.y, point.x)) - 0.35f));
    return Clamp01(4 * radius) * Clamp01(1 - radius) * ray;
}

/// Sixteen soft white rays that fade towards the rim, to turn behind a prize.
inline SpritePtr MakeSunburst() {
    return Sprite::Generate(SunburstSize, SunburstSize,
                            [](int x, int y) { return Color::White.WithAlpha(SunburstAlpha(x, y)); });
}

}  // namespace Railway::Game
