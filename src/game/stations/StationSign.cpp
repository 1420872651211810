/*
 * Sizes a two-sided board and letters it with the site's localized name, or with factoryId when no
 * site is found.
 */
#include "game/stations/StationSign.h"

#include "game/core/CatalogDefinitions.h"

namespace Railway::Game {

StationSign::StationSign() {
    maxWidth = 3.2f;
    letterHeight = 0.38f;
    twoSided = true;
}

std::string StationSign::Front() const {
    const FactoryDefinition* site = Site();
    return site ? site->LocalizedName() : factoryId;
}

}  // namespace Railway::Game
