#pragma once

#include "game/Prelude.h"

namespace Railway::Content {

/// Where something stands and which way it faces; also the frame in which its parts are laid out.
struct Place {
    Vec3 position;
    float yaw = 0;  ///< degrees; 0 faces north, 90 east

    static Place Facing(Vec3 position, Vec3 direction) { return {position, Yaw(direction)}; }

    Vec3 Forward() const { return {std::sin(yaw * DegToRad), 0, std::cos(yaw * DegToRad)}; }
    Vec3 Right() const { return Cross(Axis::Up, Forward()); }
    Quat Rotation() const { return AngleAxis(yaw, Axis::Up); }
    Mat4 Matrix() const { return Compose(position, Rotation()); }

    /// The point of the world that lies x to the right, y up and z ahead.
    Vec3 At(float x, float y, float z) const { return position + Right() * x + Axis::Up * y + Forward() * z; }
    /// The place there, turned further by `turn`.
    Place Moved(float x, float y, float z, float turn = 0) const { return {At(x, y, z), yaw + turn}; }
    /// How far to the right and ahead a point of the map lies.
    Vec2 Local(Vec2 point) const {
        const Vec2 offset = point - OnMap(position), forward = OnMap(Forward());
        return {offset.x * forward.y - offset.y * forward.x, Dot(offset, forward)};
    }
};

/// A rectangle on the map.
struct Area {
    Place center;
    Vec2 size;  ///< across and along its facing

    /// Between two corners, given as (x, z) of a frame.
    static Area Between(const Place& frame, Vec2 low, Vec2 high) {
        const Vec2 middle = (low + high) / 2.f;
        return {frame.Moved(middle.x, 0, middle.y), high - low};
    }

    /// 0 inside.
    float Distance(Vec2 point) const { return Length(glm::max(glm::abs(center.Local(point)) - size / 2.f, 0.f)); }
    bool Contains(Vec2 point) const { return Distance(point) == 0; }
    Area Grown(float margin) const { return {center, size + 2 * margin}; }
    /// The upright rectangle that holds it.
    Rect Extent() const {
        const Vec2 reach =
            (glm::abs(OnMap(center.Right())) * size.x + glm::abs(OnMap(center.Forward())) * size.y) / 2.f;
        return Rect::Between(OnMap(center.position) - reach, OnMap(center.position) + reach);
    }
};

}  // namespace Railway::Content
