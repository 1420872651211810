#pragma once

namespace Railway::Game {

/// Collects time in `timer` and tells when a whole interval has passed. What is left over is dropped.
inline bool Every(float interval, float& timer, float delta) {
    timer += delta;
    if (timer < interval) return false;
    timer = 0;
    return true;
}

}  // namespace Railway::Game
