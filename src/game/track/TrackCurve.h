#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Railway {

/// A point on the track and the unit direction of the track there.
struct TrackPose {
    Vec3 position;
    Vec3 forward{0, 0, 1};
};

/// The point of a curve nearest to some other point.
struct ClosestOnCurve {
    float distance = 0;     ///< metres along the curve
    float sqrDistance = 0;  ///< square metres between the two points
};

/// A cubic Bézier curve, by its four control points.
struct Bezier {
    Vec3 p0, p1, p2, p3;

    /// The curve from `a` to `b` with these end directions. Its handles are as long as those of a circular arc, so
    /// that a symmetric bend has a constant radius and a straight run is evenly parametrised.
    static Bezier Through(Vec3 a, Vec3 startTangent, Vec3 b, Vec3 endTangent);

    Vec3 Point(float t) const;
    Vec3 Derivative(float t) const;
    /// The smallest radius of curvature among `sampleCount` + 1 samples, in metres; infinite for a straight.
    float EstimateMinRadius(int sampleCount) const;
};

/// A Bézier curve measured in metres: an arc-length table makes equal distances equal lengths of track.
///
/// It is a plain value, so a copy may be read on any thread.
class TrackCurve {
public:
    static constexpr float MinLength = 0.01f;  ///< metres
    static constexpr int MinLutSamples = 16;
    static constexpr int MaxLutSamples = 1024;

    void Set(const Bezier& shape);
    /// Shrinks the curve to one point.
    void Collapse(Vec3 point);

    const Bezier& Shape() const { return bezier; }
    float Length() const { return length; }
    /// Holds the whole curve, with a margin for the ballast.
    const Bounds& WorldBounds() const { return worldBounds; }

    /// Distances before the start or past the end read as the end points.
    Vec3 GetPosition(float distance) const;
    TrackPose GetPose(float distance) const;
    ClosestOnCurve FindClosestDistance(Vec3 point) const;

private:
    float ParameterAt(float distance) const;

    Bezier bezier;
    float length = MinLength;
    std::vector<float> lutD;  ///< metres from the start, at evenly spaced parameters
    std::vector<Vec3> lutP;   ///< the point at each of them
    Bounds worldBounds;
};

}  // namespace Railway
