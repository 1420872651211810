#pragma once

#include "engine/render/MeshData.h"

namespace Engine {

class TerrainData;

/// A square of a tile's height grid whose side is a power of two.
struct GroundSquare {
    int x = 0;
    int z = 0;
    int cells = 0;
};

/// The square in as few triangles as keep within about `tolerance` metres of the true heights, in the tile's space.
///
/// Right triangles are halved only where the ground bends, so a plain costs next to nothing and an embankment keeps
/// its edges. A skirt of `skirtDepth` hangs all round, to close the cracks toward neighbours of another tolerance.
MeshData MeshGround(const TerrainData& data, GroundSquare square, float tolerance, float skirtDepth);

}  // namespace Engine
