/*
 * Sends a composed list of triangles to the GPU and draws it with one indexed call for each batch.
 * The buffers are made when the first list that is not empty arrives, and they are refilled only
 * when the list's revision differs from the one uploaded last.
 */
#include "engine/canvas/CanvasRenderer.h"

#include "engine/canvas/UiDrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/system/Screen.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

template <class T> void Fill(Gl::Handle& buffer, GLenum target, const std::vector<T>& items) {
    const auto bytes = static_cast<GLsizeiptr>(items.size() * sizeof(T));
    glBindBuffer(target, buffer.Name());
    glBufferData(target, bytes, items.data(), GL_STREAM_DRAW);
    buffer.SetBytes(bytes);
}

}  // namespace

void CanvasRenderer::Draw(const UiDrawList& list, RenderStats& stats) {
    if (list.indices.empty()) return;
    if (!vertexArray) CreateBuffers();
    glBindVertexArray(vertexArray.Name());
    if (uploadedRevision != list.Revision()) Upload(list);

    program.Use();
    program.Set("screenSize", Screen::Size());
    program.Set("picture", 0);
    glEnable(GL_BLEND);
    // Colour is mixed by the source's alpha, while the factors zero and one leave the alpha of the
    // target as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    for (const UiDrawList::Batch& batch : list.batches) {
        batch.texture->Bind(0);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(uint32_t)));
        // Three indices make a triangle, so a batch of 12 counts as 4.
        stats.CountDraw(batch.indexCount / 3);
    }
    glBindVertexArray(0);
}

void CanvasRenderer::CreateBuffers() {
    vertexArray = Gl::Handle(Gl::Kind::VertexArray);
    vertexBuffer = Gl::Handle(Gl::Kind::Buffer);
    indexBuffer = Gl::Handle(Gl::Kind::Buffer);
    uploadedRevision = 0;
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    const auto attribute = [](GLuint location, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised: a colour byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(UiVertex), BufferOffset(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(UiVertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(UiVertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color));
}

void CanvasRenderer::Upload(const UiDrawList& list) {
    Fill(vertexBuffer, GL_ARRAY_BUFFER, list.vertices);
    // The index buffer binding is stored in the bound vertex array, so that array must be bound
    // before this runs.
    Fill(indexBuffer, GL_ELEMENT_ARRAY_BUFFER, list.indices);
    uploadedRevision = list.Revision();
}

}  // namespace Engine
