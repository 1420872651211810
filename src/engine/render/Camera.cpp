/*
 * Keeps track of the enabled cameras and converts between the world, the picture and clip space.
 * Cameras enter a list in the shared `RenderScene` when enabled and leave it when disabled, and
 * the lookups search that list in order. Projection, rays and viewport points all build on the
 * same half extents, so they agree with each other.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderScene.h"
#include "engine/system/Screen.h"

namespace Engine {
namespace {

const StartupHook resetHook(StartupHook::Reset, [] {
    Camera::BeforeRender.Clear();
    Camera::AfterRender.Clear();
});

}  // namespace

std::vector<Camera*> Camera::All() {
    return RenderScene::Get().cameras;
}

Camera* Camera::Main() {
    for (Camera* camera : RenderScene::Get().cameras)
        if (camera->IsMain()) return camera;
    return nullptr;
}

Camera* Camera::OnScreen() {
    Camera* top = nullptr;
    for (Camera* camera : RenderScene::Get().cameras) {
        if (camera->target) continue;
        // At equal depth the camera enabled first stays on top, unless the later one is main and
        // it is not.
        if (!top || camera->depth > top->depth || (camera->depth == top->depth && camera->IsMain() && !top->IsMain()))
            top = camera;
    }
    return top;
}

bool Camera::IsMain() const {
    return Owner().tag == MainTag;
}

Vec2 Camera::PixelSize() const {
    // At least one pixel each way, so that a screen without size does not make `Aspect` divide by
    // zero.
    return target ? Vec2(target->Width(), target->Height()) : glm::max(Screen::Size(), 1.f);
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // With a field of view of 90 degrees, 10 m away, half the height is 10 * tan(45°) = 10 m.
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * DegToRad / 2);
    return {height * Aspect(), height};
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtentAt(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 Camera::ViewProjection() const {
    // Only the rotation is undone, so callers must subtract the camera's position from points
    // first.
    return Projection() * glm::mat4_cast(Inverse(Owner().Rotation()));
}

Frustum Camera::ViewFrustum() const {
    return {ViewProjection(), Owner().Position()};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Owner().InverseTransformDirection(point - Owner().Position());
    // Keeps a point level with the camera from dividing by zero. Behind a perspective camera z
    // stays negative, which mirrors x and y.
    const Vec2 half = HalfExtentAt(std::abs(local.z) < TinyLength ? TinyLength : local.z);
    return {0.5f + 0.5f * Vec2(local) / half, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Ray Camera::ViewportToRay(Vec2 point) const {
    const Vec3 offset = Owner().TransformDirection({(2.f * point - 1.f) * HalfExtentAt(nearClip), nearClip});
    return {Owner().Position() + offset, orthographic ? Owner().Forward() : Normalized(offset)};
}

void Camera::OnEnable() {
    RenderScene::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Get().cameras, this);
}

}  // namespace Engine
