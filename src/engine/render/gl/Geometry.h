#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/render/gl/Handle.h"

namespace Engine::Gl {

/// A vertex as the shaders read it: see Instance.glsl.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color32 color{255, 255, 255, 255};
    std::int8_t normal[4] = {0, 127, 0, 0};

    void SetNormal(Vec3 unit);
};

/// One copy of a mesh: the rows of its transform, relative to the camera, and its colour.
struct Instance {
    Vec4 rowX{1, 0, 0, 0};
    Vec4 rowY{0, 1, 0, 0};
    Vec4 rowZ{0, 0, 1, 0};
    Color color = Color::White;

    static Instance Of(const Mat3& basis, Vec3 offset) {
        return {{basis[0].x, basis[1].x, basis[2].x, offset.x},
                {basis[0].y, basis[1].y, basis[2].y, offset.y},
                {basis[0].z, basis[1].z, basis[2].z, offset.z}};
    }
    /// A mirrored copy shows the other side of every triangle.
    bool IsMirrored() const { return Dot(Cross(Vec3(rowX), Vec3(rowY)), Vec3(rowZ)) < 0; }
};

struct IndexRange {
    int first = 0;
    int count = 0;

    bool operator==(const IndexRange&) const = default;
};

/// The instances of one pass, on the GPU.
class InstanceBuffer {
public:
    void Upload(std::span<const Instance> instances);
    unsigned Name() const { return buffer.Name(); }

private:
    Handle buffer;
};

/// Vertices and indices on the GPU.
class Geometry {
public:
    /// Up to here 16-bit indices do; the last one is reserved for restarting a strip.
    static constexpr int MostNarrowVertices = 65535;

    /// Replaces what was there.
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    bool IsUploaded() const { return static_cast<bool>(layout); }
    std::int64_t Bytes() const { return vertexBuffer.Bytes() + indexBuffer.Bytes(); }

    /// Draws with the current program; nothing unless it is uploaded.
    void Draw(IndexRange range, const InstanceBuffer& instances, int firstInstance, int instanceCount) const;

private:
    void CreateLayout();

    Handle layout;
    Handle vertexBuffer;
    Handle indexBuffer;
    bool wideIndices = false;
};

}  // namespace Engine::Gl
