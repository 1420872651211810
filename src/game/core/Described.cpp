/*
 * Passes the Russian text and then the English one to Loc::Pick, so the arguments must keep that
 * order.
 */
#include "game/core/Described.h"

#include "game/localisation/Loc.h"

namespace Railway::Game {

std::string Described::LocalizedName() const {
    return Loc::Pick(displayName, displayNameEn);
}

std::string Described::LocalizedDescription() const {
    return Loc::Pick(description, descriptionEn);
}

}  // namespace Railway::Game
