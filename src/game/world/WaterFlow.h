#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Engine {
class Renderer;
}

namespace Railway::Game {

/// Makes rivers flow by sliding their texture along.
class WaterFlow final : public Component {
public:
    struct Item {
        Ref<Renderer> renderer;
        Vec2 speed;  ///< repeats of the texture a second, along u and v
    };

    std::vector<Item> items;

    /// Before the component starts.
    void Add(Ref<Renderer> renderer, Vec2 speed) { items.push_back({renderer, speed}); }

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Vec4> tiling;  ///< each item's own
};

}  // namespace Railway::Game
