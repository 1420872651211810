#pragma once

#include <string>

namespace Railway::Game {

/// How an entry of the catalog or the balance presents itself to the player. Texts come in Russian and English.
struct Described {
    std::string displayName;
    std::string displayNameEn;
    std::string description;
    std::string descriptionEn;
    std::string icon;  ///< name in the icon set; empty = the interface chooses one

    std::string LocalizedName() const;
    std::string LocalizedDescription() const;
};

}  // namespace Railway::Game
