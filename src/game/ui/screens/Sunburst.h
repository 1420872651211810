#pragma once

#include "engine/canvas/Sprite.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// Sixteen soft white rays that fade towards the rim, to turn behind a prize.
inline SpritePtr MakeSunburst() {
    constexpr int Size = 256;
    return Sprite::Generate(Size, Size, [](int x, int y) {
        const Vec2 point = (Vec2(x, y) + 0.5f) / (Size / 2.f) - 1.f;
        const float radius = Length(point);
        const float ray = Clamp01(2.2f * (std::cos(16 * std::atan2(point.y, point.x)) - 0.35f));
        return Color::White.WithAlpha(Clamp01(4 * radius) * Clamp01(1 - radius) * ray);
    });
}

}  // namespace Railway::Game
