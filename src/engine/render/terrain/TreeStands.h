#pragma once

#include <vector>

#include "engine/render/Graphics.h"

namespace Engine {

class Terrain;

/// A tile's trees, grouped by place and by mesh, for when the terrain draws them itself.
class TreeStands {
public:
    explicit TreeStands(const Terrain& terrain);

    int Revision() const { return revision; }
    void Submit(DrawList& list, float maxDistance) const;

private:
    /// One sub-mesh of a tree model's finest level of detail.
    struct Piece {
        int prototype = 0;
        InstancedDraw draw;
        Mat4 local;
    };
    struct Stand {
        Bounds bounds;
        std::vector<std::vector<Mat4>> transforms;  ///< for each piece
    };

    void AddPieces(int prototype, const Object& model);

    std::vector<Piece> pieces;
    std::vector<Stand> stands;
    int revision;
};

}  // namespace Engine
