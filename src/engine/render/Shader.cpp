/*
 * Defines the fixed set of shaders as constants, finds them by name, and lists the compiled
 * programs that Gl::Program reports. Each definition gives the queue, sidedness, permitted
 * features and property names; the property spans point at the arrays below, which live as long as
 * the program.
 */
#include "engine/render/Shader.h"

#include "engine/render/gl/Program.h"

namespace Engine {
namespace {

constexpr std::string_view SurfaceProperties[] = {"_BaseColor", "_Color", "_BaseMap", "_MainTex", "_BaseMap_ST"};
constexpr std::string_view LitProperties[] = {"_BaseColor",  "_Color",      "_BaseMap",      "_MainTex",
                                              "_BaseMap_ST", "_Smoothness", "_EmissionColor"};
constexpr std::string_view SkyProperties[] = {"_SkyTint", "_Exposure", "_AtmosphereThickness"};

constexpr unsigned Lighting = Shader::Shadowed | Shader::SoftShadows | Shader::Lamplit;

}  // namespace

// Being constinit, these are ready before any dynamic initialisation, so other globals may refer
// to them while they are being set up.
constinit const Shader Shader::Lit{"Lit", RenderQueue::Opaque, false, Lighting | Textured | Glossy | Colored,
                                   LitProperties};
constinit const Shader Shader::Unlit{"Unlit", RenderQueue::Transparent, true, Textured, SurfaceProperties};
// Queue 2600 lies past LastOpaque, so water is blended, yet it comes before the Transparent things
// at 3000.
constinit const Shader Shader::Water{"Water", RenderQueue::Water, false, Shadowed | Lamplit, SurfaceProperties};
// At 2500 the sky still counts as opaque and follows the ground at 2400, when much of the picture
// is already covered.
constinit const Shader Shader::Sky{"Sky", RenderQueue::LastOpaque, true, 0, SkyProperties};
constinit const Shader Shader::Terrain{"Terrain", RenderQueue::Ground, false, Lighting | Crisp, {}};
constinit const Shader Shader::Grass{"Grass", RenderQueue::Opaque, true, Shadowed | Lamplit, {}};

const Shader* Shader::Find(std::string_view name) {
    // A new shader must be added to this list too, or its name is not found. Case matters.
    for (const Shader* shader : {&Lit, &Unlit, &Water, &Sky, &Terrain, &Grass})
        if (shader->name == name) return shader;
    return nullptr;
}

std::vector<Shader::Compiled> Shader::ListCompiled() {
    std::vector<Compiled> list;
    for (const Gl::Program::Compiled& program : Gl::Program::ListCompiled())
        list.push_back({program.name, program.bytes});
    return list;
}

}  // namespace Engine
