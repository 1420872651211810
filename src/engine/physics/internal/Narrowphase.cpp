/*
 * Answers two questions about one placed shape: where a moving sphere or ray first touches it, and
 * where a standing convex shape reaches deepest into it. A ray against a box is solved directly.
 * Other casts go to Bullet, in several pieces if the target is concave, and a sphere is first
 * tested for overlap where it starts. Bullet's tests run in a frame centred on the query, so
 * points are moved back to the world before they are returned. No state is kept between calls.
 */
#include "engine/physics/internal/Narrowphase.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace Engine::Narrowphase {

namespace {

/// Metres over the ground. A concave shape offers every triangle in the box round a sweep, so a long slanting one is
/// cut into pieces that stop at the first touch.
constexpr btScalar LongestPiece = 24;

btTransform At(const btVector3& position) {
    return btTransform(btMatrix3x3::getIdentity(), position);
}

/// The target's pose seen from `origin`. Kilometres from the world's origin floats are too coarse for Bullet's
/// iterations, so every test is done round the query.
btTransform PoseFrom(const btVector3& origin, const btCollisionObject& target) {
    // Only the origin is shifted and the basis stays, so normals found in this frame are already
    // the world's, while points still need `origin` added.
    return btTransform(target.getWorldTransform().getBasis(), target.getWorldTransform().getOrigin() - origin);
}

/// Finds the deepest overlap of one convex shape, standing at the origin, with the shapes it is offered.
struct OverlapFinder final : btTriangleCallback {
    // Held by reference, so the shape must outlive the finder.
    const btConvexShape& shape;
    btTransform targetPose;
    std::optional<Contact> deepest;

    OverlapFinder(const btConvexShape& shape, const btTransform& targetPose) : shape(shape), targetPose(targetPose) {}

    void Test(const btConvexShape& other, const btTransform& pose) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA.setIdentity();
        input.m_transformB = pose;
        btPointCollector closest;
        btGjkPairDetector(&shape, &other, &simplex, &penetration).getClosestPoints(input, closest, nullptr);

        const btScalar depth = -closest.m_distance;
        // A gap has a positive distance and so a negative depth, which fails against 0, as does a
        // bare touch. After an overlap of 0.02 one of 0.05 replaces it, but one of 0.01 does not.
        if (closest.m_hasResult && depth > (deepest ? deepest->distance : 0))
            deepest = Contact{closest.m_pointInWorld, closest.m_normalOnBInWorld, depth};
    }

    void processTriangle(btVector3* corners, int, int) override {
        // The corners arrive in the target's own space. They are posed here, which is why `Test`
        // then gets the identity.
        btTriangleShape triangle(targetPose(corners[0]), targetPose(corners[1]), targetPose(corners[2]));
        // Bullet's default margin would thicken the triangle and report overlaps before its
        // surface is reached.
        triangle.setMargin(0);
        Test(triangle, btTransform::getIdentity());
    }
};

std::optional<Contact> CastPiece(const Sweep& sweep, btScalar from, btScalar to, const btCollisionObject& target) {
    const btVector3 origin = sweep.At(from), start(0, 0, 0), end = sweep.direction * (to - from);
    const btTransform pose = PoseFrom(origin, target);
    auto* object = const_cast<btCollisionObject*>(&target);  // only handed back to us in the result
    // Serves both callbacks below, as Bullet gives their result fields the same names.
    const auto contactOf = [&](const auto& result) -> std::optional<Contact> {
        if (!result.hasHit()) return std::nullopt;
        // The fraction counts along this piece only. For a piece from 24 to 48 a fraction of 0.25
        // means 24 + 24 * 0.25 = 30 along the whole sweep.
        return Contact{origin + result.m_hitPointWorld, result.m_hitNormalWorld.normalized(),
                       from + (to - from) * result.m_closestHitFraction};
    };

    if (sweep.radius <= 0) {
        btCollisionWorld::ClosestRayResultCallback result(start, end);
        btCollisionWorld::rayTestSingle(At(start), At(end), object, target.getCollisionShape(), pose, result);
        return contactOf(result);
    }
    const btSphereShape sphere(sweep.radius);
    btCollisionWorld::ClosestConvexResultCallback result(start, end);
    btCollisionWorld::objectQuerySingle(&sphere, At(start), At(end), object, target.getCollisionShape(), pose, result,
                                        0);
    return contactOf(result);
}

