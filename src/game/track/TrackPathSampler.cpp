/*
 * Reduces a parametric curve to the few cross-sections a track mesh needs. `Sample` first fills
 * the shared buffers with fine points and their running distance, then makes one pass over them
 * and keeps a point when the next would break a limit. `TangentAt` reads the same buffers, so it
 * gives sense only after that fill.
 */
#include "game/track/TrackPathSampler.h"

#include "game/track/BuildBuffers.h"

#include <algorithm>
#include <cmath>

namespace Railway {

namespace {

constexpr int MinResolution = 8;
constexpr int MaxResolution = 4096;
constexpr float ShortestCurve = 1e-4f;  // metres
constexpr float FinestBend = 0.1f;      // degrees
constexpr float FinestStep = 0.05f;     // metres
constexpr size_t UsualFinePoints = 256;

/// In degrees; 0 when either direction is missing.
float AngleBetween(Vec3 a, Vec3 b) {
    // Rounding can push the cosine just past 1, where `acos` returns NaN, hence the clamp.
    const float lengths = Length(a) * Length(b);
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * RadToDeg;
}

}  // namespace

std::vector<Vec3> TrackPathSampler::fine = TrackBuild::Reserved<Vec3>(UsualFinePoints);
std::vector<float> TrackPathSampler::fineDist = TrackBuild::Reserved<float>(UsualFinePoints);

// A length of 50 m at 2 samples a metre gives 100, and 3 m gives 6, raised to 8. Infinity and NaN
// must not reach the integer cast, so they get the minimum.
int TrackPathSampler::SuggestResolution(float approxLength, float samplesPerMeter) {
    const float wanted = std::ceil(approxLength * samplesPerMeter);
    return std::isfinite(wanted) ? static_cast<int>(std::clamp<float>(wanted, MinResolution, MaxResolution))
                                 : MinResolution;
}

bool TrackPathSampler::Sample(const std::function<Vec3(float)>& evaluate, int fineResolution, float maxBendAngle,
                              float maxStepLength, Vec3 startTangent, Vec3 endTangent,
                              std::vector<TrackPathSample>& output) {
    output.clear();
    if (!evaluate) return false;

    // Equal steps of the parameter, not of length.
    const int last = std::max(fineResolution, 2);
    fine.resize(last + 1);
    fineDist.resize(last + 1);
    for (int i = 0; i <= last; ++i) {
        fine[i] = evaluate(static_cast<float>(i) / static_cast<float>(last));
        fineDist[i] = i > 0 ? fineDist[i - 1] + Distance(fine[i - 1], fine[i]) : 0;
    }
    const float total = fineDist[last];
    // This form also rejects a NaN total, and it returns before anything is put into `output`.
    if (!(total >= ShortestCurve)) return false;

    const Vec3 start = FixTangent(startTangent, fine[1] - fine[0]);
    const Vec3 end = FixTangent(endTangent, fine[last] - fine[last - 1]);
    const float bend = std::max(maxBendAngle, FinestBend);
    const float step = std::max(maxStepLength, FinestStep);

    output.push_back({fine[0], start, 0});
    Vec3 lastTangent = start;
    float lastDistance = 0;
    for (int i = 1; i < last; ++i) {
        const int j = i + 1;
        // The test looks one point ahead. With a 4 m limit and fine points 0.5 m apart, the point
        // at 4 m is kept because the next lies at 4.5 m. Spacing can't get finer than the fine
        // walk itself.
        if (AngleBetween(lastTangent, TangentAt(j, last, end)) > bend || fineDist[j] - lastDistance > step) {
            lastTangent = TangentAt(i, last, end);
            lastDistance = fineDist[i];
            output.push_back({fine[i], lastTangent, lastDistance});
        }
    }
    output.push_back({fine[last], end, total});
    return true;
}

Vec3 TrackPathSampler::TangentAt(int i, int last, Vec3 endTangent) {
    if (i >= last) return endTangent;
    // Needs `i` of at least 1. When both neighbours coincide, the step to the next point stands
    // in, and after that the end tangent.
    Vec3 difference = fine[i + 1] - fine[i - 1];
    if (LengthSquared(difference) <= 1e-12f) difference = fine[i + 1] - fine[i];
    return LengthSquared(difference) <= 1e-12f ? endTangent : Normalized(difference);
}

Vec3 TrackPathSampler::FixTangent(Vec3 given, Vec3 approxDir) {
    if (LengthSquared(given) < 1e-8f) return Normalized(approxDir);
    const Vec3 unit = Normalized(given);
    // Only the sign of the product matters, so `approxDir` need not be unit length. A given (0, 0,
    // -2) on a curve running toward +z becomes (0, 0, 1).
    return Dot(unit, approxDir) < 0 ? -unit : unit;
}

}  // namespace Railway
