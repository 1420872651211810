/*
 * Holds the scene's surroundings as shared static settings, chooses the light that acts as the
 * sun, and puts the defaults back through a startup hook.
 */
#include "engine/render/Environment.h"

#include "engine/render/Light.h"
#include "engine/render/pipeline/RenderScene.h"

namespace Engine {
namespace {

const StartupHook resetHook(StartupHook::Reset, &Environment::Reset);

}  // namespace

Light* Environment::ActiveSun() {
    if (Sun && Sun->IsRunning()) return Sun;
    for (Light* light : RenderScene::Get().lights)
        if (light->type == LightType::Directional) return light;
    return nullptr;
}

void Environment::Reset() {
    Sun = nullptr;
    Ambient = {};
    Fog = {};
    Sky = nullptr;
}

}  // namespace Engine
