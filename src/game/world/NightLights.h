#pragma once

#include "game/Prelude.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Railway::Game {

/// Lights windows and lamps in the evening and at night.
///
/// It looks for the day materials once, in its first frame; renderers made later keep their looks.
class NightLights final : public Component {
public:
    struct Swap {
        std::shared_ptr<Material> day, night;
    };

    std::vector<Swap> swaps;
    std::vector<Ref<Renderer>> nightOnly;  ///< pools of light under lamps

    static bool IsDark();

private:
    struct Slot {
        Ref<Renderer> renderer;
        int index;
        size_t swap;
    };

    void OnStart() override;
    void OnUpdate() override;

    std::optional<size_t> SwapFor(const Material& material) const;
    void Show(bool dark);

    std::vector<Slot> slots;
    std::optional<bool> shown;
    float timer = 0;
};

}  // namespace Railway::Game
