#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <functional>

/// What makes the hint window and the maps, which are built in code on canvases of their own, look of a piece with the
/// authored screens.
namespace Railway::Game::OverlayLook {

constexpr Color Navy = Color::Hex(0x18253F);
constexpr Color Hairline{1, 1, 1, 0.12f};
constexpr float BeyondSafeArea = 400;  ///< how far a shade reaches out, so that it darkens the notch's strip too

constexpr BoxStyle Window{
    .color = Navy, .radius = 28, .shade = 0.78f, .border = {2, Hairline}, .shadow = {36, {0, -12}}};
constexpr BoxStyle TitleBar{.color = Color::Hex(0x2C4574), .radius = 22, .shade = 0.78f};
constexpr BoxStyle Card{.color = Color::Hex(0x25375A), .radius = 16, .shade = 0.9f};

/// These two borrow the face of the depot's main button, when there is one. The first returns its empty label.
UiText& TextButton(UiParent parent, std::string name, const Placement& at, Color color, int fontSize,
                   std::function<void()> onClick);
/// "Close", so far from the parent's top right corner.
void CloseButton(UiParent parent, Vec2 position, std::function<void()> onClick);

}  // namespace Railway::Game::OverlayLook
