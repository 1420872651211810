/*
 * Builds the stock meshes in code and hands them out shared. Flat shapes are put together from
 * unit squares, round ones by turning an outline about the y axis. `Create` puts a shared mesh on
 * a new object, so further objects cost no further geometry.
 */
#include "engine/render/Primitives.h"

#include <array>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr int Sides = 12;
constexpr int RingsPerHalf = 4;
constexpr float Radius = 0.5f;

/// A point of an outline that is turned about the y axis: (distance from the axis, height), and likewise its normal.
struct OutlinePoint {
    Vec2 place;
    Vec2 normal;
};
using Outline = std::vector<OutlinePoint>;

void AddSquare(MeshData& mesh, Vec3 center, Vec3 normal, Vec3 up) {
    // The order of the factors matters: it puts `right` on the viewer's right when the square is
    // seen from its front, so the corners below run clockwise.
    const Vec3 right = Cross(normal, up);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.positions.push_back(center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.SubMesh().push_back(first + corner);
}

MeshData Quad() {
    MeshData mesh;
    AddSquare(mesh, {}, Axis::Back, Axis::Up);
    return mesh;
}

MeshData Cube() {
    MeshData mesh;
    for (Vec3 side : {Axis::Right, Axis::Left, Axis::Forward, Axis::Back}) AddSquare(mesh, side * 0.5f, side, Axis::Up);
    for (Vec3 end : {Axis::Up, Axis::Down}) AddSquare(mesh, end * 0.5f, end, Axis::Forward);
    return mesh;
}

/// The outline runs from the bottom up. Two points in one place make a crease.
MeshData Turned(const Outline& outline) {
    MeshData mesh;
    const float bottom = outline.front().place.y;
    const float top = outline.back().place.y;
    for (const OutlinePoint& point : outline) {
        // Each ring has 13 points for 12 sides: the first and last share a place, but need u = 0
        // and u = 1 for the texture to close.
        for (int side = 0; side <= Sides; ++side) {
            const float turn = static_cast<float>(side) / Sides;
            const Vec3 outward(std::cos(Tau * turn), 0, std::sin(Tau * turn));
            mesh.positions.push_back(outward * point.place.x + Axis::Up * point.place.y);
            mesh.normals.push_back(outward * point.normal.x + Axis::Up * point.normal.y);
            mesh.uvs.emplace_back(turn, InverseLerp(bottom, top, point.place.y));
        }
    }
    MeshData::Indices& indices = mesh.SubMesh();
    for (std::uint32_t ring = 0; ring + 1 < outline.size(); ++ring) {
        // Two rings in one place have no surface between them. This covers creases, and also the
        // sphere's equator, where its two halves meet.
        if (outline[ring].place == outline[ring + 1].place) continue;
        for (std::uint32_t side = 0; side < Sides; ++side) {
            // Rings lie 13 vertices apart: ring 2, side 3 has its low corner at 2 × 13 + 3 = 29
            // and its high one at 42.
            const std::uint32_t low = ring * (Sides + 1) + side;
            const std::uint32_t high = low + Sides + 1;
            // A ring on the axis shrinks to a point, so the triangle with two corners on it would
            // have no area and is left out.
            if (outline[ring + 1].place.x > TinyLength) indices.insert(indices.end(), {low, high, high + 1});
            if (outline[ring].place.x > TinyLength) indices.insert(indices.end(), {low, high + 1, low + 1});
        }
    }
    return mesh;
}

/// Two half spheres with their centres so far above and below the origin.
MeshData Rounded(float halfLength) {
    Outline outline;
    for (float half : {-1.f, 1.f}) {
        for (int ring = 0; ring <= RingsPerHalf; ++ring) {
            // The lower half runs from -90 to 0 degrees and the upper from 0 to 90, in steps of
            // 22.5. With a `halfLength` above zero, the two equators lie apart and the strip
            // between them becomes the straight wall.
            const float latitude = Pi / 2 * (static_cast<float>(ring) / RingsPerHalf + std::min(half, 0.f));
            const Vec2 normal(std::cos(latitude), std::sin(latitude));
            outline.push_back({normal * Radius + Vec2(0, half * halfLength), normal});
        }
    }
    return Turned(outline);
}

MeshData Cylinder() {
    // Six points give three surfaces, the bottom, the wall and the top; the repeated rims carry
    // one normal for the cap and one for the wall.
    return Turned({{{0, -1}, {0, -1}},
                   {{Radius, -1}, {0, -1}},
                   {{Radius, -1}, {1, 0}},
                   {{Radius, 1}, {1, 0}},
                   {{Radius, 1}, {0, 1}},
                   {{0, 1}, {0, 1}}});
}

}  // namespace

const std::shared_ptr<Mesh>& Primitives::Get(Primitive shape) {
    // The order must match `Primitive`, whose value is the index. The first call builds all five,
    // and the language lets only one thread do so while others wait.
    static const std::array meshes{Mesh::Create("Cube", Cube()), Mesh::Create("Sphere", Rounded(0)),
                                   Mesh::Create("Cylinder", Cylinder()), Mesh::Create("Capsule", Rounded(0.5f)),
                                   Mesh::Create("Quad", Quad())};
    return meshes.at(static_cast<std::size_t>(shape));
}

MeshRenderer& Primitives::Create(Primitive shape, std::string name, Object* parent,
                                 std::shared_ptr<Material> material) {
    // Objects made without a material all share this one, so a change to it shows on all of them.
    static const auto plain = Material::Lit({0.8f, 0.8f, 0.8f}, "Default");
    return Object::Create(std::move(name), parent).Add<MeshRenderer>(Get(shape), material ? material : plain);
}

}  // namespace Engine
