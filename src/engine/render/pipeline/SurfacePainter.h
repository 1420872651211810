#pragma once

#include <map>

#include "engine/render/gl/Program.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

struct Shader;

/// Draws a finished list's batches with their materials, changing only the GL state that differs from one to the next.
class SurfacePainter {
public:
    static constexpr int BaseMapUnit = 0;
    static constexpr int ShadowUnit = 1;

    void Upload(const DrawList& list);
    void Draw(std::span<const DrawBatch> batches, RenderStats& stats);

private:
    Gl::Program& ProgramFor(const Shader& shader, unsigned features);

    std::map<std::pair<const Shader*, unsigned>, Gl::Program> programs;
    Gl::InstanceBuffer instances;
    Gl::Geometry stream;
};

}  // namespace Engine
