#pragma once

#include "game/ui/windows/WindowBody.h"

namespace Railway::Game {

/// The player's own standing, for a device that has no games service to rank it.
class LeaderboardWindow final : public WindowBody {
public:
    using WindowBody::WindowBody;

    void FillLeaderboard();
};

}  // namespace Railway::Game
