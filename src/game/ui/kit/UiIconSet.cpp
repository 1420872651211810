/*
 * Keeps the pictures in a plain list and finds them through a map, which a lookup rebuilds once
 * the list's length differs from the one last seen.
 */
#include "game/ui/kit/UiIconSet.h"

#include "engine/system/Files.h"
#include "engine/system/Paths.h"

namespace Railway::Game {

std::shared_ptr<UiIconSet> UiIconSet::LoadShipped() {
    constexpr std::string_view Extension = ".svg";
    auto set = std::make_shared<UiIconSet>();
    for (const std::string& file : Files::List(Paths::Data("icons"))) {
        if (!file.ends_with(Extension)) continue;
        const std::string key = file.substr(0, file.size() - Extension.size());
        set->icons.push_back({key, Sprite::Icon(key)});
    }
    return set;
}

SpritePtr UiIconSet::Get(std::string_view key) const {
    // Only the length is compared, so exchanging one entry for another needs OnValidate.
    if (builtCount != std::ssize(icons)) {
        builtCount = static_cast<int>(icons.size());
        map.clear();
        // Entries without a sprite are passed over, so they do not hide an earlier one with the
        // same key.
        for (const Entry& entry : icons)
            if (!entry.key.empty() && entry.sprite) map[entry.key] = entry.sprite;
    }
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace Railway::Game
