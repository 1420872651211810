/*
 * Builds the bar along the top of the screen and hands its widgets to the views that drive them.
 * BuildTopBar works from left to right: a corner button, the level with its bar, the objective in
 * the middle, and three counters stacked inward from the right edge. Texts start empty or at zero,
 * so the code that holds the views has to fill them. The widths are shared constants, because the
 * objective's insets are computed from the same numbers that place its neighbours.
 */
#include "content/canvas/CanvasSections.h"
#include "game/ui/screens/MenuTiles.h"
#include "game/ui/screens/TopBar.h"

namespace Railway::Content {
namespace {

using namespace Game;
using namespace Style;

constexpr float PillHeight = 50;
constexpr float CoinsWidth = 236, GemsWidth = 176, ScienceWidth = 150;
// The counters need 236 + 176 + 150 = 562 plus four gaps: one at the screen's edge, two between
// them and one to the left of the coins.
constexpr float CountersWidth = CoinsWidth + GemsWidth + ScienceWidth + 4 * Gap;
constexpr float LevelLeft = 96, LevelWidth = 190;
constexpr float HelpRoom = 58;
constexpr BoxStyle Pill{.color = Deep.WithAlpha(0.85f), .radius = BoxStyle::Round, .border = {1.5f, Edge}};

Placement Corner() {
    return At::Left({Gap, 0}, {72, TouchSize});
}

// Returns the amount's label and not the pill, since the view changes only the text; AddPlus
// climbs back to the pill from it. `plusRoom` is kept free at the right end so that a long number
// does not run under the plus.
UiText& AddCounter(UiParent bar, std::string name, float right, float width, const std::string& icon, float plusRoom) {
    UiImage& pill = Ui::Box(bar, std::move(name), At::Right({-right, 0}, {width, PillHeight}), Pill);
    Icon(pill, "Icon", At::Left({2, 0}, {46, 46}), icon);
    // A tap on the counter opens the shop; the pill is slimmer than a fingertip, so its reach is not.
    Ui::Box(pill, "Reach", At::Fill({0, (PillHeight - TouchSize) / 2}), {.color = Color::Clear});
    return Ui::Label(pill, "Amount", At::Fill({52, 0, plusRoom, 0}), "0", Heading(27)).SetWrap(false);
}

/// The green disc is small; what takes the tap is as large as the bar allows.
UiButton& AddPlus(const UiText& counter) {
    // The label's parent is the pill, so the button moves with its counter. The offset of 7 pushes
    // it out past the pill's right end.
    UiButton& plus =
        Ui::Button(counter.Owner().Parent(), "Plus", At::Right({7, 0}, Vec2(TouchSize)), {.color = Color::Clear});
    UiImage& disc = Ui::Box(plus, "Disc", At::Center({}, {40, 40}), Face(Green, BoxStyle::Round));
    Ui::Picture(disc, "Symbol", At::Fill(4), Sprite::Symbol("add"));
    // The button's own box is clear, so its target graphic has to be the disc that can be seen.
    plus.targetGraphic = disc;
    return plus;
}

MenuButton& AddSettingsTile(UiParent bar) {
    auto& tile = Ui::Make<MenuButton>(bar, "Settings", Corner());
    UiImage& face = Ui::Box(tile, "Tile", At::Fill(), Face(Slate));
    tile.button = tile.Owner().Add<UiButton>();
    tile.button->targetGraphic = face;
    tile.icon = Icon(tile, "Circle", At::Fill(10), "menu_settings");
    return tile;
}

}  // namespace

void BuildTopBar(UiParent parent, RailwayUI& ui) {
    TopBarView& view = ui.Top().view;
    UiRect& bar = Ui::Node(parent, "TopBar", At::TopBand(TopBarHeight));
    view.topBar = bar.Owner();
    // Negative insets carry the backing 400 past either end of the bar.
    Ui::Box(bar, "Backing", At::Fill({-400, 0, -400, -100}),
            {.color = Raised.WithAlpha(0.97f), .shade = 0.85f, .shadow = {10, {0, -3}, {0, 0, 0, 0.3f}}});
    Ui::Box(bar, "Hairline", At::BottomBand(1.5f, {-400, 0}), {.color = Edge, .hitTarget = false});

    view.pauseButton = SymbolButton(bar, "Pause", Corner(), "pause");
    // Takes the same rectangle as the pause button, but belongs to the view of the menu tiles.
    ui.Tiles().view.settingsButton = AddSettingsTile(bar);

    Icon(bar, "LevelIcon", At::Left({LevelLeft, 0}, {52, 52}), "xp");
    // The icon spans 96 to 148, so the bar starts at 154, six units clear of it, and ends at 344.
    const float levelText = LevelLeft + 58;
    view.levelText = Ui::Label(bar, "Level", At::TopLeft({levelText + 4, -3}, {LevelWidth, 32}), "",
                               Heading(24, Anchor::MiddleLeft, Gold));
    view.xpBar = Bar(bar, "Xp", At::BottomLeft({levelText, 7}, {LevelWidth, 28}), Blue, 17);

    view.objectiveText =
        Ui::Label(bar, "Objective", At::Fill({levelText + LevelWidth + Margin, 3, CountersWidth + HelpRoom, 3}), "",
                  Body(24, Anchor::MiddleCenter, Color::White));

    view.scienceText = AddCounter(bar, "Science", Gap, ScienceWidth, "science", 16);
    view.gemsText = AddCounter(bar, "Gems", 2 * Gap + ScienceWidth, GemsWidth, "gem", PillHeight);
    view.coinsText = AddCounter(bar, "Coins", 3 * Gap + ScienceWidth + GemsWidth, CoinsWidth, "coin", PillHeight);
    view.gemsPlus = AddPlus(*view.gemsText);
    view.coinsPlus = AddPlus(*view.coinsText);

    // A child of the bar that hangs one gap below it, hence the offset by the bar's whole height.
    view.missionClaimButton = Button(bar, "MissionClaim", At::Top({0, -TopBarHeight - Gap}, {280, TouchSize}),
                                     {.color = Green, .key = "ui.daily.claim"});
    view.missionClaimButton->Owner().SetActive(false);
}

}  // namespace Railway::Content
