#pragma once

#include <string>
#include <string_view>

namespace Railway::Game {

/// Writes photos where the player's picture viewer finds them.
struct PhotoSaver {
    static constexpr const char* SavedKey = "photo.saved_gallery";

    /// "Dovrana" in the pictures folder.
    static std::string Gallery();
    /// Saves `name`.jpg, or `name`_2.jpg and so on when that is taken. A failure is a warning and leaves no photo.
    static bool Save(std::string_view jpg, const std::string& name);
};

}  // namespace Railway::Game
