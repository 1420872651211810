#include "engine/render/pipeline/SurfacePainter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Capabilities.h"

namespace Engine {
namespace {

constexpr std::pair<Shader::Feature, const char*> FeatureMacros[] = {
    {Shader::Textured, "TEXTURED"}, {Shader::Shadowed, "SHADOWED"}, {Shader::SoftShadows, "SOFT_SHADOWS"},
    {Shader::Lamplit, "LAMPLIT"},   {Shader::Glossy, "GLOSSY"},     {Shader::Crisp, "CRISP"},
    {Shader::Colored, "COLORED"},
};

/// A software rasteriser transforms vertices on this thread and shades pixels on the others, which start only at a
/// flush. Flushing every so many triangles keeps both busy; on a real GPU it would do harm. Each flush also costs
/// this thread the start of a new batch of work, so they are few: at 20,000 triangles a 300,000-triangle frame spent
/// more on flushing than the overlap won back.
constexpr std::int64_t TrianglesPerFlush = 100000;
/// The pixels of the last piece are drawn only once this thread is done with the list, so towards its end the pieces
/// shrink with what is left, down to this: the frame then waits on a small piece rather than a whole one.
constexpr std::int64_t SmallestFlush = TrianglesPerFlush / 4;

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void Apply(const Material& material, Gl::Program& program) {
    Switch(GL_CULL_FACE, !material.twoSided);
    Switch(GL_BLEND, material.IsBlended());
    glDepthMask(!material.IsBlended());
    if (material.additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_POLYGON_OFFSET_FILL, material.depthOffset != 0);
    glPolygonOffset(-0.5f * material.depthOffset, -4 * material.depthOffset);

    (material.texture ? material.texture : Texture::White())->Bind(SurfacePainter::BaseMapUnit);
    program.Set("emission", material.emission);
    program.Set("surface", Vec4(InverseLerp(0.3f, 1, material.smoothness), material.IsBlended(), 0, 0));
}

}  // namespace

Gl::Program& SurfacePainter::ProgramFor(const Shader& shader, unsigned features) {
    if (const auto known = programs.find({&shader, features}); known != programs.end()) return known->second;
    std::vector<std::string> macros;
    for (const auto& [feature, macro] : FeatureMacros)
        if (features & feature) macros.emplace_back(macro);
    Gl::Program program(std::string(shader.name), std::move(macros));
    program.Use();
    program.Set("baseMap", BaseMapUnit);
    program.Set("shadowMap", ShadowUnit);
    return programs.emplace(std::pair(&shader, features), std::move(program)).first->second;
}

void SurfacePainter::Upload(const DrawList& list) {
    instances.Upload(list.Instances());
    if (!list.stream.indices.empty()) stream.Upload(list.stream.vertices, list.stream.indices);
}

void SurfacePainter::Draw(std::span<const DrawBatch> batches, RenderStats& stats) {
    const DrawBatch* last = nullptr;
    Gl::Program* program = nullptr;
    std::int64_t unflushed = 0;
    std::int64_t remaining = 0;
    for (const DrawBatch& batch : batches) remaining += batch.TriangleCount();
    for (const DrawBatch& batch : batches) {
        const Material& material = *batch.shape.material;
        const bool newProgram =
            !last || &last->shape.material->shader != &material.shader || last->features != batch.features;
        const bool newMaterial = newProgram || last->shape.material != &material;
        if (newProgram) {
            program = &ProgramFor(material.shader, batch.features);
            program->Use();
        }
        if (newMaterial) {
            Apply(material, *program);
            ++stats.stateChanges;
        }
        if (newMaterial || last->shape.tiling != batch.shape.tiling)
            program->Set("tiling", batch.shape.tiling ? *batch.shape.tiling : material.tiling);
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);

        const Gl::Geometry& geometry = batch.shape.mesh ? batch.shape.mesh->Geometry() : stream;
        geometry.Draw(batch.shape.indices, instances, batch.firstInstance, batch.instanceCount);
        stats.CountDraw(batch.TriangleCount());
        ++stats.batches;
        last = &batch;

        unflushed += batch.TriangleCount();
        remaining -= batch.TriangleCount();
        if (unflushed < std::clamp(remaining, SmallestFlush, TrianglesPerFlush) || !Gl::Capabilities::Current.software)
            continue;
        glFlush();
        unflushed = 0;
    }
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace Engine
