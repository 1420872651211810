#pragma once

#include <string_view>

namespace Railway::Game {

/// Fails the test for whatever a player would find wrong with the screen as it stands: a text that is clipped,
/// overlaps another or is shown as its key, and a control that is too small, covered or out of reach. `view` names
/// the screen in each failure.
void ExpectASoundScreen(std::string_view view);

}  // namespace Railway::Game
