#pragma once

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/base/Math.h"

namespace Engine {

// Bullet has no handedness of its own, so values cross over unchanged.

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

inline Quat FromBullet(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

/// Bullet multiplies the frictions of two surfaces; handing it the roots makes that their geometric mean.
inline btScalar FrictionFactor(float friction) {
    return btSqrt(std::max(friction, 0.0f));
}

}  // namespace Engine
