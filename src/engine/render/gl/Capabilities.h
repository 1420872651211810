#pragma once

namespace Engine::Gl {

/// What the current context can do beyond OpenGL ES 3.0.
struct Capabilities {
    bool software = false;  ///< the processor does the drawing
    bool floatTargets = false;
    float maxAnisotropy = 1;
    int maxSamples = 1;
    int maxTextureSize = 2048;

    /// Those of the context that drawing was last started on.
    static Capabilities Current;

    static Capabilities Query();
};

}  // namespace Engine::Gl
