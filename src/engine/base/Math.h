#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

/// The world is left-handed: x right, y up, z forward, so that up × forward = right. Angles are in degrees.
/// A yaw of 90 turns +z to +x, a positive pitch looks down, and Euler angles apply in the order z, x, y.
///
/// Vectors start as zero, rotations and matrices as the identity. `rotation * vector` turns a vector.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3d = glm::dvec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Tau = 2 * Pi;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};
inline constexpr Vec3 Left{-1, 0, 0}, Down{0, -1, 0}, Back{0, 0, -1};
}  // namespace Axis

// Numbers

/// The type of the value decides. Unlike `std::clamp`, crossed bounds are allowed: the lower is tested first.
template <class T> constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
constexpr float Square(float value) {
    return value * value;
}
/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}
/// `t` is clamped to 0..1 in every `Lerp`.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Where the value lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// Eases from `a` to `b` as `t` goes from 0 to 1.
constexpr float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
/// Wraps into 0..length.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back.
float PingPong(float value, float length);
/// Equal but for rounding error.
bool Approximately(float a, float b);
/// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);
/// Critically damped approach that takes about `smoothTime`; `velocity` is its memory between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// Halves go to the even neighbour.
template <std::floating_point T> T Round(T value) {
    return std::nearbyint(value);
}
/// Defined for every input: NaN gives 0, and whatever is out of range the nearest limit.
template <class Int = int> constexpr Int TruncateToInt(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return value == value ? static_cast<Int>(value) : 0;
}
template <class Int = int> Int RoundToInt(double value) {
    return TruncateToInt<Int>(Round(value));
}
template <class Int = int> Int FloorToInt(double value) {
    return TruncateToInt<Int>(std::floor(value));
}
template <class Int = int> Int CeilToInt(double value) {
    return TruncateToInt<Int>(std::ceil(value));
}

// Vectors

inline constexpr float TinyLength = 1e-5f;  ///< a vector this short has no direction

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float LengthSquared(Vec2 v) {
    return Dot(v, v);
}
inline float LengthSquared(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
/// Zero for a vector that has no direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
/// The vector with its height set to 0.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
/// A point as seen on a map: (x, z).
inline Vec2 OnMap(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 AtHeight(Vec2 onMap, float y) {
    return {onMap.x, y, onMap.y};
}
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// 0..180; 0 when either has no direction.
float Angle(Vec3 a, Vec3 b);
/// About `Axis::Up` it is positive when `to` lies to the right of `from`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Turns the direction evenly and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
/// The heading of a direction: 0 along +z, 90 along +x.
inline float Yaw(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RadToDeg;
}

// Rotations

Quat AngleAxis(float degrees, Vec3 axis);
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each in 0..360.
Vec3 EulerAngles(Quat rotation);
/// Turns +z to `forward` and +y as near to `up` as it can; the identity when `forward` has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
float Angle(Quat a, Quat b);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Matrices

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& m, Vec3 point) {
    return m * Vec4(point, 1);
}
inline Vec3 TransformVector(const Mat4& m, Vec3 vector) {
    return m * Vec4(vector, 0);
}

// Shapes

/// An axis-aligned box. It starts empty, so that the first point that it takes in defines it.
struct Bounds {
    Vec3 min{Infinity}, max{-Infinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    void Include(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
    void Include(const Bounds& other) { min = glm::min(min, other.min), max = glm::max(max, other.max); }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, min), max); }
    float DistanceSquared(Vec3 point) const { return LengthSquared(ClosestPoint(point) - point); }
    /// The box that holds this one after the transformation.
    Bounds Transformed(const Mat4& m) const;
};

/// A rectangle by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const;
    /// Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
