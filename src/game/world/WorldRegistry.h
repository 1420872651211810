#pragma once

#include "engine/render/Renderer.h"
#include "game/Prelude.h"
#include "game/world/WorldCategory.h"

#include <vector>

namespace Railway::Game {

/// The categories that the map's builders gave to their renderers, for `WorldVisibility` to read.
class WorldRegistry final : public Component {
public:
    /// Ignores an empty renderer.
    void Add(Ref<Renderer> renderer, WorldCategory category) {
        if (renderer) entries.push_back({renderer, category});
    }

    int Count() const { return static_cast<int>(entries.size()); }
    Ref<Renderer> RendererAt(int index) const { return entries.at(index).renderer; }
    WorldCategory CategoryAt(int index) const {
        return index < Count() ? entries[index].category : WorldCategory::Unknown;
    }

private:
    struct Entry {
        Ref<Renderer> renderer;
        WorldCategory category;
    };

    std::vector<Entry> entries;
};

}  // namespace Railway::Game
