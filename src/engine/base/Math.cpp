/*
 * Computes the engine's scalar, vector, rotation and box arithmetic without shared state: what
 * `Damped` remembers between steps lives in the caller's `velocity`. The templates at the top
 * serve the overloads for different vector types. Functions that need a direction pass it through
 * `Normalized` and compare the result with zero to pick a fallback, so a vector too short to have
 * a direction yields no NaN there. Angle functions go through `DeltaAngle`, which takes the
 * shorter way round.
 */
#include "engine/base/Math.h"

#include <algorithm>

namespace Engine {
namespace {

template <class V> V Unit(V v) {
    const float length = Length(v);
    return length > TinyLength ? v / length : V();
}

template <class V> V Shortened(V v, float maxLength) {
    const float length = Length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

// The zero test matters for a negative step, which moves away from the target: equal points would
// otherwise divide by zero.
template <class V> V Stepped(V from, V to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

/// The exact solution of a critically damped spring over one step, which is stable at any frame rate.
template <class V> V Damped(V from, V to, V& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return from;
    // The floor on `smoothTime` keeps a zero from dividing. From 0 to 10 at rest, with a time of 1
    // and a step of 0.5, stiffness is 2, decay 0.368 and `remaining` -7.36, so the result is 2.64
    // and the velocity 7.36.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const V offset = from - to;
    const V drift = (velocity + offset * stiffness) * deltaTime;
    const V remaining = (offset + drift) * decay;
    // A remainder pointing against the old offset has passed the target, so the result snaps to it
    // and the velocity is dropped.
    const bool overshot = glm::dot(remaining, offset) < 0;
    velocity = overshot ? V() : (velocity - drift * stiffness) * decay;
    return overshot ? to : to + remaining;
}

// A nearly vertical input is crossed with forward instead, because its cross product with up would
// almost vanish.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(Cross(std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Forward, unit));
}

}  // namespace

// Flooring wraps negatives too: -30 with length 360 gives 330. The clamp catches rounding at the
// ends; `length` must not be 0.
float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

// The tolerance is relative, so two zeros pass only through the exact comparison.
bool Approximately(float a, float b) {
    return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

// From 350 to 10 the difference -340 wraps to 20; the other way, 340 becomes -20. A half turn
// stays +180.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

// Returns `to` unchanged once in reach, but otherwise counts on from `from` without wrapping: 350
// towards 10 gives 355 for a step of 5 and 10 for a step of 30.
float MoveTowardsAngle(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    return std::abs(turn) <= maxStep ? to : from + Sign(turn) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damped(from, to, velocity, smoothTime, deltaTime);
}

// The target is moved to the turn nearest `from`, so 350 chases 370 rather than 10, and the result
// may leave 0..360.
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damped(from, from + DeltaAngle(from, to), velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 v) {
    return Unit(v);
}
Vec3 Normalized(Vec3 v) {
    return Unit(v);
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return Shortened(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return Shortened(v, maxLength);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Stepped(from, to, maxStep);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Stepped(from, to, maxStep);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damped(from, to, velocity, smoothTime, deltaTime);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

// Sine and cosine both carry the product of the lengths, which cancels in `atan2`, so the inputs
// need not be unit vectors.
float Angle(Vec3 a, Vec3 b) {
    const float sine = Length(Cross(a, b)), cosine = Dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (Length(a) <= TinyLength || Length(b) <= TinyLength) return Lerp(a, b, t);
    return Slerp(Quat(), FromToRotation(a, b), t) * Normalized(a) * Lerp(Length(a), Length(b), t);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DegToRad, unit);
}

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(yaw * DegToRad, Axis::Up) * glm::angleAxis(pitch * DegToRad, Axis::Right) *
           glm::angleAxis(roll * DegToRad, Axis::Forward);
}

// The matrix columns are the turned axes, and pitch and yaw are read from where forward points.
// `level` is the cosine of the pitch; near 0 it leaves forward no usable heading, so yaw then
// comes from the right axis.
Vec3 EulerAngles(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Flat(forward));
    const float pitch = std::atan2(-forward.y, level) * RadToDeg;
    // Looking straight up or down, yaw and roll are one turn: it is reported as yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-right.z, right.x) * RadToDeg : Yaw(forward);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y) * RadToDeg;
    // Rounding noise just below zero becomes 0 instead of almost 360, while -90 becomes 270.
    const auto wrapped = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.f); };
    return {wrapped(pitch), wrapped(yaw), wrapped(roll)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(Cross(up, z));
    // `up` is parallel to `forward` or has no direction, so any sideways axis will do.
    if (x == Vec3()) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    if (a == Vec3() || b == Vec3()) return {};
    const float cosine = Dot(a, b);
    // Nearly opposite directions leave both 1 + cosine and the cross product close to zero, with
    // no axis to normalize.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing halves the angle: at 90 degrees the parts 1 and 1 become cos 45 and sin 45.
    return glm::normalize(Quat(1 + cosine, Cross(a, b)));
}

// A quaternion and its negative are the same rotation; the absolute `w` treats them alike and
// keeps the result within 0..180.
float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& m) const {
    if (IsEmpty()) return {};
    // Absolute matrix entries add up how far each box axis reaches along each world axis: a 2×2×2
    // box turned 45 degrees about y becomes 2.83 wide and deep.
    const Mat3 reach(glm::abs(Vec3(m[0])), glm::abs(Vec3(m[1])), glm::abs(Vec3(m[2])));
    return Around(TransformPoint(m, Center()), reach * Size());
}

// Shared edges do not count as overlap, unlike in `Bounds::Intersects`.
bool Rect::Overlaps(const Rect& other) const {
    return other.x + other.width > x && other.x < x + width && other.y + other.height > y && other.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer `max` stops the size from going negative: spans 0..2 and 5..7 give 5..5, a width
    // of 0.
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

}  // namespace Engine
