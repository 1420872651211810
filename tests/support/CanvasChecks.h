#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Engine {
class UiText;
}

namespace Railway::Game {

/// Fails the test for whatever a player would find wrong with the screen as it stands: a text that is clipped,
/// overlaps another or is shown as its key, and a control that is too small, covered or out of reach. `view` names
/// the screen in each failure.
/// `exempt` may leave out the texts that it is given.
void ExpectASoundScreen(std::string_view view, const std::function<bool(const Engine::UiText&)>& exempt = {});

/// Fails the test for each text drawn from an object whose path contains `piece` (the effects, the message line) that
/// lies over a control that can be pressed, or over the rect `keepClear` (in pixels from the bottom left) where given.
/// Returns how many such texts are shown.
int ExpectClearOfControls(std::string_view piece, std::string_view view, std::optional<Engine::Rect> keepClear = {},
                          const std::function<bool(const Engine::UiText&)>& exempt = {});

}  // namespace Railway::Game
