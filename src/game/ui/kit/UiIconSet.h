#pragma once

#include "engine/canvas/Sprite.h"
#include "game/Prelude.h"

#include <map>
#include <string>
#include <vector>

namespace Railway::Game {

/// The game's pictures by key.
class UiIconSet {
public:
    struct Entry {
        std::string key;
        SpritePtr sprite;
    };

    std::vector<Entry> icons;  ///< of two with the same key the later counts

    /// Every drawing in `data/icons`, keyed by its file name without the extension.
    static std::shared_ptr<UiIconSet> LoadShipped();

    /// Sees entries that were added or removed since the last lookup, but not one replaced in place.
    SpritePtr Get(std::string_view key) const;
    /// Call it after replacing an entry.
    void OnValidate() { builtCount = -1; }

private:
    mutable std::map<std::string, SpritePtr, std::less<>> map;
    mutable int builtCount = -1;
};

}  // namespace Railway::Game
