#pragma once

#include "game/ui/kit/MenuButton.h"
#include "game/ui/kit/UiBar.h"
#include "game/ui/kit/UiWindow.h"

/// The look of the interface: dark navy panels, white text, blue to act, green to confirm, gold for rewards.
///
/// Sizes are units of the main canvas, which is 1920 × 1080 on a 16:9 screen, as narrow as 1660 on a tablet and as low
/// as 965 on a long phone. Nothing that takes a tap is smaller than `TouchSize`.
namespace Railway::Content::Style {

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
constexpr float TopBarHeight = 70;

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

/// A label that follows the language.
UiText& Caption(UiParent parent, std::string name, const Placement& at, const std::string& key, const TextStyle& style);
/// A drawing of `data/icons`.
UiImage& Icon(UiParent parent, std::string name, const Placement& at, const std::string& icon);

struct ButtonLook {
    Color color = Blue;
    std::string key{};  ///< of a fixed caption; empty when code writes the label
    int size = 28;
    SpritePtr icon{};  ///< at the left end
};
/// Its label is the child "Text", which `Widgets::LabelOf` finds.
UiButton& Button(UiParent parent, std::string name, const Placement& at, const ButtonLook& look = {});
/// A button with nothing on it but a white pictogram of the symbol face.
UiButton& SymbolButton(UiParent parent, std::string name, const Placement& at, const std::string& symbol,
                       Color color = Slate, float radius = 16);

/// A row in which the buttons that are shown share the width equally.
HorizontalLayout& ButtonRow(UiParent parent, const Placement& at, float spacing = Gap);
UiButton& RowButton(HorizontalLayout& row, std::string name, const ButtonLook& look);

/// A round-ended bar with its caption over it.
Game::UiBar& Bar(UiParent parent, std::string name, const Placement& at, Color color, int captionSize = 20);

constexpr Vec2 TileSize{140, 124};
/// A tile of the main menu.
Game::MenuButton& Tile(UiParent parent, std::string name, const Placement& at, const std::string& icon,
                       const std::string& key);

/// Darkens the whole screen, beyond the safe area too, and stops the pointer. Returns the inactive root, to which the
/// caller adds a child "Window".
Object& Modal(UiParent parent, std::string name);

constexpr float TitleBarHeight = 88;
struct TitleBar {
    UiText& title;
    UiButton& close;
};
/// The band across the top of a panel, with room for a help button. With no key, code writes the title.
TitleBar AddTitleBar(UiParent panel, const std::string& titleKey, const std::string& icon);

struct WindowLook {
    std::string titleKey{};
    std::string icon{};
    std::vector<std::string> tabKeys{};
};
/// Makes a panel below `root` a window: title bar, tabs, scrolled list and footer.
Game::UiWindow& Furnish(Object& root, UiParent panel, const WindowLook& look);
/// A menu window, modal and inactive. Its `extra` is left to the caller, to be made as a child of its `content`.
Game::UiWindow& Window(UiParent parent, std::string name, const WindowLook& look);

}  // namespace Railway::Content::Style
