#include "game/core/GameState.h"

#include "engine/base/Json.h"

namespace Railway::Game {

std::string GameState::ToJson() const {
    return Engine::Json::Write(*this);
}

std::shared_ptr<GameState> GameState::FromJson(std::string_view text) {
    return std::make_shared<GameState>(Engine::Json::Read<GameState>(text));
}

}  // namespace Railway::Game
