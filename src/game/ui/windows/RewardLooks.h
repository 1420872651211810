#pragma once

#include "engine/canvas/Sprite.h"
#include "game/Prelude.h"
#include "game/core/Reward.h"

namespace Railway::Game {

class RailwayUI;

/// The most valuable part of a reward, for a card that has room for one.
struct RewardLook {
    SpritePtr sprite;
    std::string type;
    std::string amount;  ///< ends in " +" when the reward holds more
};

RewardLook PrimaryReward(const RailwayUI& ui, const Reward& reward);
/// One part a line.
std::string RewardShort(const Reward& reward);

}  // namespace Railway::Game
