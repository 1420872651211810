#pragma once

#include <GLES3/gl3.h>

#include "engine/render/Graphics.h"

namespace Engine {

/// Runs the current program, which makes its own three vertices, over the whole target.
inline void DrawFullScreen(RenderStats& stats) {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.CountDraw(1);
    ++stats.stateChanges;
}

}  // namespace Engine
