/*
 * Answers whether either games service, GpgsService or GameCenterService, reports that it is
 * supported.
 */
#include "game/core/StorePlatform.h"

#include "game/platform/GameCenterService.h"
#include "game/platform/GpgsService.h"

namespace Railway::Game {

bool StorePlatform::LeaderboardAvailable() {
    return GpgsService::Supported() || GameCenterService::Supported();
}

}  // namespace Railway::Game
