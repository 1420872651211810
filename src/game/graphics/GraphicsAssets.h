#pragma once

#include <memory>

namespace Engine {
struct PipelineSettings;
struct PostProfile;
}  // namespace Engine

/// What a designer sets in data/graphics.json: a pipeline for each quality, and the post effects. They are named
/// resources and never change; `GraphicsOptions` works on copies.
namespace Railway::Game::GraphicsAssets {

/// Throws FileError.
void Register();

/// For a `GraphicsOptions::Quality`. Both are none in a scene that has not registered them.
std::shared_ptr<const Engine::PipelineSettings> Pipeline(int quality);
std::shared_ptr<const Engine::PostProfile> PostFx();

}  // namespace Railway::Game::GraphicsAssets
