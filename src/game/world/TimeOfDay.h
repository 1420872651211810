#pragma once

#include "game/Prelude.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Light;
class Material;
}  // namespace Engine

namespace Railway::Game {

/// Lights the world for the time of day that the player chose, and lets the weather darken and grey that look.
///
/// There is no running clock, only four fixed times.
class TimeOfDay final : public Component {
public:
    static constexpr int Morning = 0, Day = 1, Evening = 2, Night = 3, Count = 4;

    static inline Ref<TimeOfDay> Instance;

    /// Skies of their own for dawn, day, sunset and night. A time without one tints the scene's own sky.
    std::shared_ptr<Material> morningSky, daySky, eveningSky, nightSky;
    std::vector<float> skyExposure{1, 1, 0.95f, 0.6f};  ///< of those skies, by time

    /// `Day` until the game is ready, and in the first level's safe mode.
    static int Current();
    /// Saves the choice and shows it at once; does nothing before the game is ready.
    static void Set(int index);

    /// Shows the look of `Current`.
    void Apply();
    /// The sky of its own for that time, or none.
    std::shared_ptr<Material> CustomSky(int time) const;
    /// Both from 0 to 1.
    void SetWeather(float cloud, float fog);

private:
    struct Preset;

    static const Preset& PresetOf(int time);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Apply(); }

    void ChooseSky(int time);
    void ApplyWeather();

    std::shared_ptr<Material> sceneSky;
    std::shared_ptr<Material> procSky;
    std::array<std::shared_ptr<Material>, Count> skyCopies;

    // The look without weather; none before the first `Apply`.
    const Preset* basePreset = nullptr;
    Ref<Light> baseSun;
    std::shared_ptr<Material> baseSky;
    float baseExposure = 1;

    float weatherCloud = 0, weatherFog = 0;
};

}  // namespace Railway::Game
