#pragma once

#include "game/ui/kit/MenuButton.h"
#include "game/ui/kit/Theme.h"
#include "game/ui/kit/UiBar.h"
#include "game/ui/kit/UiWindow.h"

/// The widgets of the main canvas, in the game's `Theme`.
///
/// Sizes are units of the main canvas, which is 1920 × 1080 on a 16:9 screen, as narrow as 1660 on a tablet and as low
/// as 965 on a long phone. Nothing that takes a tap is smaller than `TouchSize`.
namespace Railway::Content::Style {

using namespace Game::Theme;

constexpr float TopBarHeight = 70;
constexpr float FooterHeight = 60;  ///< of a window, for the answers to what is done in it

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
/// Greys a button made by `Button` and puts a padlock at its left end while it cannot be pressed, which for this button
/// means that it is not yet earned.
void LockWhenDisabled(UiButton& button);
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
    float footerHeight = FooterHeight;
};
/// Makes a panel below `root` a window: title bar, tabs, scrolled list and footer.
Game::UiWindow& Furnish(Object& root, UiParent panel, const WindowLook& look);
/// A menu window, modal and inactive. Its `extra` is left to the caller, to be made as a child of its `content`.
Game::UiWindow& Window(UiParent parent, std::string name, const WindowLook& look);

}  // namespace Railway::Content::Style
