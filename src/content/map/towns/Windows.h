#pragma once

#include "content/map/Hues.h"

namespace Railway::Content {

/// Metres out from a wall. Glass belongs to a building's outline, so that its windows shine from afar, and stands
/// clear enough not to flicker there; the frames behind it and the bars before it are drawn only from nearby.
inline constexpr float FrameRelief = 0.06f, GlassRelief = 0.12f, BarRelief = 0.17f;

/// The rows of windows round a box that stands on the origin.
struct Windows {
    struct Opening {
        Vec3 center;  ///< on the wall
        Vec3 normal;
        int bay, floor;

        Vec3 At(float right, float up, float out) const {
            return center + Cross(Axis::Up, normal) * right + Axis::Up * up + normal * out;
        }
    };

    Vec2 plan;  ///< the walls' x and z
    int floors = 1;
    float storey = 3.1f;      ///< metres
    Vec2 size{1.3f, 1.6f};    ///< metres of glass
    float pitch = 3.2f;       ///< metres from one to the next, at least
    float sidePitch = 4.5f;   ///< the same in the walls that face along x
    int firstFrontFloor = 0;  ///< the wall at +z has none below it
    float litShare = 0.6f;    ///< after dark
    int seed = 0;

    float Height() const { return storey * static_cast<float>(floors); }
    std::vector<Opening> Openings() const;

    void DrawGlass(LowPolyMesh& m) const;
    void DrawFrame(LowPolyMesh& m, const Opening& window, Color color) const;
};

/// Hangs under a window.
void DrawBalcony(LowPolyMesh& m, const Windows::Opening& window, float width, Color color);
/// A door with its frame and a lamp over it. `sill` lies on the wall.
void DrawDoorway(LowPolyMesh& m, Vec3 sill, Vec3 normal, Color color);

}  // namespace Railway::Content
