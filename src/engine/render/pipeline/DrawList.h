#pragma once

#include <span>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/pipeline/View.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Triangles and what they are painted with. Equal ones are drawn together.
struct DrawShape {
    const Mesh* mesh = nullptr;  ///< none for triangles of the list's own stream
    Gl::IndexRange indices;
    const Material* material = nullptr;
    const Vec4* tiling = nullptr;  ///< in place of the material's

    bool operator==(const DrawShape&) const = default;
};

/// What follows from where a thing stands.
struct DrawPlace {
    float distanceSquared = 0;     ///< from the eye to its nearest point
    float lodDistanceSquared = 0;  ///< the same with the bias applied
    float blendOrder = 0;          ///< the squared distance to its centre
    unsigned features = 0;         ///< of Shader::Feature, those that it needs there
};

/// One draw call.
struct DrawBatch {
    DrawShape shape;
    unsigned features = 0;
    bool mirrored = false;
    float distanceSquared = 0;
    int firstInstance = 0;
    int instanceCount = 0;

    std::int64_t TriangleCount() const { return std::int64_t{instanceCount} * shape.indices.count / 3; }
};

/// Everything that one pass draws, gathered into as few calls as can be and put in order. It needs no GL.
///
/// Opaque copies of a shape find their batch through a hash table as they arrive, so only the batches are sorted.
class DrawList {
public:
    /// Triangles that last for one pass, relative to the eye.
    struct Stream {
        std::vector<Gl::Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    void Begin(const View& passView);
    /// Takes only what casts shadows, from within the sun's frustum.
    void BeginShadows(const View& passView, const Frustum& casters);
    void Finish();

    const View& GetView() const { return *view; }
    bool IsForShadows() const { return forShadows; }
    bool Takes(int layer, ShadowCasting shadows) const {
        return (view->layers >> layer & 1) && shadows != (forShadows ? ShadowCasting::Off : ShadowCasting::ShadowsOnly);
    }
    /// The box must not be empty.
    Frustum::Overlap Classify(const Bounds& box) const {
        return box.DistanceSquared(view->eye) > rangeSquared ? Frustum::Overlap::Outside : frustum.Classify(box);
    }
    bool Sees(const Bounds& box) const { return Classify(box) != Frustum::Overlap::Outside; }

    DrawPlace Locate(const Bounds& bounds, bool receivesShadows) const;
    Gl::Instance InstanceAt(const Object& object) const {
        return Gl::Instance::Of(object.Basis(), view->Relative(object.PrecisePosition()));
    }

    void Add(const DrawShape& shape, const Gl::Instance& instance, const DrawPlace& place);
    /// Culls each copy by itself, and leaves out those further than `maxDistance` on the map.
    void AddCopies(const InstancedDraw& draw, std::span<const Mat4> transforms, float maxDistance = Infinity);
    /// Draws, with the renderer's first material, what has been added to the stream since it had `firstIndex` indices.
    void AddStreamed(std::size_t firstIndex, const Renderer& renderer, const Bounds& bounds);

    Stream stream;

    /// Once finished: the batches in the order of drawing, of which the first `OpaqueCount` are opaque.
    std::span<const DrawBatch> Batches() const { return ordered; }
    std::size_t OpaqueCount() const { return opaqueCount; }
    std::span<const Gl::Instance> Instances() const { return {instances.data(), arrivals.size()}; }

private:
    struct Arrival {
        Gl::Instance instance;
        int batch = 0;
    };

    int BatchFor(const DrawBatch& wanted);
    void GrowTable();
    int& SlotFor(const DrawBatch& wanted);
    /// Draws as one the opaque batches that differ only in where their copies stand, where that costs little.
    void JoinAcrossPlaces();
    void SortBatches();

    const View* view = nullptr;
    Frustum frustum;
    float rangeSquared = 0;
    bool forShadows = false;

    std::vector<Arrival> arrivals;
    std::vector<DrawBatch> batches;
    std::vector<int> table;  ///< open addressing; indices into `batches`
    std::vector<int> order;
    std::vector<DrawBatch> ordered;
    std::vector<Gl::Instance> instances;
    std::vector<int> joinedInto;                        ///< by batch: the batch that draws its copies
    std::vector<const Gl::Instance*> streamedInstance;  ///< by batch; none for those of a mesh
    std::vector<std::uint32_t> drawnStream;
    std::size_t opaqueCount = 0;
};

}  // namespace Engine
