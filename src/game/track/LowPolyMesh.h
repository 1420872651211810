#pragma once

#include "engine/render/MeshData.h"
#include "game/Prelude.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace Engine {
class Mesh;
}

namespace Railway {

/// Builds flat-shaded meshes out of solids in plain colours, all of which one shared material draws.
///
/// No vertex is shared between faces, and a face's normal decides which side is its front, so corners may be given
/// either way round. A builder shares nothing with other builders: each thread may have its own.
class LowPolyMesh {
public:
    /// How the vertices carry their colour.
    enum class Paint {
        /// As a slot of `LowPolyPalette`, which has 256 for the whole game: for the small things that it makes as it
        /// runs. Alpha is ignored.
        Palette,
        /// As it is, alpha included, with no limit on the number of colours: for the scenery and vehicle models, which
        /// bring materials of their own. The palette's material does not draw it.
        Vertices,
    };

    Mat4 xf;  ///< applied to everything that is added, for instance to pose a limb

    explicit LowPolyMesh(Paint paint = Paint::Palette) : paint(paint) {}

    /// Empties the builder and resets `xf`.
    void Clear();

    /// `size` is the full size; the box turns about its centre.
    void Box(Vec3 center, Vec3 size, Color color, Quat rotation = {}, bool bottom = true);
    /// From the centre of one end to the centre of the other.
    void Cylinder(Vec3 a, Vec3 b, float radius, Color color, int sides = 8, bool caps = true);
    /// A cylinder with a radius of its own at each end; a radius of 0 makes a cone.
    void Taper(Vec3 a, Vec3 b, float radiusA, float radiusB, Color color, int sides = 8, bool caps = true);
    /// A six-sided double pyramid.
    void Blob(Vec3 center, Vec3 radii, Color color);
    /// A flat convex polygon, seen from the side that `normal` points to.
    void Face(std::initializer_list<Vec3> corners, Vec3 normal, Color color);

    /// What was added so far, to combine with other triangles.
    const MeshData& Data() const { return data; }
    int VertexCount() const { return data.VertexCount(); }
    int TriangleCount() const { return data.TriangleCount(); }

    /// A new mesh of what was added; the builder keeps its contents. `LowPolyPalette::Spawn` shows one of palette
    /// paint.
    std::shared_ptr<Mesh> ToMesh(std::string name) const;

private:
    struct Ink {
        Vec2 uv;
        Color32 color;
    };

    Ink InkFor(Color color) const;
    void AddFace(std::initializer_list<Vec3> corners, Vec3 normal, Ink ink);

    Paint paint;
    MeshData data;
};

}  // namespace Railway
