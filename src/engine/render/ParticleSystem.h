#pragma once

#include "engine/base/Random.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Smoke, dust, sparks and rain: billboards that are born, drift and fade. It is its own renderer, and waits for
/// `Play`.
///
/// It has a random source of its own, so that an effect never changes the course of the game.
class ParticleSystem final : public Renderer {
public:
    static constexpr bool Cloneable = true;

    ParticleSettings settings;  ///< may change at any time

    explicit ParticleSystem(ParticleSettings initial = {}, std::shared_ptr<Material> material = nullptr);

    /// Starts a cycle, unless one is under way.
    void Play();
    /// Stops emitting; the living finish their lives.
    void Stop() { emitting = false; }
    /// Removes the living.
    void Clear();

    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Submit(DrawList& list, const Bounds& bounds) const override;
    void OnLateUpdate() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0;
        float rotation = 0;  ///< radians
        float age = 0;
        float lifetime = 0;
    };

    Bounds ComputeBounds() const override;
    void Move(float delta);
    void AdvanceCycle(float delta);
    void Emit(int count, float spreadOver);
    Ray Launch();
    float SizeOf(const Particle& particle) const;

    std::vector<Particle> particles;
    RandomGenerator random;
    float cycleTime = 0;
    float owed = 0;  ///< the fraction of a particle that the rate has earned
    bool emitting = false;
};

}  // namespace Engine
