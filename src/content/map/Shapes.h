#pragma once

#include "game/track/LowPolyMesh.h"

/// The shapes that buildings and machines are put together from. A `base` is the middle of a shape's underside.
namespace Railway::Content {

/// While it lives, whatever is added to the mesh is moved, turned and scaled. Poses nest.
class Posed {
public:
    Posed(LowPolyMesh& mesh, Vec3 position, Quat rotation, float scale = 1) : mesh(mesh), outer(mesh.xf) {
        mesh.xf = outer * Compose(position, rotation, Vec3(scale));
    }
    Posed(LowPolyMesh& mesh, Vec3 position, float yaw = 0, float scale = 1)
        : Posed(mesh, position, AngleAxis(yaw, Axis::Up), scale) {}
    Posed(const Posed&) = delete;
    ~Posed() { mesh.xf = outer; }

private:
    LowPolyMesh& mesh;
    Mat4 outer;
};

/// The point at a distance from the y axis; a heading of 0 is +z, 90 is +x.
Vec3 Around(float heading, float radius, float y = 0);

/// A box without an underside.
void Block(LowPolyMesh& m, Vec3 base, Vec3 size, Color color);
/// A box from one point to another; `section` is its width and its height.
void Beam(LowPolyMesh& m, Vec3 a, Vec3 b, Vec2 section, Color color);
/// The cheapest bar, for what is too thin to show its shape.
void Rod(LowPolyMesh& m, Vec3 a, Vec3 b, float thickness, Color color);
/// An upright cylinder, closed on top.
void Drum(LowPolyMesh& m, Vec3 base, float radius, float height, Color color, int sides = 10);
/// Turns an outline of (radius, height), listed upward, round the y axis, and closes its top.
void Lathe(LowPolyMesh& m, Vec3 base, std::initializer_list<Vec2> outline, Color color, int sides = 10);
/// A convex outline of (x, y), drawn out along z.
void Prism(LowPolyMesh& m, std::initializer_list<Vec2> outline, float fromZ, float toZ, Color color);
/// Four sides that lean from one rectangle of (x, z) to another, closed on top: a hipped roof, a spire, a hopper.
void Frustum(LowPolyMesh& m, Vec3 base, Vec2 lower, Vec2 upper, float height, Color color);
/// An uneven mound; `size` holds its two radii and, as y, its height.
void Heap(LowPolyMesh& m, Vec3 base, Vec3 size, Color color, int seed = 0);
void Pipe(LowPolyMesh& m, std::initializer_list<Vec3> bends, float radius, Color color);

/// One-sided shapes. An upright rectangle, a level one of (x, z), and a disc.
void Pane(LowPolyMesh& m, Vec3 center, Vec2 size, Vec3 normal, Color color);
void Patch(LowPolyMesh& m, Vec3 center, Vec2 size, Color color);
void Disc(LowPolyMesh& m, Vec3 center, float radius, Vec3 normal, Color color, int sides = 12);
/// A pane whose top is a half circle.
void ArchedPane(LowPolyMesh& m, Vec3 center, Vec2 size, Vec3 normal, Color color);

/// Two slopes with the ridge along z, and the gables under them. `size` is that of the walls, with the rise as y.
void GableRoof(LowPolyMesh& m, Vec3 base, Vec3 size, Color wall, Color roof, float overhang = 0.6f);
/// A curved roof along z, seen from below too, with its end walls.
void VaultRoof(LowPolyMesh& m, Vec3 base, Vec3 size, Color wall, Color roof);

/// Posts and two rails, between two points of the floor.
void Railing(LowPolyMesh& m, Vec3 a, Vec3 b, Color color, float height = 1.1f, float pitch = 2.5f);
/// A flight with its handrails, between the middles of its lowest and its highest edge.
void Stairs(LowPolyMesh& m, Vec3 foot, Vec3 top, float width, Color steps, Color rails);
/// A square lattice girder or mast, between the middles of its ends.
void Lattice(LowPolyMesh& m, Vec3 a, Vec3 b, float widthA, float widthB, int bays, float bar, Color color);

}  // namespace Railway::Content
