/*
 * Measures a cubic curve in metres by way of a table of points at evenly spaced parameters and the
 * running sum of the chords between them. Setting or collapsing the curve refills the whole table.
 * Reads by distance turn metres into a parameter through the table and then evaluate the curve
 * itself, while the search for the closest point works on the table's chords alone.
 */
#include "game/track/TrackCurve.h"

#include <algorithm>
#include <cmath>

namespace Railway {

namespace {

constexpr float SharpestBend = 170;   // degrees; a hairpin's handles would grow without bound
constexpr float SamplesPerMetre = 2;  // of chord
constexpr float BoundsMargin = 3;     // metres beyond every face
constexpr float NegligibleSqr = 1e-10f;

// A 10 m chord gives 20 + 16 = 36 intervals, and the cap is reached from 504 m on. The cap is
// applied before the cast, so a huge chord can't overflow the int.
int IntervalsFor(float chord) {
    if (!std::isfinite(chord)) return TrackCurve::MinLutSamples;
    const float wanted = std::ceil(SamplesPerMetre * chord) + TrackCurve::MinLutSamples;
    return static_cast<int>(std::min<float>(wanted, TrackCurve::MaxLutSamples));
}

}  // namespace

Bezier Bezier::Through(Vec3 a, Vec3 startTangent, Vec3 b, Vec3 endTangent) {
    // A quarter of the bend sets the handle: chord / 3 for a straight run, about 0.39 of the chord
    // for a 90° bend.
    const float m = std::cos(std::min(Angle(startTangent, endTangent), SharpestBend) * DegToRad / 4);
    const float handle = Distance(a, b) / (3 * m * m);
    return {a, a + handle * Normalized(startTangent), b - handle * Normalized(endTangent), b};
}

Vec3 Bezier::Point(float t) const {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 Bezier::Derivative(float t) const {
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

float Bezier::EstimateMinRadius(int sampleCount) const {
    float maxCurvature = 0;
    for (int i = 0; i <= sampleCount; ++i) {
        // A count of 0 still takes one sample, at the start, without dividing by zero.
        const float t = static_cast<float>(i) / static_cast<float>(std::max(sampleCount, 1));
        const Vec3 velocity = Derivative(t);
        const float speed = Length(velocity);
        // Where the curve stands still, its curvature would divide by zero.
        if (speed < 1e-5f) continue;
        const Vec3 acceleration = 6 * (1 - t) * (p2 - 2.0f * p1 + p0) + 6 * t * (p3 - 2.0f * p2 + p1);
        maxCurvature = std::max(maxCurvature, Length(Cross(velocity, acceleration)) / (speed * speed * speed));
    }
    return maxCurvature > 1e-6f ? 1 / maxCurvature : Infinity;
}

void TrackCurve::Set(const Bezier& shape) {
    bezier = shape;
    const int intervals = IntervalsFor(Distance(shape.p0, shape.p3));
    lutP.resize(intervals + 1);
    lutD.resize(intervals + 1);
    lutP[0] = shape.p0;
    lutD[0] = 0;
    for (int i = 1; i <= intervals; ++i) {
        lutP[i] = shape.Point(static_cast<float>(i) / static_cast<float>(intervals));
        lutD[i] = lutD[i - 1] + Distance(lutP[i - 1], lutP[i]);
    }
    // Coincident control points sum to 0, but the reported length stays positive.
    length = std::max(MinLength, lutD.back());

    // A Bézier curve lies within the hull of its control points.
    Bounds hull;
    for (const Vec3& point : {shape.p0, shape.p1, shape.p2, shape.p3}) hull.Include(point);
    worldBounds = hull.Grown(BoundsMargin);
}

void TrackCurve::Collapse(Vec3 point) {
    bezier = {point, point, point, point};
    length = MinLength;
    // Two entries are the fewest that ParameterAt can interpolate between.
    lutD = {0, MinLength};
    lutP = {point, point};
    worldBounds = Bounds::Around(point, Vec3(1));
}

float TrackCurve::ParameterAt(float distance) const {
    // The negated test also sends NaN to the start, and a curve never set has no table to search.
    if (!(distance > 0) || lutD.size() < 2) return 0;
    if (distance >= lutD.back()) return 1;
    // The checks above leave an entry on both sides. With {0, 1, 3} and a distance of 2, low is
    // entry 1, the fraction is 0.5 and the parameter is 1.5 / 2 = 0.75.
    const auto high = std::ranges::upper_bound(lutD, distance);
    const auto low = high - 1;
    const float gap = *high - *low;
    const float fraction = gap > 1e-6f ? (distance - *low) / gap : 0;
    return (static_cast<float>(low - lutD.begin()) + fraction) / static_cast<float>(lutD.size() - 1);
}

Vec3 TrackCurve::GetPosition(float distance) const {
    return bezier.Point(ParameterAt(distance));
}

TrackPose TrackCurve::GetPose(float distance) const {
    const float t = ParameterAt(distance);
    Vec3 tangent = bezier.Derivative(t);
    // The derivative vanishes at an end whose handle has no length; the chord then gives the
    // direction.
    if (LengthSquared(tangent) < NegligibleSqr) tangent = bezier.p3 - bezier.p0;
    return {bezier.Point(t), LengthSquared(tangent) > NegligibleSqr ? Normalized(tangent) : Axis::Forward};
}

ClosestOnCurve TrackCurve::FindClosestDistance(Vec3 point) const {
    ClosestOnCurve best{0, Infinity};
    size_t nearest = 0;
    for (size_t i = 0; i < lutP.size(); ++i) {
        const float sqrDistance = LengthSquared(lutP[i] - point);
        if (sqrDistance < best.sqrDistance) {
            best = {lutD[i], sqrDistance};
            nearest = i;
        }
    }

    // The nearest table point is only as fine as the table, so the chords on either side of it are
    // tried too. The distance is interpolated with the same u as the point.
    const auto refineOnChord = [&](size_t from) {
        const Vec3 chord = lutP[from + 1] - lutP[from];
        if (LengthSquared(chord) < NegligibleSqr) return;
        const float u = Clamp01(Dot(point - lutP[from], chord) / LengthSquared(chord));
        const float sqrDistance = LengthSquared(lutP[from] + u * chord - point);
        if (sqrDistance < best.sqrDistance) best = {Lerp(lutD[from], lutD[from + 1], u), sqrDistance};
    };
    if (nearest > 0) refineOnChord(nearest - 1);
    if (nearest + 1 < lutP.size()) refineOnChord(nearest);
    return best;
}

}  // namespace Railway
