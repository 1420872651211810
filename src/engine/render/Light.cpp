/*
 * Enters each light in the render scene's list while enabled, as a plain pointer.
 */
#include "engine/render/Light.h"

#include "engine/render/pipeline/RenderScene.h"

namespace Engine {

void Light::OnEnable() {
    RenderScene::Get().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(RenderScene::Get().lights, this);
}

}  // namespace Engine
