#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <functional>

/// What makes the hint window, which is built in code on a canvas of its own, look of a piece with the authored
/// screens.
namespace Railway::Game::OverlayLook {

/// Gives the image the sliced face of the depot's main button, when there is one; else it keeps its plain colour.
void Skin(UiImage& image);
/// A skinned button with a bold, empty label, which it returns.
UiText& TextButton(UiParent parent, std::string name, const Placement& at, Color color, int fontSize,
                   std::function<void()> onClick);

}  // namespace Railway::Game::OverlayLook
