#include "game/track/TrackPathSampler.h"

#include <algorithm>
#include <cmath>

namespace Railway {

namespace {

constexpr int MinResolution = 8;
constexpr int MaxResolution = 4096;
constexpr float ShortestCurve = 1e-4f;  // metres
constexpr float FinestBend = 0.1f;      // degrees
constexpr float FinestStep = 0.05f;     // metres

Vec3 FixTangent(Vec3 given, Vec3 approximate) {
    if (LengthSquared(given) < 1e-8f) return Normalized(approximate);
    return Normalized(Dot(given, approximate) < 0 ? -given : given);
}

/// Walks the curve in equal steps of its parameter and gives every point its direction and distance.
std::vector<TrackPathSample> WalkFinely(const std::function<Vec3(float)>& evaluate,
                                        const TrackPathSampler::Settings& settings) {
    const int last = std::max(settings.fineResolution, 2);
    std::vector<TrackPathSample> fine(last + 1);
    for (int i = 0; i <= last; ++i) {
        fine[i].position = evaluate(static_cast<float>(i) / static_cast<float>(last));
        if (i > 0) fine[i].distance = fine[i - 1].distance + Distance(fine[i - 1].position, fine[i].position);
    }

    fine[0].tangent = FixTangent(settings.startTangent, fine[1].position - fine[0].position);
    fine[last].tangent = FixTangent(settings.endTangent, fine[last].position - fine[last - 1].position);
    for (int i = 1; i < last; ++i) {
        Vec3 difference = fine[i + 1].position - fine[i - 1].position;
        if (LengthSquared(difference) <= 1e-12f) difference = fine[i + 1].position - fine[i].position;
        fine[i].tangent = LengthSquared(difference) <= 1e-12f ? fine[last].tangent : Normalized(difference);
    }
    return fine;
}

}  // namespace

int TrackPathSampler::SuggestResolution(float approxLength, float samplesPerMeter) {
    const float wanted = std::ceil(approxLength * samplesPerMeter);
    return std::isfinite(wanted) ? static_cast<int>(std::clamp<float>(wanted, MinResolution, MaxResolution))
                                 : MinResolution;
}

std::vector<TrackPathSample> TrackPathSampler::Sample(const std::function<Vec3(float)>& evaluate,
                                                      const Settings& settings) {
    if (!evaluate) return {};
    const std::vector<TrackPathSample> fine = WalkFinely(evaluate, settings);
    if (!(fine.back().distance >= ShortestCurve)) return {};

    const float maxBend = std::max(settings.maxBendAngle, FinestBend);
    const float maxStep = std::max(settings.maxStepLength, FinestStep);
    std::vector<TrackPathSample> spine{fine.front()};
    for (size_t i = 1; i + 1 < fine.size(); ++i) {
        const TrackPathSample& next = fine[i + 1];
        if (Angle(spine.back().tangent, next.tangent) > maxBend || next.distance - spine.back().distance > maxStep)
            spine.push_back(fine[i]);
    }
    spine.push_back(fine.back());
    return spine;
}

}  // namespace Railway
