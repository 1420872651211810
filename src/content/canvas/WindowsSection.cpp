#include "content/canvas/CanvasSections.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/MenuWindows.h"

namespace Railway::Content {

using namespace Game;
using namespace Style;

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

    // Five, three and two of them fill a row.
    windows.shopCardSize = {292, 330};
    windows.pickerCardSize = {292, 350};
    windows.staffCardSize = {496, 400};
    windows.researchCardSize = {752, 290};
}

/// The train may move while it is up, so it is not modal, and it leaves the driving controls free.
void BuildStationWindow(UiParent parent, RailwayUI& ui) {
    constexpr float HalfWidth = 530, AboveControls = 250, BelowTopBar = TopBarHeight + 14;
    MenuWindowsView& view = ui.Windows().view;

    view.stationCollapsed =
        Button(parent, "StationCollapsed", At::Bottom({0, AboveControls}, {520, TouchSize}), {.size = 26});
    view.stationCollapsedText = Widgets::LabelOf(view.stationCollapsed);
    view.stationCollapsed->Owner().SetActive(false);

    Object& root = Ui::Node(parent, "StationWindow").Owner();
    root.SetActive(false);
    const Placement at = At::Corners({0.5f, 0}, {0.5f, 1}, {-HalfWidth, AboveControls}, {HalfWidth, -BelowTopBar});
    view.stationWindow = Furnish(root, Ui::Box(root, "Window", at, Solid), {.icon = "factory_stop"});
}

}  // namespace Railway::Content
