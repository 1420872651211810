#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace Engine {

class Mesh;
struct Solid;

/// How a wreck slides and bounces on a surface.
struct PhysicsMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;  ///< 0..1
};

/// A shape that casts can meet and that dynamic bodies strike. An object may carry several; each takes its object's
/// pose, scale and layer. One that stands still costs nothing per frame, and builds its exact shape only when
/// something first comes near.
class Collider : public Component {
public:
    static constexpr bool Cloneable = true;

    bool isTrigger = false;  ///< met only by casts that ask for triggers; never struck
    PhysicsMaterial material;

    Vec3 Center() const { return center; }  ///< in the object's own space
    void SetCenter(Vec3 value);

    Bounds WorldBounds() const;
    virtual bool IsTerrain() const { return false; }

protected:
    explicit Collider(Vec3 center = {}) : center(center) {}
    void ShapeChanged();

private:
    friend struct Solid;

    /// Both describe the shape round its centre, with the object's scale (`scaling`) applied but not its rotation.
    /// Empty bounds mean that there is no shape.
    virtual Bounds ShapeBounds(const Mat3& scaling) const = 0;
    virtual std::shared_ptr<btCollisionShape> MakeShape(const Mat3& scaling) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 center;
    Transient<std::shared_ptr<Solid>> solid;  ///< while running
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 center = {}, Vec3 size = Vec3(1)) : Collider(center), size(size) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    Bounds ShapeBounds(const Mat3& scaling) const override;
    std::shared_ptr<btCollisionShape> MakeShape(const Mat3& scaling) const override;

    Vec3 size;
};

/// Stays round under an uneven scale, of which it takes the largest.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(Vec3 center = {}, float radius = 0.5f) : Collider(center), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    Bounds ShapeBounds(const Mat3& scaling) const override;
    std::shared_ptr<btCollisionShape> MakeShape(const Mat3& scaling) const override;

    float radius;
};

/// Stands along the object's y axis; the height includes both caps.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(Vec3 center = {}, float radius = 0.5f, float height = 2)
        : Collider(center), radius(radius), height(height) {}

private:
    Bounds ShapeBounds(const Mat3& scaling) const override;
    std::shared_ptr<btCollisionShape> MakeShape(const Mat3& scaling) const override;

    float radius, height;
};

/// The triangles of a mesh, for things that are not moved by physics: a dynamic body leaves it out of its shape.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(const Mesh& mesh) { SetMesh(&mesh); }

    /// Copies the triangles as they are now, so the mesh may be changed, uploaded or dropped afterwards.
    void SetMesh(const Mesh* mesh);
    bool HasMesh() const { return triangles != nullptr; }

private:
    struct Triangles;

    Bounds ShapeBounds(const Mat3& scaling) const override;
    std::shared_ptr<btCollisionShape> MakeShape(const Mat3& scaling) const override;

    std::shared_ptr<const Triangles> triangles;  ///< shared with clones
};

/// The ground of the `Terrain` on the same object, less its holes. Add it once the terrain has its heights.
class TerrainCollider final : public Collider {
public:
    bool IsTerrain() const override { return true; }

private:
    Bounds ShapeBounds(const Mat3& scaling) const override;
    std::shared_ptr<btCollisionShape> MakeShape(const Mat3& scaling) const override;
};

}  // namespace Engine
