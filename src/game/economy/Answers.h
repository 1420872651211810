/*
 * Turns localisation keys and their arguments into Outcome values, so that services return text
 * that is ready to show. The fixed answers build on the two templates, except the one for a locked
 * feature, whose text comes from Unlocks.
 */
#pragma once

#include "game/Prelude.h"
#include "game/core/GameClock.h"
#include "game/core/Unlocks.h"
#include "game/localisation/Loc.h"

/// What the services of the economy tell the player alike.
namespace Railway::Game::Answers {

template <class... Args> Outcome Done(std::string_view key, const Args&... args) {
    return Outcome::Done(Loc::T(key, args...));
}
template <class... Args> Outcome Refused(std::string_view key, const Args&... args) {
    return Outcome::Refused(Loc::T(key, args...));
}

inline Outcome Locked(Feature feature) {
    return Outcome::Refused(Unlocks::LockedText(feature));
}
inline Outcome NotEnoughMoney() {
    return Refused("common.not_enough_money");
}
inline Outcome NotEnoughGems() {
    return Refused("common.not_enough_gems");
}
inline Outcome UpgradeStarted(std::int64_t seconds) {
    return Done("upgrade.started", GameClock::FormatDuration(seconds));
}

}  // namespace Railway::Game::Answers
