#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Things are drawn by rising queue. Past `LastOpaque` they are blended, far to near, and write no depth.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int Ground = 2400;  ///< after what stands on it and hides much of it
inline constexpr int LastOpaque = 2500;
inline constexpr int Water = 2600;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

/// A way of shading, by name. The set is fixed; each is a file in `data/shaders`.
struct Shader {
    /// What a shader can be compiled with. A draw gets only those that it needs.
    /// `Colored` reads the mesh's vertex colours; a mesh without any is drawn without, as if they were white.
    enum Feature : unsigned {
        Textured = 1,
        Shadowed = 2,
        SoftShadows = 4,
        Lamplit = 8,
        Glossy = 16,
        Crisp = 32,
        Colored = 64
    };
    static constexpr unsigned FeatureSets = 128;

    std::string_view name;
    int defaultQueue = RenderQueue::Opaque;
    bool twoSided = false;
    unsigned features = 0;
    std::span<const std::string_view> properties;

    /// Sun, sky, shadows and lamps on the colour times the texture times the vertex colour.
    static const Shader Lit;
    /// That product as it is: blended and two-sided. Colours above 1 bloom.
    static const Shader Unlit;
    /// A vertex's alpha is the depth, from 0 at the shore to 1 in the open. The texture is ripples, laid out by the
    /// mesh's uv (one repeat in 10 m or so); move its offset to make the water flow.
    static const Shader Water;
    /// For `Environment::Sky`.
    static const Shader Sky;
    /// These two are used by `Terrain`.
    static const Shader Terrain;
    static const Shader Grass;

    /// None for an unknown name.
    static const Shader* Find(std::string_view name);

    /// A program that the driver has compiled, for memory reports: a shader with one set of features, or one of the
    /// engine's own passes.
    struct Compiled {
        std::string name;
        std::int64_t bytes = 0;  ///< of its binary, as the driver tells; 0 where it does not
    };
    static std::vector<Compiled> ListCompiled();
};

}  // namespace Engine
