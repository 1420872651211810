#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/Scene.h"

#include <string>

/// What every file of the game starts from: the engine's everyday vocabulary, usable without its namespace.
namespace Railway {

using namespace Engine;

/// The answer to something that the player tried: whether it was done, and what to tell them, already localised.
struct Outcome {
    bool success = false;
    std::string message;  ///< may be empty

    static Outcome Done(std::string message = {}) { return {true, std::move(message)}; }
    static Outcome Refused(std::string message = {}) { return {false, std::move(message)}; }
    explicit operator bool() const { return success; }
};

}  // namespace Railway
