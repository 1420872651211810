/*
 * Makes the shared widgets of the canvas from the kit's basic boxes, pictures and labels. Small
 * ones such as `Caption`, `Icon` and `Button` are the parts of larger ones: `Window` makes a modal
 * root with a panel, and `Furnish` adds title bar, tabs, list and footer to it. Two components
 * keep the look of a button in step with whether it can be pressed, by looking at it in each late
 * update. `LockWhenDisabled` turns the first of them off for a button by making its disabled
 * colour equal to the normal one.
 */
#include "content/canvas/Style.h"

#include "game/localisation/LocalizedText.h"

namespace Railway::Content::Style {
namespace {

using namespace Game;

constexpr Color VeilColor{0.02f, 0.035f, 0.07f, 0.7f};
// How far the veil of a modal reaches past its parent on each side.
constexpr float BeyondSafeArea = 400;
constexpr float WindowWidth = 1580;
constexpr float TabWidth = 340;
constexpr float HelpRoom = 76;

/// Fades whatever is on a button's face while that is dimmed because it cannot be pressed.
class FadeWhenDisabled final : public Component {
public:
    static constexpr bool Cloneable = true;

    FadeWhenDisabled(UiButton& of, UiGraphic& face) : button(of), content(face) {}

private:
    void OnLateUpdate() override {
        // Equal colours mean that the button does not dim at all, so its content must not fade
        // either. `LockWhenDisabled` relies on this.
        const bool lit = button->IsInteractable() || button->colors.disabled == button->colors.normal;
        content->SetTint(Color::White.WithAlpha(lit ? 1 : 0.6f));
    }

    Ref<UiButton> button;
    Ref<UiGraphic> content;
};

/// A button that cannot be pressed yet because something is still to be earned: grey, with a padlock at its left end.
class LockedLook final : public Component {
public:
    static constexpr bool Cloneable = true;

    // The colour of the face is remembered here, once. A colour given to the face later is
    // overwritten in the next late update.
    LockedLook(UiButton& of, UiImage& face, UiImage& padlock, UiText& label)
        : button(of), face(face), padlock(padlock), label(label), color(face.GetColor()) {}

private:
    void OnLateUpdate() override {
        const bool locked = !button->IsInteractable();
        face->SetColor(locked ? LockedColor : color);
        padlock->Owner().SetActive(locked);
        // While locked, the label starts after the padlock: 22 + 56 and the gap. Otherwise it goes
        // back to 10, the inset that `Button` gives a label without an icon, so this look is meant
        // for buttons that have none.
        const float left = locked ? padlock->Frame().Position().x + padlock->Frame().Size().x + Gap : 10;
        if (label->Frame().OffsetMin().x != left) label->Frame().SetOffsetMin({left, label->Frame().OffsetMin().y});
    }

    static constexpr Color LockedColor = Color::Hex(0x5B6478);

