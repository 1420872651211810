#pragma once

#include "engine/system/Device.h"
#include "game/graphics/GraphicsAssets.h"
#include "game/graphics/GraphicsOptions.h"
#include "support/TestGame.h"

namespace Railway::Game {

/// The game believes in this device for as long as it lives.
struct OnDevice {
    explicit OnDevice(const DeviceFacts& facts) { Device::Facts = facts; }
    ~OnDevice() { Device::Facts = {}; }
};

/// A game with the graphics options and the shipped pipelines, and whatever `more` builds.
inline TestGameOptions WithGraphics(std::function<void()> more = {}) {
    return {.build = [more](RailwayGame& root) {
        GraphicsAssets::Register();
        root.Owner().Add<GraphicsOptions>();
        if (more) more();
    }};
}

}  // namespace Railway::Game
