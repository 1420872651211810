/*
 * Looks up a gradient's colour by blending the two keys around a time, and holds the end colours
 * outside them.
 */
#include "engine/render/ParticleSettings.h"

#include <algorithm>

namespace Engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White;
    // Keys at exactly this time are passed over, so the two that are blended never share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.color;
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace Engine
