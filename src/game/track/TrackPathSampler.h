#pragma once

#include "game/Prelude.h"

#include <functional>
#include <vector>

namespace Railway {

/// The place of one cross-section of a track mesh.
struct TrackPathSample {
    Vec3 position;
    Vec3 tangent;        ///< unit; zero only on a degenerate curve
    float distance = 0;  ///< metres from the first sample
};

/// Turns a curve into a short spine of cross-sections: dense where it bends, sparse where it runs straight.
///
/// The curve is first walked finely; a fine point is kept just before the turn or the distance since the last kept
/// one would pass its limit.
class TrackPathSampler {
public:
    struct Settings {
        int fineResolution = 8;   ///< intervals of the fine walk
        float maxBendAngle = 2;   ///< degrees between neighbouring samples
        float maxStepLength = 4;  ///< metres between neighbouring samples
        Vec3 startTangent;        ///< zero takes it from the curve; the curve decides its sign
        Vec3 endTangent;
    };

    static int SuggestResolution(float approxLength, float samplesPerMeter);
    /// The spine of the curve that `evaluate` draws from 0 to 1; empty when it has no length.
    static std::vector<TrackPathSample> Sample(const std::function<Vec3(float)>& evaluate, const Settings& settings);
};

}  // namespace Railway
