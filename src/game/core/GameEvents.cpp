/*
 * Folds one operation over every channel in the shared tuple, so a record type added to that tuple
 * is covered here too.
 */
#include "game/core/GameEvents.h"

#include "game/Prelude.h"

namespace Railway::Game {
namespace {
const StartupHook resetHook(StartupHook::Reset, &GameEvents::ResetStatics);
}

void GameEvents::UnsubscribeAll(const void* owner) {
    std::apply([owner](auto&... channel) { (channel.RemoveAll(owner), ...); }, channels);
}

void GameEvents::ResetStatics() {
    std::apply([](auto&... channel) { (channel.Clear(), ...); }, channels);
}

}  // namespace Railway::Game
