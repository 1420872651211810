#pragma once

#include "engine/render/Renderer.h"
#include "game/Prelude.h"
#include "game/world/WorldCategory.h"

#include <unordered_map>
#include <vector>

namespace Railway::Game {

/// The categories that the map's builders gave to their renderers, for `WorldVisibility` to read. Entry `i` of
/// `renderers` belongs to entry `i` of `categories`.
class WorldRegistry final : public Component {
public:
    std::vector<Ref<Renderer>> renderers;
    std::vector<WorldCategory> categories;

    int Count() const { return static_cast<int>(renderers.size()); }
    Ref<Renderer> RendererAt(int index) const { return renderers.at(index); }
    WorldCategory CategoryAt(int index) const {
        return index < std::ssize(categories) ? categories[index] : WorldCategory::Unknown;
    }

    /// Ignores an empty renderer.
    void Add(Ref<Renderer> renderer, WorldCategory category) {
        if (!renderer) return;
        renderers.push_back(renderer);
        categories.push_back(category);
    }

    /// Drops every renderer that is gone, together with its category.
    void Clean() {
        for (int i = Count() - 1; i >= 0; --i) {
            if (renderers[i]) continue;
            renderers.erase(renderers.begin() + i);
            if (i < std::ssize(categories)) categories.erase(categories.begin() + i);
        }
    }

    /// Each renderer that is still there with its category; of a renderer listed twice, the later category.
    std::unordered_map<Ref<Renderer>, WorldCategory> ToMap() const {
        std::unordered_map<Ref<Renderer>, WorldCategory> map;
        for (int i = 0; i < Count(); ++i)
            if (renderers[i]) map[renderers[i]] = CategoryAt(i);
        return map;
    }
};

}  // namespace Railway::Game
