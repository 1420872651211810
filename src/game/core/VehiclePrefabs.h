#pragma once

#include <memory>
#include <string>

namespace Engine {
class Prefab;
}

namespace Railway::Game {

/// Loads vehicle models on demand and lets go of unused ones at a moment when a hitch hurts nobody.
class VehiclePrefabs {
public:
    /// None for an empty or unknown name; an unknown one is reported once.
    static std::shared_ptr<Engine::Prefab> Load(const std::string& resourcePath);

    /// Says that some models may no longer be needed.
    static void RequestCollect();

    /// Performs a requested release when it is allowed. Called every frame.
    static void Tick();
};

}  // namespace Railway::Game
