/*
 * Holds meshes on the GPU and draws many copies of a stretch of one in a single call. The first
 * Upload makes a vertex array with its two buffers, and later ones refill them. Draw joins a mesh
 * to an InstanceBuffer by pointing the instance attributes into it, so both must have been
 * uploaded beforehand.
 */
#include "engine/render/gl/Geometry.h"

#include <GLES3/gl3.h>

#include <vector>

namespace Engine::Gl {
namespace {

// These are the attribute locations the shaders must use. An instance takes four, 4 to 7: its
// three rows and its colour.
enum Attribute : GLuint { Position, Normal, Tint, Uv, FirstOfInstance, AttributeCount = FirstOfInstance + 4 };

const void* At(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

template <class T> void Fill(GLenum target, Handle& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
    buffer.SetBytes(static_cast<std::int64_t>(items.size_bytes()));
}

}  // namespace

void Vertex::SetNormal(Vec3 unit) {
    // Adding half away from zero before truncating rounds to the nearest: 0.5 becomes 64 and -0.5
    // becomes -64. Components must lie within -1 and 1 to fit the byte.
    for (int axis = 0; axis < 3; ++axis)
        normal[axis] = TruncateToInt<std::int8_t>(unit[axis] * 127 + 0.5f * Sign(unit[axis]));
}

void InstanceBuffer::Upload(std::span<const Instance> instances) {
    if (!buffer) buffer = Handle(Kind::Buffer);
    Fill(GL_ARRAY_BUFFER, buffer, instances, GL_STREAM_DRAW);
}

void Geometry::CreateLayout() {
    layout = Handle(Kind::VertexArray);
    vertexBuffer = Handle(Kind::Buffer);
    indexBuffer = Handle(Kind::Buffer);
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glVertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), At(offsetof(Vertex, position)));
    glVertexAttribPointer(Normal, 4, GL_BYTE, GL_TRUE, sizeof(Vertex), At(offsetof(Vertex, normal)));
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), At(offsetof(Vertex, color)));
    glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), At(offsetof(Vertex, uv)));
    for (GLuint attribute = 0; attribute < AttributeCount; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // Gives 0 for the vertex attributes and 1 for the instance ones, which then advance once a
        // copy. Draw sets the pointers of the latter.
        glVertexAttribDivisor(attribute, attribute >= FirstOfInstance);
    }
}

void Geometry::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    // A second upload shows that the contents change, hence the other hint. It must be read before
    // CreateLayout fills the handle.
    const GLenum usage = layout ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!layout) CreateLayout();
    // The index buffer's binding belongs to the vertex array, so this one must be bound before the
    // indices are filled.
    glBindVertexArray(layout.Name());
    Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices, usage);
    wideIndices = vertices.size() > MostNarrowVertices;
    if (wideIndices) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, usage);
    } else {
        // Indices must be below the vertex count, or cutting them to 16 bits would change them.
        const std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, std::span(narrow), usage);
    }
}

void Geometry::Draw(IndexRange range, const InstanceBuffer& instances, int firstInstance, int instanceCount) const {
    if (!layout) return;
    glBindVertexArray(layout.Name());
    // OpenGL ES 3.0 cannot start at an instance other than the first, so the stream itself is moved.
    glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
    for (GLuint attribute = FirstOfInstance; attribute < AttributeCount; ++attribute)
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              At(firstInstance * sizeof(Instance) + (attribute - FirstOfInstance) * sizeof(Vec4)));
    // The start is given in bytes: index 6 is at byte 12 when narrow and 24 when wide.
    glDrawElementsInstanced(GL_TRIANGLES, range.count, wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                            At(range.first * (wideIndices ? sizeof(GLuint) : sizeof(GLushort))), instanceCount);
}

}  // namespace Engine::Gl
