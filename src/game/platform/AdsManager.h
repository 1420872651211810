#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Shows interstitial and rewarded ads.
class AdsManager final : public Component {};

}  // namespace Railway::Game
