/*
 * Lays out the screen on which a train is put together: a back button and an info plate under the
 * top bar, a scrolling tray of wagon cards along the bottom and the depart button in the corner
 * beside it. Each widget is stored in the ConsistView of the screen's controller as it is made.
 * Texts that change are created empty here, while fixed captions are given a key of the text
 * table.
 */
#include "content/canvas/CanvasSections.h"
#include "game/ui/screens/ConsistScreen.h"

namespace Railway::Content {
namespace {

using namespace Game;
using namespace Style;

constexpr Vec2 CardSize{252, 272};
constexpr Vec2 DepartSize{330, 120};

WagonCard& AddCardTemplate(UiParent row) {
    UiImage& panel = Ui::Box(row, "CardTemplate", {}, Card);
    Ui::Element(panel).FixWidth(CardSize.x);
    auto& card = panel.Owner().Add<WagonCard>();
    // Photo and icon share this one place at the top of the card, so they are alternatives and not
    // neighbours.
    const Placement picture = At::TopBand(112, {8, 6});
    card.photo = Ui::Make<UiRawImage>(card, "Photo", picture);
    card.icon = Icon(card, "Icon", picture, "wagon");
    card.title = Ui::Label(card, "Title", At::TopBand(32, {8, 116}), "", Heading(23));
    card.info = Ui::Label(card, "Info", At::TopBand(46, {8, 148}), "", Body(19, Anchor::UpperCenter));
    // Three buttons of 72 and a margin of 10 at either side take 236 of the card's 252, which
    // leaves 8 between neighbours.
    const Vec2 size(72, TouchSize);
    card.moveLeft = SymbolButton(card, "MoveLeft", At::BottomLeft({10, 10}, size), "chevron_left");
    card.remove = SymbolButton(card, "Remove", At::Bottom({0, 10}, size), "close", Red);
    card.moveRight = SymbolButton(card, "MoveRight", At::BottomRight({-10, 10}, size), "chevron_right");
    return card;
}

UiButton& AddWagonSlot(UiParent row) {
    // Has the corner radius of a real card, so that the empty place looks like one of the row.
    const BoxStyle vacant{.color = Blue.WithAlpha(0.28f), .radius = Card.radius, .border = {3, Blue}};
    UiButton& slot = Ui::Button(row, "AddWagon", {}, vacant);
    Ui::Element(slot).FixWidth(200);
    UiImage& disc = Ui::Box(slot, "Disc", At::Center({0, 34}, {88, 88}), Face(Blue, BoxStyle::Round));
    Ui::Picture(disc, "Symbol", At::Fill(12), Sprite::Symbol("add"));
    Caption(slot, "Text", At::Center({0, -56}, {180, 70}), "ui.consist.add", Heading(25));
    return slot;
}

}  // namespace

void BuildConsistEditor(UiParent parent, RailwayUI& ui) {
    ConsistView& view = ui.Consist().view;
    UiRect& screen = Ui::Node(parent, "Consist");
    view.consistScreen = screen.Owner();

    // Offsets count upwards, so a distance below the top edge is passed as a negative y.
    const float top = TopBarHeight + 22;
    view.backButton = Button(screen, "Back", At::TopLeft({Margin, -top}, {230, 76}),
                             {.color = Slate, .key = "ui.consist.back", .icon = Sprite::Symbol("arrow_back")});
    UiImage& plate = Ui::Box(screen, "InfoPlate", At::Top({0, -top}, {1000, 76}), Glass);
    view.consistInfo = Ui::Label(plate, "Info", At::Fill({Margin, 4}), "", Heading(30));

    // The tray is a card and two gaps high, and the list inside is inset by one gap on each side,
    // so a card keeps its full 272. The right inset holds the depart button with a margin on both
    // sides of it.
    UiImage& tray = Ui::Box(
        screen, "Tray", At::BottomBand(CardSize.y + 2 * Gap, {Margin, Margin, DepartSize.x + 2 * Margin, 0}), Glass);
    view.wagonCards = Ui::ScrollRow(tray, "Cards", At::Fill(Gap), {.spacing = Gap, .expandHeight = true}).content;
    // The template is a child of the row itself and comes before the add slot.
    view.wagonCardTemplate = AddCardTemplate(view.wagonCards);
    view.addWagonButton = AddWagonSlot(view.wagonCards);

    view.departButton = Button(screen, "Depart", At::BottomRight({-Margin, Margin}, DepartSize),
                               {.color = Green, .key = "ui.consist.depart", .size = 40});
}

}  // namespace Railway::Content
