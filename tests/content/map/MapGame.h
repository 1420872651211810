#pragma once

#include "content/GameScene.h"
#include "content/map/Country.h"
#include "content/map/Map.h"
#include "game/core/GameData.h"
#include "support/TestGame.h"

namespace Railway::Content {

/// A game on the real map and catalog, with no interface, no other traffic and no companions. `extra` adds to the
/// scene.
inline Game::TestGameOptions OnTheMap(std::function<void(Object& root)> extra = {}) {
    return {.catalog = Game::GameData::LoadCatalog(), .build = [extra](Game::RailwayGame& root) {
                BuildMap(Country::Shipped());
                if (extra) extra(root.Owner());
            }};
}

}  // namespace Railway::Content
