#include "engine/render/pipeline/ShadowMap.h"

#include <GLES3/gl3.h>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/Capabilities.h"
#include "engine/render/pipeline/RenderScene.h"

namespace Engine {
namespace {

constexpr float NearShare = 0.27f;    ///< of the shadow distance, for the first of two cascades
constexpr float CasterReach = 200;    ///< metres toward the sun from which a shadow still arrives
constexpr float RadiusStep = 1.08f;   ///< a zooming camera changes a cascade's size only by such steps
constexpr float FilterRadius = 0.8f;  ///< texels
constexpr float SlopeBias = 2.6f;     ///< covers the filter's reach across a slanted face
constexpr float ConstantBias = 3;

/// A square seen from the sun. Its centre is in the sun's axes and relative to the eye.
struct Cascade {
    Vec3 center;
    float radius = 0;
};

Cascade Fit(const View& view, const Mat3& toSunAxes, float distance, int resolution) {
    // The smallest sphere round the part of the view's cone that lies within the distance.
    const float cosine = 1 / std::sqrt(1 + LengthSquared(view.halfSlope));
    const float ahead = distance * std::min(cosine, 0.5f / cosine);
    const float needed = std::sqrt(Square(distance) + Square(ahead) - 2 * distance * ahead * cosine);
    const float radius = std::pow(RadiusStep, std::ceil(std::log(needed) / std::log(RadiusStep)));

    const double texel = 2.0 * radius / resolution;
    const Vec3d eye = glm::dmat3(toSunAxes) * view.preciseEye;
    const Vec3d center = eye + Vec3d(toSunAxes * (view.rotation * Axis::Forward * ahead));
    return {glm::floor(center / texel) * texel - eye, radius};
}

/// To clip space, with depth running over a span along the sun's rays.
Mat4 ToClip(const Cascade& cascade, const Mat3& toSunAxes, Vec2 depthSpan) {
    const Vec3 half(cascade.radius, cascade.radius, (depthSpan.y - depthSpan.x) / 2);
    const Vec3 middle(Vec2(cascade.center), (depthSpan.x + depthSpan.y) / 2);
    return Compose(-middle / half, {}, 1.f / half) * Mat4(toSunAxes);
}

}  // namespace

void ShadowMap::Prepare(Vec2i wantedSize) {
    if (texture && size == wantedSize) return;
    size = wantedSize;
    texture = Gl::Handle(Gl::Kind::Texture);
    texture.SetBytes(std::int64_t{2} * size.x * size.y);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    framebuffer = Gl::Handle(Gl::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Name(), 0);
}

void ShadowMap::Render(const View& view, FrameUniforms& uniforms, RenderStats& stats) {
    const int count = Clamp(Quality::Pipeline.shadowCascades, 1, 2);
    const int resolution =
        Clamp(Quality::Pipeline.shadowResolution, 64, Gl::Capabilities::Current.maxTextureSize / count);
    Prepare({resolution * count, resolution});

    const Mat3 toSunAxes = glm::mat3_cast(Inverse(view.sun->Owner().Rotation()));
    const Cascade far = Fit(view, toSunAxes, view.shadowDistance, resolution);
    const Cascade near = count == 1 ? far : Fit(view, toSunAxes, view.shadowDistance * NearShare, resolution);
    // The cascades share their depths, so a shader needs one transform and then only a shift.
    const Vec2 depths = far.center.z + Vec2(-far.radius - CasterReach, far.radius);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias, ConstantBias);
    program.Use();
    ++stats.stateChanges;
    for (int index = 0; index < count; ++index) {
        glViewport(index * resolution, 0, resolution, resolution);
        DrawCasters(view, ToClip(index == 0 ? near : far, toSunAxes, depths), stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);

    const Vec2 half(0.5f / static_cast<float>(count), 0.5f);
    const Vec2 farMiddle(1 - half.x, 0.5f);
    uniforms.toShadow = Compose({0, 0, 0.5f}, {}, {1, 1, 0.5f}) * ToClip(near, toSunAxes, depths);
    uniforms.nearCascade = {half, half};
    uniforms.farCascade = {half * near.radius / far.radius,
                           farMiddle + half * Vec2(near.center - far.center) / far.radius};
    uniforms.shadowShape = {FilterRadius / Vec2(size), Clamp01(view.sun->shadowStrength), 1 / view.shadowDistance};
}

void ShadowMap::DrawCasters(const View& view, const Mat4& toCascade, RenderStats& stats) {
    casters.BeginShadows(view, Frustum(toCascade, view.eye));
    RenderScene::Get().Submit(casters);
    casters.Finish();

    instances.Upload(casters.Instances());
    program.Set("toCascade", toCascade);
    for (const DrawBatch& batch : casters.Batches()) {
        if (!batch.shape.mesh) continue;
        (batch.shape.material->twoSided ? glDisable : glEnable)(GL_CULL_FACE);
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        batch.shape.mesh->Geometry().Draw(batch.shape.indices, instances, batch.firstInstance, batch.instanceCount);
        stats.CountDraw(batch.TriangleCount());
        ++stats.batches;
        stats.shadowCasters += batch.instanceCount;
    }
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
}

}  // namespace Engine
