#pragma once

#include "game/Prelude.h"

namespace Railway::App {

/// The plain panel that a stand-in shows where a real service has a screen of its own. It covers the game, says what
/// it is, and goes when its button is pressed, after which `onClosed` runs.
Object& ShowPlacard(std::string_view title, std::string_view body, std::function<void()> onClosed = {});

}  // namespace Railway::App
