#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Engine {
class Renderer;
}

namespace Railway::Game {

/// Which parts of the scene have the most objects in view. It knows the renderers that were there when it was made,
/// grouped by their three topmost ancestors.
class ObjectGroups {
public:
    ObjectGroups();

    void Count();
    /// Of the last count: the totals, then the busiest groups, a line each.
    const std::string& Text() const { return text; }

private:
    struct Group {
        std::string label;
        std::vector<Ref<Renderer>> renderers;
        int drawn = 0;
    };

    std::vector<Group> groups;
    std::string text;
};

}  // namespace Railway::Game
