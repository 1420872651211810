#pragma once

#include <map>

#include "engine/render/Graphics.h"
#include "engine/render/PostVolume.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"

namespace Engine {

/// Brings the scene's picture to the screen, at the screen's size and with its effects.
class PostProcessor {
public:
    void Present(const Gl::Target& scene, const PostProfile& profile, bool smoothEdges, Vec2i screen,
                 RenderStats& stats);

private:
    /// Leaves the glow in `glow[0]`.
    void MakeGlow(const Gl::Target& scene, const Bloom& bloom, RenderStats& stats);
    Gl::Program& CompositeFor(bool smoothEdges, bool bloom);

    Gl::Program extract{"Bloom", {"EXTRACT"}};
    Gl::Program blur{"Bloom"};
    std::map<std::pair<bool, bool>, Gl::Program> composites;
    Gl::Target glow[2];
};

}  // namespace Engine
