#include "content/canvas/CanvasSections.h"
#include "game/ui/hud/MessageLine.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/DailyRewardCard.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/windows/WindowBodies.h"

namespace Railway::Content {

using namespace Game;
using namespace Style;

namespace {

void AddDailyStrip(UiWindow& shop, DailyStripView& view) {
    constexpr int Days = 7;
    constexpr Vec2 DaySize{200, 300};
    shop.extra = Ui::Node(shop.content, "DailyStrip");
    Ui::Element(shop.extra).FixHeight(DaySize.y + TouchSize + 2 * Gap);
    for (int day = 0; day < Days; ++day) {
        const int fromMiddle = day - Days / 2;
        const Placement at = At::Top({static_cast<float>(fromMiddle) * (DaySize.x + 16), -Gap}, DaySize);
        view.dailyCards.emplace_back(BuildDailyCard(shop.extra, "Day" + std::to_string(day + 1), at));
    }
    view.dailyClaimText = Ui::Label(shop.extra, "Hint", At::BottomBand(TouchSize), "", Body(26));
    view.dailyClaimButton =
        Button(shop.extra, "Claim", At::BottomRight({}, {280, TouchSize}), {Green, "ui.daily.claim"});
}

/// The window has only two lines to say, so it is small and the picture fills it.
void AddTrophy(UiWindow& leaderboard) {
    constexpr float Trophy = 220;
    leaderboard.Owner().Find("Window")->Get<UiRect>()->Place(At::Center({}, {900, 700}));
    leaderboard.extra = Ui::Node(leaderboard.content, "Extra");
    Ui::Element(leaderboard.extra).FixHeight(1.5f * Trophy);
    UiRect& place = Ui::Node(leaderboard.extra, "PlaceLeaderboardHere");
    Ui::Picture(place, "Glow", At::Center({}, Vec2(1.5f * Trophy)), Sprite::Glow(), Gold.WithAlpha(0.45f));
    Icon(place, "Trophy", At::Center({}, Vec2(Trophy)), "menu_leaderboard");
}

}  // namespace

void BuildMenuWindows(UiParent parent, RailwayUI& ui) {
    MenuWindows& windows = ui.Windows();
    MenuWindowsView& view = windows.view;
    view.shopWindow = Window(parent, "ShopWindow", {"ui.page.shop", "menu_shop"});
    view.baseWindow =
        Window(parent, "BaseWindow",
               {"ui.page.base", "menu_base", {"ui.base.tab_upgrades", "ui.base.tab_staff", "ui.base.tab_research"}});
    view.factoriesWindow = Window(parent, "FactoriesWindow", {"ui.page.factories", "menu_factories"});
    view.tasksWindow = Window(parent, "TasksWindow", {"ui.page.tasks", "menu_tasks"});
    view.achievementsWindow = Window(parent, "AchievementsWindow", {"ui.page.achievements", "menu_achievements"});
    view.exchangeWindow = Window(parent, "ExchangeWindow", {"ui.page.exchange", "menu_exchange"});
    view.passWindow = Window(parent, "PassWindow", {"hint.name.pass", "menu_pass"});
    view.settingsWindow = Window(parent, "SettingsWindow", {"ui.page.settings", "menu_settings"});
    view.leaderboardWindow = Window(parent, "LeaderboardWindow", {"ui.page.leaderboard", "menu_leaderboard"});
    view.wagonPicker = Window(parent, "WagonPicker", {"ui.page.wagons", "wagon"});

    AddDailyStrip(*view.shopWindow, ui.Bodies().daily.view);
    FurnishSeasonPass(*view.passWindow, ui.Bodies().pass.view);
    AddTrophy(*view.leaderboardWindow);

    ui.Bodies().social.telegramSprite = Sprite::Icon("menu_messenger");
    ui.Bodies().social.vkSprite = Sprite::Icon("menu_community");
    ui.Bodies().promo.promoSprite = Sprite::Icon("menu_contest");
    windows.buttonColor = Blue;
    windows.quietColor = Slate;
    view.factoriesWindow->tabColor = Raised;

    // Four, five, three and two of them fill a row.
    windows.shopCardSize = {368, 300};
    windows.pickerCardSize = {292, 350};
    windows.staffCardSize = {496, 480};
    windows.researchCardSize = {752, 290};
}

/// The train may move while it is up, so it is not modal, and it leaves the driving controls free: its foot clears the
/// second row of round buttons, whose inner end it spans on a wide screen.
///
/// What is done in it is answered on the message line, which crosses its foot: the footer is as high as the line
/// reaches in it, so that no answer hides a row.
void BuildStationWindow(UiParent parent, RailwayUI& ui) {
    constexpr float HalfWidth = 530, AboveControls = 300, BelowTopBar = TopBarHeight + 14;
    constexpr float Footer = MessageLine::Foot + MessageLine::LowestBox + Gap - AboveControls;
    MenuWindowsView& view = ui.Windows().view;

    view.stationCollapsed =
        Button(parent, "StationCollapsed", At::Bottom({0, AboveControls}, {520, TouchSize}), {.size = 26});
    view.stationCollapsedText = Widgets::LabelOf(view.stationCollapsed);
    view.stationCollapsed->Owner().SetActive(false);

    Object& root = Ui::Node(parent, "StationWindow").Owner();
    root.SetActive(false);
    const Placement at = At::Corners({0.5f, 0}, {0.5f, 1}, {-HalfWidth, AboveControls}, {HalfWidth, -BelowTopBar});
    view.stationWindow =
        Furnish(root, Ui::Box(root, "Window", at, Solid), {.icon = "factory_stop", .footerHeight = Footer});
}

}  // namespace Railway::Content
