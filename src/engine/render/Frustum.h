#pragma once

#include <array>

#include "engine/base/Math.h"

namespace Engine {

/// The space that a camera sees, as six planes that face inward.
class Frustum {
public:
    enum class Overlap { Outside, Partly, Inside };

    Frustum() = default;
    /// `viewProjection` takes points relative to `eye`.
    Frustum(const Mat4& viewProjection, Vec3 eye);

    /// May be true for a box that only comes near a corner.
    bool Intersects(const Bounds& box) const { return !box.IsEmpty() && Classify(box) != Overlap::Outside; }

    /// The box must not be empty.
    Overlap Classify(const Bounds& box) const {
        const Vec3 center = (box.min + box.max) * 0.5f - origin;
        const Vec3 extents = (box.max - box.min) * 0.5f;
        Overlap overlap = Overlap::Inside;
        for (const Plane& plane : planes) {
            const float height = Dot(plane.normal, center) + plane.offset;
            const float reach = Dot(plane.absoluteNormal, extents);
            if (height < -reach) return Overlap::Outside;
            if (height < reach) overlap = Overlap::Partly;
        }
        return overlap;
    }

private:
    struct Plane {
        Vec3 normal;
        Vec3 absoluteNormal;
        float offset = 0;
    };

    std::array<Plane, 6> planes;
    Vec3 origin;
};

}  // namespace Engine
