/*
 * Checks each frame whether the player is driving unhindered, and logs a start or stop when that
 * changes or an ad has just ended.
 */
#include "game/platform/GameplayMarkup.h"

#include "game/core/GamePause.h"
#include "game/core/RailwayGame.h"
#include "game/platform/AdsManager.h"
#include "game/trains/TrainInteraction.h"

namespace Railway::Game {

void GameplayMarkup::OnUpdate() {
    if (AdsManager::Instance && AdsManager::Instance->Busy()) {
        adWasShowing = true;
        return;
    }
    // The timer runs only while no interaction is held, so the scene is searched at most once a
    // second.
    if (!interaction && (findTimer -= Time::RealDelta()) <= 0) {
        findTimer = 1;
        interaction = Scene::Find<TrainInteraction>();
    }
    const bool playing = RailwayGame::IsReady() && interaction && interaction->IsDriving() && !GamePause::IsPaused();
    if (std::exchange(adWasShowing, false) || playing != active) Send(playing);
}

void GameplayMarkup::OnDisable() {
    // Closes a start that is still open.
    if (active) Send(false);
}

void GameplayMarkup::Send(bool playing) {
    active = playing;
    if (logEvents)
        Log::Info(std::string("[Railway] Разметка геймплея: ") + (playing ? "GameplayStart" : "GameplayStop"));
}

}  // namespace Railway::Game
