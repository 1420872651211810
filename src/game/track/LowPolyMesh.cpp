/*
 * Breaks each solid into flat faces that all end in `AddFace`, which poses the corners with `xf`,
 * gives them one normal and one colour, and appends them to `data`. Callers choose a face's normal
 * and need not mind the order of its corners, as `AddFace` settles the winding. `InkFor` turns the
 * colour into what the builder's paint stores: a palette coordinate or a vertex colour.
 */
#include "game/track/LowPolyMesh.h"

#include "engine/render/Mesh.h"
#include "game/track/LowPolyPalette.h"

#include <algorithm>

namespace Railway {

namespace {

constexpr int BlobSides = 6;

/// The point of the unit circle at which a polygon's corner lies.
Vec2 OnCircle(int corner, int sides) {
    // Corner `sides` comes back to corner 0, so the last face closes the ring: of six, corner 1
    // lies at 60° and corner 6 at 360°.
    const float angle = static_cast<float>(corner) * Tau / static_cast<float>(sides);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void LowPolyMesh::Clear() {
    data.positions.clear();
    data.normals.clear();
    data.uvs.clear();
    data.colors.clear();
    data.SubMesh().clear();
    xf = Mat4(1);
}

void LowPolyMesh::Box(Vec3 center, Vec3 size, Color color, Quat rotation, bool bottom) {
    const Ink ink = InkFor(color);
    const Vec3 right = rotation * Axis::Right, up = rotation * Axis::Up, forward = rotation * Axis::Forward;
    const Vec3 x = right * (size.x / 2), y = up * (size.y / 2), z = forward * (size.z / 2);
    const Vec3 c = center;
    AddFace({c + x - y - z, c + x + y - z, c + x + y + z, c + x - y + z}, right, ink);
    AddFace({c - x - y - z, c - x - y + z, c - x + y + z, c - x + y - z}, -right, ink);
    AddFace({c - x + y - z, c - x + y + z, c + x + y + z, c + x + y - z}, up, ink);
    // Left out, it saves four vertices and two triangles. It is the box's own underside, which
    // `rotation` may have turned elsewhere.
    if (bottom) AddFace({c - x - y - z, c + x - y - z, c + x - y + z, c - x - y + z}, -up, ink);
    AddFace({c - x - y + z, c + x - y + z, c + x + y + z, c - x + y + z}, forward, ink);
    AddFace({c - x - y - z, c - x + y - z, c + x + y - z, c + x - y - z}, -forward, ink);
}

void LowPolyMesh::Cylinder(Vec3 a, Vec3 b, float radius, Color color, int sides, bool caps) {
    Taper(a, b, radius, radius, color, sides, caps);
}

void LowPolyMesh::Taper(Vec3 a, Vec3 b, float radiusA, float radiusB, Color color, int sides, bool caps) {
    const Ink ink = InkFor(color);
    // Ends less than 0.1 mm apart give no direction to build along, so nothing is added.
    if (LengthSquared(b - a) < 1e-8f) return;
    const Vec3 along = Normalized(b - a);
    // Crossing with an axis nearly parallel to `along` would give almost zero, so a steep solid
    // uses forward instead of up.
    const Vec3 s = Normalized(Cross(along, std::abs(along.y) > 0.9f ? Axis::Forward : Axis::Up));
    const Vec3 w = Cross(along, s);
    const auto spoke = [&](int corner) {
        const Vec2 point = OnCircle(corner, sides);
        return s * point.x + w * point.y;
    };

    for (int i = 0; i < sides; ++i) {
        const Vec3 from = spoke(i), to = spoke(i + 1), middle = (from + to) / 2.0f;
        const Vec3 a0 = a + radiusA * from, a1 = a + radiusA * to, b0 = b + radiusB * from, b1 = b + radiusB * to;
        // The slope tilts the normal towards the thinner end. With radii 1 and 0, length 1 and
        // four sides, `middle` is 0.707 long, so the normal is outward + 0.707 along, square to
        // the slanting face.
        const Vec3 normal = Normalized(middle) + along * ((radiusA - radiusB) * Length(middle) / Distance(a, b));
        // A cone's tip is one corner; a cylinder keeps its four, whatever its radius.
        const bool cone = radiusA != radiusB;
        if (cone && radiusB == 0)
            AddFace({a0, a1, b}, normal, ink);
        else if (cone && radiusA == 0)
            AddFace({a, b1, b0}, normal, ink);
        else
            AddFace({a0, a1, b1, b0}, normal, ink);
        if (caps && !(cone && radiusA == 0)) AddFace({a, a1, a0}, -along, ink);
        if (caps && !(cone && radiusB == 0)) AddFace({b, b0, b1}, along, ink);
    }
}

void LowPolyMesh::Blob(Vec3 center, Vec3 radii, Color color) {
    const Ink ink = InkFor(color);
    const Vec3 rise = Axis::Up * radii.y;
    for (int i = 0; i < BlobSides; ++i) {
        const Vec3 from = AtHeight(OnCircle(i, BlobSides), 0) * radii;
        const Vec3 to = AtHeight(OnCircle(i + 1, BlobSides), 0) * radii;
        const Vec3 outward = Normalized((from + to) / 2.0f);
        // The normals lean 45° up or down whatever the radii are.
        AddFace({center + rise, center + from, center + to}, outward + Axis::Up, ink);
        AddFace({center - rise, center + to, center + from}, outward - Axis::Up, ink);
    }
}

void LowPolyMesh::Face(std::initializer_list<Vec3> corners, Vec3 normal, Color color) {
    // `AddFace` reads the first three corners without checking that they exist.
    if (corners.size() >= 3) AddFace(corners, normal, InkFor(color));
}

LowPolyMesh::Ink LowPolyMesh::InkFor(Color color) const {
    return paint == Paint::Palette ? Ink{LowPolyPalette::UV(color), Color::White} : Ink{Vec2(), color};
}

void LowPolyMesh::AddFace(std::initializer_list<Vec3> corners, Vec3 normal, Ink ink) {
    std::vector<Vec3>& positions = data.positions;
    const auto first = static_cast<std::uint32_t>(positions.size());
    for (const Vec3& corner : corners) positions.push_back(TransformPoint(xf, corner));
    const auto end = static_cast<std::uint32_t>(positions.size());
    normal = Normalized(TransformVector(xf, normal));
    // `resize` fills just the new entries, one for each corner added above.
    data.normals.resize(end, normal);
    if (paint == Paint::Palette)
        data.uvs.resize(end, ink.uv);
    else
        data.colors.resize(end, ink.color);

    // The first three corners must not lie in one line, or the winding cannot be told. Testing
    // after `xf` also covers a pose that mirrors.
    const Vec3 winding = Cross(positions[first + 1] - positions[first], positions[first + 2] - positions[first]);
    if (Dot(winding, normal) < 0) std::reverse(positions.begin() + first + 1, positions.end());
    MeshData::Indices& indices = data.SubMesh();
    // A fan around the first corner, hence the need for convex faces: corners 0 to 3 give 0 1 2
    // and 0 2 3.
    for (std::uint32_t i = first + 1; i + 1 < end; ++i) indices.insert(indices.end(), {first, i, i + 1});
}

std::shared_ptr<Mesh> LowPolyMesh::ToMesh(std::string name) const {
    return Mesh::Create(std::move(name), data);
}

}  // namespace Railway
