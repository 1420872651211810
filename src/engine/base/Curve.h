#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   ///< slope on arrival, value per unit of time
    float outTangent = 0;  ///< slope on leaving

    template <class V> void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

/// Cubic Hermite segments through keyframes, constant beyond the first and the last.
///
/// `Curve{{0, 1}, {30, 0.4f}}` is flat at every key.
class Curve {
public:
    std::vector<Keyframe> keys;  ///< in order of time

    Curve() = default;
    Curve(std::initializer_list<Keyframe> keyframes) : keys(keyframes) {}
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve with no keys.
    float Evaluate(float time) const;

    template <class V> void Fields(V& v) { v("keys", keys); }
};

}  // namespace Engine
