#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace Engine {

class Light;
class Material;

/// The light that comes from everywhere, by the way that a surface faces.
struct AmbientLight {
    Color sky{0.56f, 0.63f, 0.74f};
    Color equator{0.52f, 0.54f, 0.48f};
    Color ground{0.32f, 0.29f, 0.22f};

    static AmbientLight Flat(Color color) { return {color, color, color}; }
    bool operator==(const AmbientLight&) const = default;
};

/// Linear fog, by distance from the camera. Nothing beyond its end is drawn.
struct FogSettings {
    bool enabled = false;
    Color color{0.6f, 0.7f, 0.82f};  ///< also the horizon's, with or without fog; a clear sky lightens it
    float start = 650;               ///< metres; nearer than this there is only a slight haze
    float end = 970;
};

/// What surrounds the scene. Read afresh for each camera, and reset with the scene.
class Environment {
public:
    static inline Ref<Light> Sun;
    static inline AmbientLight Ambient;
    static inline FogSettings Fog;
    static inline std::shared_ptr<Material> Sky;  ///< on `Shader::Sky`

    /// `Sun` while it is running, or else the first running directional light.
    static Light* ActiveSun();
    static void Reset();
};

}  // namespace Engine