    Ref<UiButton> button;
    Ref<UiImage> face, padlock;
    Ref<UiText> label;
    Color color;
};

/// The face stays opaque, since the scene may be behind it.
void DimWhenDisabled(UiButton& button, UiGraphic& content) {
    // The face is darkened by the button's own disabled colour with an alpha of 1, while the
    // content is faded by the component to 0.6.
    button.colors.disabled = {0.5f, 0.48f, 0.48f, 1};
    button.Owner().Add<FadeWhenDisabled>(button, content);
}

void AddBadge(MenuButton& tile) {
    const BoxStyle dot{.color = Red, .radius = BoxStyle::Round, .shade = 0.85f, .border = {2.5f}, .hitTarget = false};
    UiImage& badge = Ui::Box(tile, "Badge", At::TopRight({8, 8}, {38, 38}), dot);
    Ui::Label(badge, "Text", At::Fill(), "!", {.size = 26, .bold = true});
    tile.badge = badge.Owner();
    // The badge stays hidden until code that has the tile shows it through `tile.badge`.
    tile.badge->SetActive(false);
}

// The tabs go into `window.tabs` in the order of the keys, so the index of a tab is the index of
// its key. The names count up from the size of that list: Tab0, Tab1 and so on. The row sits where
// the list would begin without tabs, and `Furnish` moves the list down by the same height.
void AddTabs(UiWindow& window, UiParent panel, const std::vector<std::string>& keys) {
    auto& row = Ui::Row(panel, "Tabs", At::TopBand(TouchSize, {Margin, TitleBarHeight + Gap}),
                        {.spacing = Gap, .align = Anchor::MiddleCenter, .expandHeight = true});
    window.tabColor = Raised;
    window.tabActiveColor = Blue;
    for (const std::string& key : keys) {
        UiButton& tab = Button(row, "Tab" + std::to_string(window.tabs.size()), {}, {.color = Raised, .key = key});
        Ui::Element(tab).FixWidth(TabWidth);
        window.tabs.emplace_back(tab);
    }
}

}  // namespace

UiText& Caption(UiParent parent, std::string name, const Placement& at, const std::string& key,
                const TextStyle& style) {
    UiText& label = Ui::Label(parent, std::move(name), at, "", style);
    // With an empty key nothing follows the language, and a text written by code stays.
    if (!key.empty()) label.Owner().Add<LocalizedText>(key);
    return label;
}

UiImage& Icon(UiParent parent, std::string name, const Placement& at, const std::string& icon) {
    return Ui::Picture(parent, std::move(name), at, Sprite::Icon(icon));
}

UiButton& Button(UiParent parent, std::string name, const Placement& at, const ButtonLook& look) {
    UiButton& button = Ui::Button(parent, std::move(name), at, Face(look.color));
    // Without an icon the label has 10 at either end. With one, a size of 30 gives a picture of 48
    // that ends at 68, and the label begins at 72, with 20 left free at the right.
    Insets room{10, 3};
    if (look.icon) {
        const float side = 1.6f * static_cast<float>(look.size);
        Ui::Picture(button, "Picture", At::Left({20, 0}, Vec2(side)), look.icon);
        room.left = 24 + side;
        room.right = 20;
    }
    TextStyle text = Heading(look.size);
    // Lets a long caption shrink to 15 at least, or further if the heading style already allows
    // it.
    text.minSize = std::min(text.minSize, 15);
    UiText& label = Caption(button, "Text", At::Fill(room), look.key, text);
    // Only the label is handed over for fading; the picture is left out.
    DimWhenDisabled(button, label.SetShadow({0, -1.5f}, {0, 0, 0, 0.35f}));
    return button;
}

// Expects a button with an image on its own object and a label among its children, as `Button`
// makes it. Call it once the face has its final colour, since that is the one restored when the
// button is unlocked.
void LockWhenDisabled(UiButton& button) {
    UiImage& face = *button.Owner().Get<UiImage>();
    UiText& label = *button.Owner().GetInChildren<UiText>();
    constexpr float Side = 56;
    UiImage& padlock = Icon(button, "Padlock", At::Left({22, 0}, Vec2(Side)), "lock");
    padlock.Owner().SetActive(false);
    // The grey says it all, so nothing dims it further.
    button.colors.disabled = button.colors.normal;
    button.Owner().Add<LockedLook>(button, face, padlock, label);
}

UiButton& SymbolButton(UiParent parent, std::string name, const Placement& at, const std::string& symbol, Color color,
                       float radius) {
    UiButton& button = Ui::Button(parent, std::move(name), at, Face(color, radius));
    DimWhenDisabled(button,
                    Ui::Picture(button, "Symbol", At::Fractions(Vec2(0.18f), Vec2(0.82f)), Sprite::Symbol(symbol)));
    return button;
}

HorizontalLayout& ButtonRow(UiParent parent, const Placement& at, float spacing) {
    return Ui::Row(parent, "Buttons", at, {.spacing = spacing, .expandHeight = true});
}

UiButton& RowButton(HorizontalLayout& row, std::string name, const ButtonLook& look) {
    UiButton& button = Button(row, std::move(name), {}, look);
    // With no minimum and no preferred width, the length of a caption has no say and the room is
    // split evenly. In a row of 820 with a spacing of 20 two buttons get 400 each, and one shown
    // alone gets the whole 820.
    Ui::Element(button).SetWidth({.min = 0, .preferred = 0, .flexible = 1});
    return button;
}

UiBar& Bar(UiParent parent, std::string name, const Placement& at, Color color, int captionSize) {
    constexpr float Round = BoxStyle::Round;
    UiImage& track = Ui::Box(parent, std::move(name), at,
                             {.color = Deep.WithAlpha(0.9f), .radius = Round, .border = {1, Edge}, .hitTarget = false});
    UiBar& bar = track.Owner().Add<UiBar>();
    // The fill keeps 3 from the edge of the track, and the text is added after it so that it lies
    // on top.
    bar.fill = Ui::Box(bar, "Fill", At::Fill(3), {.color = color, .radius = Round, .shade = 0.72f, .hitTarget = false})
                   .SetFill({});
    bar.text = Ui::Label(bar, "Text", At::Fill({10, 0}), "", Heading(captionSize));
    bar.text->SetShadow({0, -1.5f}, {0, 0, 0, 0.6f});
    return bar;
}

MenuButton& Tile(UiParent parent, std::string name, const Placement& at, const std::string& icon,
                 const std::string& key) {
    auto& tile = Ui::Make<MenuButton>(parent, std::move(name), at);
    BoxStyle face = Glass;
    face.color = Raised.WithAlpha(0.95f);
    face.shade = 0.62f;
    UiImage& background = Ui::Box(tile, "Tile", At::Fill(), face);
    // The button sits on the tile's root while the box that shows its state is a child, so the
    // target has to be named.
    tile.button = tile.Owner().AddWith<UiButton>([&](UiButton& button) { button.targetGraphic = background; });
    tile.icon = Icon(tile, "Icon", At::Top({0, -10}, {70, 70}), icon);
    tile.label = Caption(tile, "Label", At::Bottom({0, 8}, {TileSize.x - 10, 32}), key, Heading(21));
    AddBadge(tile);
    return tile;
}

Object& Modal(UiParent parent, std::string name) {
    UiRect& root = Ui::Node(parent, std::move(name));
    // The root is switched off before anything is put into it, so a window built below it stays
    // inactive until it is shown.
    root.Owner().SetActive(false);
    Ui::Box(root, "Veil", At::Fill(-BeyondSafeArea), {.color = VeilColor});
    return root.Owner();
}

TitleBar AddTitleBar(UiParent panel, const std::string& titleKey, const std::string& icon) {
    constexpr float Inset = 6;
    // The band lies 6 inside the panel, and its radius is smaller by the same 6, which keeps the
    // two corners parallel.
    UiImage& band = Ui::Box(panel, "TitleBar", At::TopBand(TitleBarHeight - Inset, Inset),
                            {.color = Color::Hex(0x2C4574), .radius = Solid.radius - Inset, .shade = 0.78f});
    const float left = icon.empty() ? Margin : 92;
    if (!icon.empty()) Icon(band, "Emblem", At::Left({18, 0}, {60, 60}), icon);
    // The title ends before the close button and the room for a help button beside it. With an
    // emblem it starts at 92, which is 14 past the emblem's 18 + 60.
    const Insets room{left, 4, TouchSize + HelpRoom + Margin, 4};
    return {Caption(band, "Title", At::Fill(room), titleKey, Heading(38, Anchor::MiddleLeft)),
            SymbolButton(band, "Close", At::TopRight({-9, -9}, Vec2(TouchSize)), "close", Red)};
}

UiWindow& Furnish(Object& root, UiParent panel, const WindowLook& look) {
    return root.AddWith<UiWindow>([&](UiWindow& window) {
        const TitleBar bar = AddTitleBar(panel, look.titleKey, look.icon);
        window.title = bar.title;
        window.closeButton = bar.close;

        // `top` is where the list begins: below the title bar, or one row of tabs and a gap
        // further down when there are keys.
        float top = TitleBarHeight + Gap;
        if (!look.tabKeys.empty()) {
            AddTabs(window, panel, look.tabKeys);
            top += TouchSize + Gap;
        }
        const float foot = look.footerHeight;
        window.scroll = Ui::ScrollColumn(panel, "Scroll", At::Fill({Margin, foot, Margin + 6, top}),
                                         {.spacing = 8, .padding = {0, 4}, .expandWidth = true});
        window.content = window.scroll->content;
        // The bar covers 11 to 19 from the right edge of the panel and starts and ends 4 inside
        // the list's height.
        Ui::Scrollbar(panel, "Scrollbar", At::RightBand(8, {0, foot + 4, 11, top + 4}), *window.scroll);
        window.footer =
            Ui::Label(panel, "Footer", At::BottomBand(foot - 6, {Margin, 3}), "", Body(26, Anchor::MiddleCenter, Gold));
    });
}

UiWindow& Window(UiParent parent, std::string name, const WindowLook& look) {
    Object& root = Modal(parent, std::move(name));
    // The width is fixed around the middle, while the height follows the screen from `Margin` at
    // the bottom to 86 below the top. On a canvas 1660 wide, 40 remain on each side.
    const Placement at =
        At::Corners({0.5f, 0}, {0.5f, 1}, {-WindowWidth / 2, Margin}, {WindowWidth / 2, -TopBarHeight - 16});
    return Furnish(root, Ui::Box(root, "Window", at, Solid), look);
}

}  // namespace Railway::Content::Style
