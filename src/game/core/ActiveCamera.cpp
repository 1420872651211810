/*
 * Keeps one camera choice in state shared by the whole file; TryGetPosition reaches it through
 * Current, and the Reset hook clears it.
 */
#include "game/core/ActiveCamera.h"

#include "engine/render/Camera.h"

namespace Railway {
namespace {

Ref<Camera> cached;
std::int64_t cachedFrame = -1;  ///< for which the cached camera was chosen

const StartupHook resetHook(StartupHook::Reset, [] {
    cached = nullptr;
    cachedFrame = -1;
});

}  // namespace

Camera* ActiveCamera::Current() {
    // While no camera is found, every call searches again, even within one frame.
    if (!cached || cachedFrame != Time::Frame()) {
        Camera* onScreen = Camera::OnScreen();
        // The main camera is only the fallback for when nothing renders to the screen.
        cached = onScreen ? onScreen : Camera::Main();
        cachedFrame = Time::Frame();
    }
    return cached;
}

std::optional<Vec3> ActiveCamera::TryGetPosition() {
    const Camera* camera = Current();
    return camera ? std::optional(camera->Owner().Position()) : std::nullopt;
}

}  // namespace Railway
