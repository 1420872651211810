/*
 * Evaluates keyframe curves by finding the two keys around a time and blending their values and
 * slopes.
 */
#include "engine/base/Curve.h"

#include <algorithm>

namespace Engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than the time, so the span below cannot be zero and, of
    // keys that share a time, the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float eased = t * t * (3 - 2 * t);
    // Adds the slopes, and vanishes at both keys.
    const float bend = t * (1 - t) * ((1 - t) * from.outTangent - t * next->inTangent);
    return from.value + (next->value - from.value) * eased + span * bend;
}

}  // namespace Engine
