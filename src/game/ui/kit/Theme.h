#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

/// The colours, panels and type that the main canvas shares with the overlays that are built in code: dark navy panels,
/// white text, blue to act, green to confirm, gold for rewards.
namespace Railway::Game::Theme {

constexpr Color Deep = Color::Hex(0x0C1424);    ///< wells and the tracks of bars
constexpr Color Navy = Color::Hex(0x18253F);    ///< panels
constexpr Color Raised = Color::Hex(0x25375A);  ///< cards and rows on a panel
constexpr Color Slate = Color::Hex(0x3D527C);   ///< buttons of little weight
constexpr Color Blue = Color::Hex(0x2F80E4);
constexpr Color Green = Color::Hex(0x38B254);
constexpr Color Gold = Color::Hex(0xFFD05A);
constexpr Color Amber = Color::Hex(0xE8941C);   ///< a gold on which white text still reads
constexpr Color Violet = Color::Hex(0x8257DC);  ///< buttons that play an ad
constexpr Color Red = Color::Hex(0xE2504A);
constexpr Color Muted = Color::Hex(0xB4C3DF);  ///< text of second rank
constexpr Color Edge{1, 1, 1, 0.12f};          ///< the hairline round a panel

constexpr float TouchSize = 64;
constexpr float Margin = 24;  ///< from the edge of the screen or of a panel
constexpr float Gap = 12;     ///< between neighbours

/// An opaque panel with a deep shadow, for windows and popups.
constexpr BoxStyle Solid{.color = Navy, .radius = 28, .shade = 0.78f, .border = {2, Edge}, .shadow = {36, {0, -12}}};
/// A panel over the scene, which shows through it a little.
constexpr BoxStyle Glass{.color = Navy.WithAlpha(0.92f),
                         .radius = 20,
                         .shade = 0.75f,
                         .border = {1.5f, Edge},
                         .shadow = {12, {0, -4}, {0, 0, 0, 0.3f}}};
/// A card or a row on a panel.
constexpr BoxStyle Card{.color = Raised, .radius = 18, .shade = 0.86f, .border = {1.5f, {1, 1, 1, 0.07f}}};
/// A hollow in a panel.
constexpr BoxStyle Well{.color = Deep.WithAlpha(0.6f), .radius = 14, .hitTarget = false};
/// The face of a button.
constexpr BoxStyle Face(Color color, float radius = 16) {
    return {.color = color,
            .radius = radius,
            .shade = 0.76f,
            .border = {1.5f, {1, 1, 1, 0.2f}},
            .shadow = {5, {0, -3}, {0, 0, 0, 0.35f}}};
}

/// Both shrink to two thirds of their size rather than be cut off.
constexpr TextStyle Heading(int size, Anchor align = Anchor::MiddleCenter, Color color = Color::White) {
    return {.size = size, .color = color, .align = align, .bold = true, .minSize = size * 2 / 3};
}
constexpr TextStyle Body(int size, Anchor align = Anchor::MiddleCenter, Color color = Muted) {
    return {.size = size, .color = color, .align = align, .minSize = size * 2 / 3};
}

}  // namespace Railway::Game::Theme
