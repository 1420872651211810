#include "engine/render/pipeline/Clouds.h"

#include <algorithm>
#include <array>

#include "engine/base/Random.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

using Face = std::array<Vec3, 3>;

struct Puff {
    Vec3 center;
    float radius = 0;
};

/// A ring of clouds round the sky. The low ones are the far ones, so they are smaller and more.
struct Belt {
    int count;
    float lowest, highest;  ///< degrees above the horizon
    float size;
};
constexpr Belt Belts[] = {{15, 4.5f, 9, 0.026f}, {10, 11, 19, 0.04f}, {6, 24, 42, 0.055f}};
constexpr float Squash = 0.9f;
constexpr float Underside = -0.3f;  ///< of a puff's radius; what lies lower is pressed flat

/// An octahedron whose faces are each cut in four and pushed out to the unit sphere.
std::vector<Face> Ball() {
    std::vector<Face> faces;
    for (int octant = 0; octant < 8; ++octant) {
        const Vec3 a(octant & 1 ? -1 : 1, 0, 0), b(0, octant & 2 ? -1 : 1, 0), c(0, 0, octant & 4 ? -1 : 1);
        const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
        faces.insert(faces.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return faces;
}

/// A row of puffs along x, largest in the middle, on a common floor.
std::vector<Puff> Puffs(RandomGenerator& random) {
    std::vector<Puff> puffs;
    const int count = random.Range(3, 7);
    for (int i = 0; i < count; ++i) {
        const float along = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        const float radius = random.Range(0.95f, 1.35f) * (1 - 1.1f * std::abs(along) / static_cast<float>(count));
        puffs.push_back({{along * 0.95f, 0.2f * radius, random.Range(-0.5f, 0.5f)}, radius});
    }
    return puffs;
}

void AddPuff(MeshData& mesh, const Puff& puff, const Mat4& toSky, RandomGenerator& random) {
    static const std::vector<Face> ball = Ball();
    const Quat tumble = random.Rotation();
    const Vec3 center = TransformPoint(toSky, puff.center);
    for (Face face : ball) {
        for (Vec3& corner : face) {
            corner = puff.center + tumble * corner * Vec3(1, Squash, 1) * puff.radius;
            corner = TransformPoint(toSky, {corner.x, std::max(corner.y, Underside), corner.z});
        }
        Vec3 normal = Normalized(Cross(face[1] - face[0], face[2] - face[0]) * 1e4f);
        if (Dot(normal, face[0] - center) < 0) normal = -normal;
        if (Dot(normal, face[0]) >= 0) continue;
        for (Vec3 corner : face) {
            mesh.SubMesh().push_back(static_cast<std::uint32_t>(mesh.positions.size()));
            mesh.positions.push_back(corner);
            mesh.normals.push_back(normal);
        }
    }
}

MeshData Build() {
    RandomGenerator random(11);
    MeshData mesh;
    for (const Belt& belt : Belts) {
        for (int i = 0; i < belt.count; ++i) {
            const float heading =
                360 * (static_cast<float>(i) + random.Range(0.f, 0.7f)) / static_cast<float>(belt.count);
            const float elevation = random.Range(belt.lowest, belt.highest);
            const float size = belt.size * random.Range(0.7f, 1.25f);
            const Mat4 toSky =
                Compose(Euler(-elevation, heading, 0) * Axis::Forward, Euler(0, heading, 0), Vec3(1.1f, 1, 1) * size);
            std::vector<Puff> puffs = Puffs(random);
            std::ranges::stable_sort(puffs, std::greater(), [](const Puff& puff) { return puff.center.z; });
            for (const Puff& puff : puffs) AddPuff(mesh, puff, toSky, random);
        }
    }
    return mesh;
}

}  // namespace

const Mesh& Clouds() {
    static const auto mesh = Mesh::Create("Clouds", Build());
    return *mesh;
}

}  // namespace Engine
