/*
 * Looks along the track ahead of the player's train four times a second for the nearest AI train
 * that is heading toward it. The find is kept in `facing`, and the frames between searches act on
 * it: they post the hint and, once the horn sounds, tell that train to give way. Nothing runs
 * while the game is paused.
 */
#include "game/traffic/HornYield.h"

#include "game/core/Analytics.h"
#include "game/core/GamePause.h"
#include "game/core/RailwayGame.h"
#include "game/localisation/Loc.h"
#include "game/traffic/AiTraffic.h"
#include "game/trains/DerailService.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSpawner.h"

namespace Railway::Game {

namespace {

constexpr float SearchInterval = 0.25f;  ///< seconds
constexpr float StandingSpeed = 0.3f;    ///< m/s

/// Whether the train is moving, or about to move, with that end first.
bool Leads(const AiTrain& train, bool endA) {
    const float speed = train.Consist()->SpeedToward(endA);
    // Above 0.3 m/s the real motion decides. A slower train counts only if it has a route whose
    // direction leads with this end, so one that stands without a route is no threat.
    if (std::abs(speed) > StandingSpeed) return speed > 0;
    return train.HasRoute() && train.MoveSign() == (endA ? 1 : -1);
}

}  // namespace

void HornYield::OnUpdate() {
    if (!RailwayGame::IsReady() || GamePause::IsPaused()) return;
    if ((timer -= Time::Delta()) <= 0) {
        timer = SearchInterval;
        facing = FindOncoming();
    }
    if (!facing || facing->Yielding()) return;
    Hint();

    if (!hub) hub = Scene::Find<TrainInputHub>();
    if (!hub || !hub->HornHeld()) return;
    // Emptying `facing` makes a horn that is held down give the order once; later searches skip a
    // train that is yielding.
    std::exchange(facing, nullptr)->YieldWay();
    TrainInteraction::Post(Loc::T("hint.yield_done"));
    Analytics::Event("horn_yield");
}

void HornYield::Hint() {
    if (facing == hinted && Time::PreciseNow() - hintAt <= hintCooldown) return;
    hinted = facing;
    hintAt = Time::PreciseNow();
    TrainInteraction::Post(Loc::T("hint.yield_horn"));
}

AiTrain* HornYield::FindOncoming() {
    const auto player = TrainSpawner::DeployedConsist();
    const LocomotiveController* locomotive = TrainSpawner::DeployedLocomotive();
    if (!player || !locomotive || player->Derailed() || DerailService::PlayerDerailed() || !AiTraffic::Instance)
        return nullptr;
    walker.Walk(player->EndCouplerCursor(locomotive->TravelSign(StandingSpeed) > 0), lookAhead);
    const auto distanceTo = [&](const TrackCursor& end) {
        return walker.TryLocate(end.segment, end.distance).value_or(Infinity);
    };

    AiTrain* nearest = nullptr;
    float limit = std::min(lookAhead, hornRange);
    for (const Ref<AiTrain>& train : AiTraffic::Instance->Trains()) {
        const auto consist = train && train->Ready() && !train->Yielding() ? train->Consist() : nullptr;
        if (!consist || consist == player || consist->Derailed()) continue;
        const float toA = distanceTo(consist->EndCouplerCursor(true));
        const float toB = distanceTo(consist->EndCouplerCursor(false));
        // An end that is off the walked way is infinitely far and fails the limit. The nearer end
        // is the one that faces the player, so a train that leads with its other end is running
        // away and is skipped.
        if (std::min(toA, toB) >= limit || !Leads(*train, toA <= toB)) continue;
        nearest = train;
        limit = std::min(toA, toB);
    }
    return nearest;
}

}  // namespace Railway::Game
