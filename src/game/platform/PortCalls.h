#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// Makes a call into an outside service. An exception only costs a warning that starts with `context`.
template <class Call> bool CallPort(std::string_view context, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        Log::Warning("[Railway] " + std::string(context) + ": " + exception.what());
        return false;
    }
}

/// A callback for a service, which is dropped if the owner is gone by the time that the answer comes.
template <class Owner, class Callback> auto WhileAlive(Owner* owner, Callback callback) {
    return [owner = Ref<Owner>(owner), callback = std::move(callback)](const auto&... answer) {
        if (owner) callback(answer...);
    };
}

}  // namespace Railway::Game
