#pragma once

#include "engine/canvas/UiMesh.h"
#include "engine/canvas/UiRect.h"

#include <span>

namespace Engine {

/// A graphic as the walk down its canvas found it.
struct PlacedGraphic {
    UiGraphic* graphic = nullptr;
    ScreenTransform transform;
    Rect box;   ///< its rect, in its own units
    Rect clip;  ///< what the masks above it leave of the screen
    float alpha = 1;
    bool blocksPointer = true;
    float canvasScale = 1;
    int sortingOrder = 0;
    int layer = 0;  ///< keeps canvases of equal order apart
};

/// Every canvas of a frame as triangles in screen pixels, bottom to top.
///
/// Masks are applied by cutting triangles, so only a change of texture starts a new batch.
class UiDrawList {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;
        int firstIndex = 0;
        int indexCount = 0;
    };

    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

    /// Fills the list anew, and returns how many meshes were out of date and had to be built.
    int Compose(std::span<const PlacedGraphic> graphics, Atlas& atlas);
    /// Differs from that of every list composed before.
    uint64_t Revision() const { return revision; }

private:
    void Append(const PlacedGraphic& placed, const Atlas& atlas);
    void AppendVertices(const PlacedGraphic& placed);
    void AppendClipped(const uint32_t (&triangle)[3], const Rect& clip);

    uint64_t revision = 0;
};

}  // namespace Engine
