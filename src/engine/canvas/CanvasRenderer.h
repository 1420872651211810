#pragma once

#include "engine/render/gl/Program.h"

namespace Engine {

class UiDrawList;
struct RenderStats;

/// Puts a draw list on the screen, one call for each batch. A list that it has drawn before is not uploaded again.
class CanvasRenderer {
public:
    void Draw(const UiDrawList& list, RenderStats& stats);

private:
    void CreateBuffers();
    void Upload(const UiDrawList& list);

    Gl::Program program{"Canvas"};
    Gl::Handle vertexArray;
    Gl::Handle vertexBuffer;
    Gl::Handle indexBuffer;
    std::uint64_t uploadedRevision = 0;
};

}  // namespace Engine
