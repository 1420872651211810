/*
 * Lays out the depot screen: two columns of menu tiles at the sides, the service panel, the
 * locomotive's name plate with an arrow at each end, and a bottom row of upgrade cards beside the
 * main button. The helpers fill two views, that of the depot controller and that of the menu
 * tiles, with references to what they create. Tiles come from constant tables and upgrade cards
 * from a list of icons, so the order of those lists is the order on the screen.
 */
#include "content/canvas/CanvasSections.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/DepotScreen.h"
#include "game/ui/screens/MenuTiles.h"

namespace Railway::Content {
namespace {

using namespace Game;
using namespace Style;
using Widgets::LabelOf;

constexpr float MenuTop = 92;
constexpr float TilePitch = TileSize.y + 10;
constexpr float CardHeight = 176;
constexpr Vec2 MainButtonSize{330, 120};
// The two shares add up to 2.5, so the ad button gets three fifths of the width they divide.
constexpr float AdButtonShare = 1.5f;  ///< of an upgrade card's row, against 1 for the other button

// What one menu tile needs. The pointer to member names the field of the view that receives the
// button, which lets a constant table fill different fields in one loop.
struct TileLook {
    Ref<MenuButton> MenuTilesView::*tile;
    const char* name;
    const char* icon;
    const char* key;
};

/// The company's business on the left, what it has won on the right.
constexpr TileLook LeftTiles[] = {
    {&MenuTilesView::tasksButton, "Tasks", "menu_tasks", "ui.page.tasks"},
    {&MenuTilesView::shopButton, "Shop", "menu_shop", "ui.page.shop"},
    {&MenuTilesView::factoriesButton, "Factories", "menu_factories", "ui.page.factories"},
    {&MenuTilesView::exchangeButton, "Exchange", "menu_exchange", "ui.page.exchange"},
    {&MenuTilesView::baseButton, "Base", "menu_base", "ui.page.base"},
};
// One tile fewer than on the left. Both columns take their height from the left table and are
// filled from the top, so the first four rows stand level.
constexpr TileLook RightTiles[] = {
    {&MenuTilesView::dailyButton, "Daily", "menu_daily", "ui.page.daily"},
    {&MenuTilesView::achievementsButton, "Achievements", "menu_achievements", "ui.page.achievements"},
    {&MenuTilesView::passButton, "Pass", "menu_pass", "ui.page.pass"},
    {&MenuTilesView::leaderboardButton, "Leaderboard", "menu_leaderboard", "ui.page.leaderboard"},
};

/// In the order of a locomotive's upgrade lines.
constexpr const char* UpgradeIcons[] = {"upgrade_max_speed", "upgrade_acceleration", "upgrade_brakes",
                                        "upgrade_autopilot"};

// Tiles hang from the top of the column, each one pitch lower than the last: y goes 0, TilePitch,
// 2 * TilePitch.
void AddTiles(UiParent column, std::span<const TileLook> looks, MenuTilesView& view) {
    float y = 0;
    for (const TileLook& look : looks) {
        view.*look.tile = Tile(column, look.name, At::Top({0, -y}, TileSize), look.icon, look.key);
        y += TilePitch;
    }
}

void AddServicePanel(UiParent screen, DepotView& view) {
    // Code hangs the panel from the top of its parent; the dock is what moves down when guidance needs the place.
    UiRect& dock = Ui::Node(screen, "ServiceDock", At::TopBand(0, {0, MenuTop}));
    // The hook takes back the 92 by which the dock is lowered, so the panel's parent starts level
    // with the top of the screen. Moving the dock then moves the panel without touching the
    // position that code gives it. The panel and its contents get no placement here.
    UiImage& panel = Ui::Box(Ui::Node(dock, "Hook", At::TopBand(0, {0, -MenuTop})), "Service", {}, Glass);
    view.servicePanel = panel.Frame();
    view.conditionBar = Bar(panel, "Condition", {}, Green);
    view.fuelBar = Bar(panel, "Fuel", {}, Amber);
    view.repairButton = Button(panel, "Repair", {}, {.size = 22});
    view.repairAdButton = Button(panel, "RepairAd", {}, {.color = Violet, .size = 22});
    view.refuelButton = Button(panel, "Refuel", {}, {.size = 22});
    view.repairButtonText = LabelOf(view.repairButton);
    view.repairAdText = LabelOf(view.repairAdButton);
    view.refuelButtonText = LabelOf(view.refuelButton);
}

void AddNamePlate(UiParent screen, DepotView& view) {
    constexpr Vec2 ArrowSize{84, 84};
    // 84 and a gap of 16 put each arrow 100 outward from its end of the plate, so it stands beside
    // the plate and not on it.
    UiImage& plate = Ui::Box(screen, "NamePlate", At::Bottom({0, Margin + CardHeight + 16}, {900, 100}), Glass);
    view.locoName = Ui::Label(plate, "Name", At::TopBand(50, {Margin, 6}), "", Heading(38));
    view.locoInfo = Ui::Label(plate, "Info", At::BottomBand(42, {Margin, 4}), "", Body(23));
    view.prevLoco = SymbolButton(plate, "Previous", At::Left({-ArrowSize.x - 16, 0}, ArrowSize), "chevron_left", Blue,
                                 BoxStyle::Round);
    view.nextLoco = SymbolButton(plate, "Next", At::Right({ArrowSize.x + 16, 0}, ArrowSize), "chevron_right", Blue,
                                 BoxStyle::Round);
}

UpgradeCard& AddUpgradeCard(UiParent row, const std::string& icon) {
    // The count is read before the new card joins the row, so the names run from Upgrade0 to
    // Upgrade3.
    UiImage& panel = Ui::Box(row, "Upgrade" + std::to_string(row.Get().Children().size()), {}, Glass);
    // The cards may shrink from 350 to 240 when the row is short of room.
    Ui::Element(panel).SetWidth({.min = 240, .preferred = 350});
    auto& card = panel.Owner().Add<UpgradeCard>();
    card.icon = Icon(card, "Icon", At::TopLeft({14, -16}, {68, 68}), icon);
    card.title = Ui::Label(card, "Title", At::TopBand(32, {94, 0, 10, 8}), "", Heading(24, Anchor::MiddleLeft));
    card.level = Ui::Label(card, "Level", At::TopBand(56, {94, 0, 10, 40}), "", Body(21, Anchor::UpperLeft));

    auto& buttons = ButtonRow(card, At::BottomBand(TouchSize, Gap), 8);
    card.button = RowButton(buttons, "Buy", {.size = 24});
    card.adButton = RowButton(buttons, "Ad", {.color = Violet, .size = 22});
    // While an upgrade runs the ad's caption, a time and the ads left, is the longer of the two.
    Ui::Element(card.adButton).FlexWidth(AdButtonShare);
    // Kept apart from the buttons, because their captions are written later and have no key here.
    card.buttonText = LabelOf(card.button);
    card.adButtonText = LabelOf(card.adButton);
    return card;
}

}  // namespace

void BuildDepot(UiParent parent, RailwayUI& ui) {
    DepotView& view = ui.Depot().view;
    // An invisible box over the whole parent that catches drags. It is made before the screen, so
    // it lies behind the buttons and they get their presses first. It is no child of the depot
    // screen, so hiding that screen does not hide it.
    view.dragArea = Ui::Box(parent, "DragArea", At::Fill(), {.color = Color::Clear}).Owner().Add<UiDragArea>();
    UiRect& screen = Ui::Node(parent, "Depot");
    view.depotScreen = screen.Owner();

    const Vec2 column(TileSize.x, std::size(LeftTiles) * TilePitch);
    AddTiles(Ui::Node(screen, "LeftMenu", At::TopLeft({Margin, -MenuTop}, column)), LeftTiles, ui.Tiles().view);
    AddTiles(Ui::Node(screen, "RightMenu", At::TopRight({-Margin, -MenuTop}, column)), RightTiles, ui.Tiles().view);
    AddServicePanel(screen, view);
    AddNamePlate(screen, view);

    // The right inset is the main button's 330 and a margin on each side, so the cards end before
    // the button begins.
    auto& upgrades =
        Ui::Row(screen, "Upgrades", At::BottomBand(CardHeight, {Margin, Margin, MainButtonSize.x + 2 * Margin, 0}),
                {.spacing = Gap, .align = Anchor::MiddleCenter, .expandHeight = true});
    // A card's index in the view is the index of its upgrade line, so the two orders have to stay
    // the same.
    for (const char* icon : UpgradeIcons) view.upgradeCards.emplace_back(AddUpgradeCard(upgrades, icon));

    view.mainButton =
        Button(screen, "Main", At::BottomRight({-Margin, Margin}, MainButtonSize), {.color = Green, .size = 44});
    view.mainButtonText = LabelOf(view.mainButton);
    // It is disabled only for a locomotive of a higher level.
    LockWhenDisabled(*view.mainButton);
}

}  // namespace Railway::Content
