#pragma once

#include "game/Prelude.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Railway::Game {

/// The one cycle that the lights of every junction follow: first the avenues (axis 0), then the streets (axis 1).
/// It is a function of the game clock, so the lamps and the cars cannot disagree.
class CityTrafficLights final : public Component {
public:
    enum class Aspect { Green, Yellow, Red };

    static constexpr float Green0 = 22, Yellow = 3, AllRed = 2, Green1 = 16;  ///< seconds
    static constexpr float Cycle = Green0 + Green1 + 2 * (Yellow + AllRed);

    /// The lamps of every junction, by colour and axis. One renderer may hold any number of them.
    std::vector<Ref<Renderer>> red0, yellow0, green0, red1, yellow1, green1;
    std::array<std::shared_ptr<Material>, 6> onMaterials;  ///< lit lamps, in the order of those lists
    std::shared_ptr<Material> offMaterial;                 ///< none is a dark grey

    /// Green when there are no lights.
    static Aspect State(int axis);
    static void ResetStatics() { active = nullptr; }

private:
    void OnEnable() override { active = this; }
    void OnDisable() override { active = nullptr; }
    void OnStart() override;
    void OnUpdate() override;

    void Show(int axis, Aspect aspect) const;

    static inline Ref<CityTrafficLights> active;

    std::array<std::optional<Aspect>, 2> shown;
};

}  // namespace Railway::Game
