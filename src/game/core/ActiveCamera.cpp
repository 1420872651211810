#include "game/core/ActiveCamera.h"

#include "engine/render/Camera.h"

namespace Railway {
namespace {

struct {
    Ref<Camera> camera;
    std::int64_t frame = -1;
} chosen;

const StartupHook resetHook(StartupHook::Reset, [] { chosen = {}; });

}  // namespace

Camera* ActiveCamera::Current() {
    if (!chosen.camera || chosen.frame != Time::Frame()) {
        Camera* onScreen = Camera::OnScreen();
        chosen = {onScreen ? onScreen : Camera::Main(), Time::Frame()};
    }
    return chosen.camera;
}

std::optional<Vec3> ActiveCamera::TryGetPosition() {
    const Camera* camera = Current();
    return camera ? std::optional(camera->Owner().Position()) : std::nullopt;
}

}  // namespace Railway
