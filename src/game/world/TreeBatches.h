#pragma once

#include "engine/render/Graphics.h"
#include "game/Prelude.h"

#include <optional>
#include <vector>

namespace Engine {
class Camera;
class Prefab;
}  // namespace Engine

namespace Railway::Game {

/// Trees sorted into the cells of a grid, ready to be drawn a model at a time.
class TreeBatches {
public:
    static constexpr float Cell = 64;          ///< metres
    static constexpr size_t MaxPerCall = 511;  ///< instances

    struct Drawn {
        int trees = 0;  ///< a tree counts once for each renderer of its model
        int calls = 0;
    };

    /// `extent` holds x, and z as y; trees beyond it go to the cells at its edge.
    explicit TreeBatches(Rect extent);

    /// The model's index, the same on every call; none for a model that has nothing to draw.
    std::optional<int> AddModel(const Prefab& prefab);
    void AddTree(int model, const Mat4& transform);

    int ModelCount() const { return static_cast<int>(models.size()); }
    int CellsUsed() const;
    int CellOf(Vec3 position) const;

    /// Adds the trees in the camera's view, within so many metres on the map, to this frame.
    Drawn Draw(const Camera& camera, float distance, bool shadows);

private:
    /// One renderer of a model.
    struct Slot {
        Mat4 local;
        std::vector<InstancedDraw> parts;  ///< one for each of its sub-meshes
        std::vector<Mat4> gathered;        ///< this frame
    };
    struct Model {
        const Prefab* prefab;  ///< only compared
        size_t firstSlot, endSlot;
        float height;
    };
    struct CellData {
        Bounds bounds;
        std::vector<std::vector<Mat4>> slots;
    };

    Vec2i Coordinates(Vec2 point) const;
    void Gather(const CellData& cell, Vec3 eye, float distance);
    Drawn Submit(bool shadows);

    Vec2 origin;
    int nx, nz;
    std::vector<Model> models;
    std::vector<Slot> slots;
    std::vector<CellData> cells;
};

}  // namespace Railway::Game
