/*
 * Builds the patterns for the rows and cards of the menu windows: header, text line, action row,
 * grid and product card. They hang under one inactive node, so they are not shown themselves, and
 * the view of the windows gets a reference to the whole set. The action row is a text row with its
 * plate shown and a button added, so a change to `AddTextRow` alters both.
 */
#include "content/canvas/CanvasSections.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/MenuWindows.h"

namespace Railway::Content {
namespace {

using namespace Game;
using namespace Style;

constexpr int RowTextSize = 25;
constexpr float RowIconSize = 56;

UiRect& AddHeader(UiParent parent) {
    UiRect& row = Ui::Node(parent, "Header");
    Ui::Element(row).FixHeight(60);
    Ui::Label(row, "Label", At::Fill({8, 6, 8, 10}), "", Heading(29, Anchor::LowerLeft, Gold));
    // The gradient multiplies the gold by a white that loses its alpha towards one end, so the
    // line runs out sideways.
    Ui::Box(row, "Rule", At::BottomBand(2, {8, 1}), {.color = Gold.WithAlpha(0.45f), .hitTarget = false})
        .SetGradient({.to = Color::White.WithAlpha(0), .horizontal = true});
    return row;
}

/// A hidden plate, a hidden icon, and a label that takes all the room that the rest of the row leaves.
UiRect& AddTextRow(UiParent parent, std::string name, Insets padding) {
    auto& row = Ui::Row(parent, std::move(name), {}, {.spacing = Gap, .padding = padding, .align = Anchor::MiddleLeft});
    // The plate lies behind the whole row. Ignored by the layout, it fills the row instead of
    // taking a place beside the icon and the label.
    Ui::Element(Ui::Box(row, "Plate", At::Fill(), Card)).SetIgnored().Owner().SetActive(false);
    UiImage& icon = Ui::Picture(row, "Icon", {}, nullptr);
    Ui::Element(icon).FixSize(Vec2(RowIconSize));
    icon.Owner().SetActive(false);
    UiText& label = Ui::Label(row, "Label", {}, "", {.size = RowTextSize, .align = Anchor::MiddleLeft});
    // A preferred width of 0 keeps a long text from pushing the row wider. The label takes what is
    // left, and the text is not cut off there.
    Ui::Element(label.SetTruncate(false).SetLineSpacing(1.06f)).SetWidth({.min = 0, .preferred = 0, .flexible = 1});
    return row.Frame();
}

UiRect& AddActionRow(UiParent parent) {
    constexpr float Padding = 9;
    UiRect& row = AddTextRow(parent, "Action", {16, Padding, 10, Padding});
    // The padding is added above and below, so that the button keeps its full `TouchSize` in
    // height.
    Ui::Element(row).FixHeight(TouchSize + 2 * Padding);
    // Finds the plate by the name given in `AddTextRow`, so the two must agree.
    row.Owner().Find("Plate")->SetActive(true);
    Ui::Element(Button(row, "Button", {}, {.size = 25})).FixSize({280, TouchSize});
    return row;
}

ProductCard& AddCard(UiParent parent) {
    // The buttons take `TouchSize` above a gap at the bottom; the info text ends 4 higher.
    constexpr float ButtonsTop = TouchSize + Gap + 4;
    UiImage& background = Ui::Box(parent, "Card", {}, Card);
    auto& card = background.Owner().Add<ProductCard>();
    card.background = background;
    // The photo and the icon share the top 42% of the card. Title and info follow below, their
    // edges meeting at 0.58 and 0.46.
    card.photo = Ui::Make<UiRawImage>(card, "Photo", At::Fractions({0, 0.58f}, {1, 1}, {10, 0, 10, 8}));
    card.icon = Ui::Picture(card, "Icon", At::Fractions({0.2f, 0.6f}, {0.8f, 0.95f}), nullptr);
    card.title = Ui::Label(card, "Title", At::Fractions({0, 0.46f}, {1, 0.58f}, {10, 0}), "", Heading(26));
    card.info = Ui::Label(card, "Info", At::Fractions({0, 0}, {1, 0.46f}, {Gap, ButtonsTop, Gap, 0}), "",
                          Body(20, Anchor::UpperCenter));

    auto& buttons = ButtonRow(card, At::BottomBand(TouchSize, Gap), 8);
    // The two share the row evenly, and the main one takes all of it when the second is hidden.
    card.button = RowButton(buttons, "Main", {.size = 25});
    card.button2 = RowButton(buttons, "Second", {.color = Slate, .size = 23});
    card.buttonText = Widgets::LabelOf(card.button);
    card.button2Text = Widgets::LabelOf(card.button2);

    UiImage& ribbon = Ui::Box(card, "Ribbon", At::TopLeft({10, -10}, {150, 36}),
                              {.color = Green, .radius = BoxStyle::Round, .shade = 0.8f, .hitTarget = false});
    card.ribbon = ribbon.Owner();
    card.ribbonText = Ui::Label(ribbon, "Text", At::Fill({10, 0}), "", Heading(19));
    return card;
}

}  // namespace

void BuildRowTemplates(UiParent parent, RailwayUI& ui) {
    auto& templates = Ui::Make<UiRowTemplates>(parent, "Templates");
    // Done before the patterns are added, so that none of them is active in the scene at any time.
    templates.Owner().SetActive(false);
    templates.version = 2;
    templates.header = AddHeader(templates);
    templates.line = AddTextRow(templates, "Line", {16, 0});
    templates.action = AddActionRow(templates);
    templates.grid = Ui::Node(templates, "Grid");
    templates.grid->Owner().Add<GridLayout>(GridSettings{.spacing = {16, 16}, .padding = {0, 6}});
    templates.card = AddCard(templates);
    ui.Windows().view.rowTemplates = templates;
}

}  // namespace Railway::Content
