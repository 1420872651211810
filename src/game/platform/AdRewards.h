#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

class RailwayGame;

/// What rewarded ads pay, and how often.
class AdRewards {
public:
    explicit AdRewards(RailwayGame&) {}
};

}  // namespace Railway::Game
