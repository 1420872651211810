#pragma once

#include <string>

namespace Engine {

/// How much work goes into a picture of the world.
struct PipelineSettings {
    std::string name;
    float renderScale = 1;        ///< of the screen's size; the interface is always drawn at full size
    int msaa = 1;                 ///< samples a pixel
    bool hdr = false;             ///< keeps colours above 1 for bloom, on cameras with post-processing
    float shadowDistance = 100;   ///< metres from the camera; 0 draws no shadows
    int shadowCascades = 1;       ///< 1 or 2
    int shadowResolution = 2048;  ///< texels along each cascade's side
    bool softShadows = true;
    int maxLights = 8;  ///< spot and point lights in one picture, nearest first; at most 8

    template <class V> void Fields(V& v) {
        v("name", name);
        v("renderScale", renderScale);
        v("msaa", msaa);
        v("hdr", hdr);
        v("shadowDistance", shadowDistance);
        v("shadowCascades", shadowCascades);
        v("shadowResolution", shadowResolution);
        v("softShadows", softShadows);
        v("maxLights", maxLights);
    }
};

/// The renderer's switches. All are read afresh for every frame, so any may change while the game runs.
///
/// The frame cap and vertical sync belong to the window: see Screen.
class Quality {
public:
    static inline PipelineSettings Pipeline;
    static inline bool Shadows = true;
    static inline float LodBias = 1;        ///< above 1 keeps detailed models further out
    static inline int TextureMipLimit = 0;  ///< the finest mip levels to leave out: 1 halves every texture
    static inline bool AnisotropicFiltering = false;

    static void Reset() {
        Pipeline = {};
        Shadows = true;
        LodBias = 1;
        TextureMipLimit = 0;
        AnisotropicFiltering = false;
    }
};

}  // namespace Engine
