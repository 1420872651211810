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
/// one would pass its limit. The fine walk goes into buffers of the class, so sampling belongs to the main thread.
class TrackPathSampler {
public:
    static int SuggestResolution(float approxLength, float samplesPerMeter);
    /// Fills `output` with the spine of the curve that `evaluate` draws from 0 to 1; false, and `output` empty, when
    /// the curve has no length. Zero end tangents are taken from the curve, and the curve decides their sign.
    static bool Sample(const std::function<Vec3(float)>& evaluate, int fineResolution, float maxBendAngle,
                       float maxStepLength, Vec3 startTangent, Vec3 endTangent, std::vector<TrackPathSample>& output);

private:
    static Vec3 FixTangent(Vec3 given, Vec3 approxDir);
    static Vec3 TangentAt(int i, int last, Vec3 endTangent);

    static std::vector<Vec3> fine;
    static std::vector<float> fineDist;
};

}  // namespace Railway
