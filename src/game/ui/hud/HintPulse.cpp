/*
 * Translates the name of a goal into one visible control and makes that control swell and shrink.
 * Point asks HintTarget for the control; an open menu window is considered first, then the buttons
 * of the driving screen or of the menus. The rectangle that throbs is remembered between calls, so
 * that it can be reset when the target changes.
 */
#include "game/ui/hud/HintPulse.h"

#include "game/ui/hud/DrivingHud.h"
#include "game/ui/hud/MissionTexts.h"
#include "game/ui/screens/ConsistScreen.h"
#include "game/ui/screens/DepotScreen.h"
#include "game/ui/screens/MenuTiles.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/PauseMenu.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/TopBar.h"
#include "game/ui/screens/WagonPicker.h"

namespace Railway::Game {
namespace {

constexpr float PulseDepth = 0.08f;
constexpr float PulseRate = 6;  ///< radians a second

Object* Visible(Object* object) {
    return object && object->IsActive() ? object : nullptr;
}

// Gives controls the same test as objects, so a null or inactive one yields no target in either
// case.
Object* Visible(const Component* control) {
    return control ? Visible(&control->Owner()) : nullptr;
}

bool LeadsToBase(std::string_view hint) {
    return hint == "base" || hint == "staff" || hint == "research";
}

bool LeadsToTasks(std::string_view hint) {
    return hint == "tasks" || hint == "orders" || hint == "schedule";
}

}  // namespace

void HintPulse::Point(std::string_view hint) {
    const Object* target = HintTarget(hint);
    UiRect* rect = target ? target->Get<UiRect>() : nullptr;
    // Without this reset the old control would stay at whatever size the sine had reached,
    // anywhere from 0.92 to 1.08. The test must precede the assignment that forgets the old one.
    if (tutorialPulse && tutorialPulse.Get() != rect) tutorialPulse->SetScale(1);
    tutorialPulse = rect;
    if (rect) rect->SetScale(1 + PulseDepth * std::sin(PulseRate * Time::RealNow()));
}

Object* HintPulse::HintTarget(std::string_view hint) const {
    if (hint.empty()) return nullptr;
    const MenuWindowsView& windows = ui.Windows().view;
    // A base hint ends here even when BaseTabHint finds nothing, since the right tab is then
    // already open. A run button that is not visible lets the search go on to the controls outside
    // the window.
    if (const UiWindow* open = ui.Windows().Open()) {
        const Ref<UiRect>& wagonButton = ui.Picker().tutorialWagonButton;
        if (open == windows.baseWindow.Get() && LeadsToBase(hint)) return BaseTabHint(hint);
        if (open == windows.wagonPicker.Get() && hint == "wagons" && wagonButton) return Visible(wagonButton);
        if (open == windows.tasksWindow.Get() && hint == "schedule" && Visible(tutorialRunButton))
            return Visible(tutorialRunButton);
    }
    return ui.Current() == RailwayUI::Screen::Driving ? TargetOnLine(hint) : TargetInMenu(hint);
}

Object* HintPulse::TargetOnLine(std::string_view hint) const {
    const DrivingHud& hud = ui.Hud();
    if (hint == "doors") return Visible(hud.DoorsButton());
    if (hint == "switch") {
        Object* button = Visible(hud.view.touchSwitch);
        return button ? button : Visible(hud.view.switchWidget);
    }

    const PauseMenuView& menu = ui.Pause().view;
    // Picks the entry only while the pause menu is open, and otherwise the pause button that leads
    // to it.
    const auto behindPause = [this](const Ref<UiButton>& entry) {
        return Visible(ui.Pause().IsOpen() ? entry : ui.Top().view.pauseButton);
    };
    if (LeadsToTasks(hint)) return behindPause(menu.pauseTasksButton);
    if (hint == "exchange") return behindPause(menu.pauseExchangeButton);
    if (hint == "photo") return behindPause(menu.pausePhotoButton);
    if (hint == "wagons") return behindPause(menu.toDepotButton);
    if (hint == "factories") return behindPause(menu.pauseFactoriesButton);
    return nullptr;
}

Object* HintPulse::TargetInMenu(std::string_view hint) const {
    const MenuTilesView& tiles = ui.Tiles().view;
    if (LeadsToTasks(hint)) return Visible(tiles.tasksButton);
    if (hint == "exchange") return Visible(tiles.exchangeButton);

    if (ui.Current() == RailwayUI::Screen::Consist) {
        if (hint == "depart") return Visible(ui.Consist().view.departButton);
        if (hint == "wagons") return Visible(ui.Consist().view.addWagonButton);
    } else if (ui.Current() == RailwayUI::Screen::Depot) {
        if (hint == "depart" || hint == "wagons") return Visible(ui.Depot().view.mainButton);
        if (LeadsToBase(hint)) return Visible(tiles.baseButton);
        if (hint == "pass") return Visible(tiles.passButton);
        if (hint == "factories") return Visible(tiles.factoriesButton);
        // The shop button stands in only when there is no daily button; a daily button that exists
        // but is inactive gives no target.
        if (hint == "daily") return Visible(tiles.dailyButton ? tiles.dailyButton : tiles.shopButton);
    }
    return nullptr;
}

Object* HintPulse::BaseTabHint(std::string_view hint) const {
    // The caller has matched the open window against `baseWindow`, so it is not null here. Plain
    // "base" falls to the Upgrades tab. The size test comes before the lookup because the window
    // may have fewer tabs.
    const UiWindow& window = *ui.Windows().view.baseWindow;
    const int tab = hint == "staff"      ? Whereabouts::Staff
                    : hint == "research" ? Whereabouts::Research
                                         : Whereabouts::Upgrades;
    return tab != window.ActiveTab() && tab < std::ssize(window.tabs) ? Visible(window.tabs[tab]) : nullptr;
}

}  // namespace Railway::Game
