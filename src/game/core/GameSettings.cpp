/*
 * Reads settings.json afresh and returns the result, leaving GameSettings::Current untouched.
 */
#include "game/core/GameSettings.h"

#include "engine/system/DataFile.h"

namespace Railway::Game {

GameSettings GameSettings::Load() {
    return Engine::ReadDataFile<GameSettings>("settings.json");
}

}  // namespace Railway::Game