/// Solved exactly, because Bullet's iterative ray test sometimes misses a box that is as large as a field.
std::optional<Contact> RayAgainstBox(const Sweep& ray, const btCollisionObject& box) {
    const btTransform& pose = box.getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
    // A vector times a matrix uses the transpose, which for a rotation is the inverse, so this
    // turns the direction into the box's axes.
    const btVector3 origin = pose.invXform(ray.origin), direction = ray.direction * pose.getBasis();

    std::optional<btVector3> normal;  // stays none for a ray that starts inside
    // The stretch of the ray that lies between all the pairs of faces seen so far; each axis can
    // only shorten it.
    btScalar enter = 0, leave = ray.length;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces never crosses them, and dividing would fail. It misses
        // if it runs outside them; otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (btFabs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // A ray that moves up the axis enters by the lower face. With a half size of 2, an origin
        // of -5 and a direction of 1 it enters at 3 and leaves at 7.
        const btScalar nearSide = direction[axis] > 0 ? -1 : 1;
        leave = btMin(leave, (-nearSide * half[axis] - origin[axis]) / direction[axis]);
        // A near face behind the origin gives a negative distance and changes nothing. One exactly
        // at the origin still counts, as a touch at 0.
        if (const btScalar distance = (nearSide * half[axis] - origin[axis]) / direction[axis]; distance >= enter) {
            enter = distance;
            normal = pose.getBasis().getColumn(axis) * nearSide;
        }
    }
    // The stretch is empty if the ray leaves one pair of faces before it enters another, or ends
    // short of the box.
    if (!normal || enter > leave) return std::nullopt;
    return Contact{ray.At(enter), *normal, enter};
}

}  // namespace

std::optional<Contact> Cast(const Sweep& sweep, const btCollisionObject& target) {
    if (sweep.radius <= 0 && target.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return RayAgainstBox(sweep, target);
    // The normal here is the reverse of the motion rather than the surface's, and the point is the
    // sphere's centre.
    if (sweep.radius > 0 && DeepestOverlap(btSphereShape(sweep.radius), sweep.origin, target))
        return Contact{sweep.origin, -sweep.direction, 0};

    int pieces = 1;
    // A sweep of 120 m that covers 60 m over the ground gets 1 + 2 = 3 pieces of 40 m each. A
    // vertical one stays whole.
    if (target.getCollisionShape()->isConcave()) {
        const btScalar overGround = sweep.length * btVector3(sweep.direction.x(), 0, sweep.direction.z()).length();
        pieces += static_cast<int>(overGround / LongestPiece);
    }
    const btScalar step = sweep.length / static_cast<btScalar>(pieces);
    for (int i = 0; i < pieces; ++i) {
        const btScalar from = step * static_cast<btScalar>(i);
        // The pieces run from the start outward, so the first hit is also the nearest.
        if (auto touch = CastPiece(sweep, from, from + step, target)) return touch;
    }
    return std::nullopt;
}

std::optional<Contact> DeepestOverlap(const btConvexShape& shape, const btVector3& position,
                                      const btCollisionObject& target) {
    OverlapFinder finder(shape, PoseFrom(position, target));
    const btCollisionShape& targetShape = *target.getCollisionShape();
    // Whatever is not convex is cast to a concave shape unchecked, so a compound, which is
    // neither, must not be passed in.
    if (targetShape.isConvex()) {
        finder.Test(static_cast<const btConvexShape&>(targetShape), finder.targetPose);
    } else {
        btVector3 min, max;
        // The inverse pose puts the query shape into the target's space, where the box has to pick
        // out triangles.
        shape.getAabb(finder.targetPose.inverse(), min, max);
        static_cast<const btConcaveShape&>(targetShape).processAllTriangles(&finder, min, max);
    }
    if (finder.deepest) finder.deepest->point += position;
    return finder.deepest;
}

}  // namespace Engine::Narrowphase
