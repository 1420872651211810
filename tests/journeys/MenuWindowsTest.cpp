#include "engine/canvas/CanvasQuery.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Links.h"
#include "engine/system/Screen.h"
#include "game/core/GameSettings.h"
#include "game/core/Progression.h"
#include "game/economy/BaseService.h"
#include "game/economy/FactoryService.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/screens/DailyRewardWindow.h"
#include "game/ui/screens/OfferPopup.h"
#include "game/ui/screens/RailwayUIParts.h"
#include "playtest/Playtest.h"
#include "support/MidGame.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

struct Display {
    const char* language;
    int width, height;
    App::DeviceKind device = App::DeviceKind::Desktop;

    std::string Name() const { return Format("{0}_{1}x{2}", language, width, height); }
};

/// The whole game on a mid-game save, in the depot.
class MenuJourney : public testing::Test {
protected:
    Playtest play;

    explicit MenuJourney(const Display& display = {"en", 1280, 720})
        : play({.launch = {.width = display.width, .height = display.height, .device = display.device},
                .language = display.language}) {
        play.Until([] { return RailwayGame::IsReady(); }, 20);
        MakeMidGame(State());
        State().hintsSeen = {"shop",     "base", "factories", "tasks",  "achievements", "exchange",
                             "currency", "pass", "daily",     "wagons", "controls"};
        Screens().Windows().view.dailyWindow->showOnStart = false;
        OfferPopup::Instance->menuChance = 0;
        Screens().OnToDepot();
        play.Wait(2);
    }

    static RailwayUI& Screens() { return *RailwayUI::Instance; }
    static RailwayGame& TheGame() { return *RailwayGame::Instance; }
    static GameState& State() { return TheGame().State(); }
    static UiWindow& OpenWindow() { return *Ref(Screens().Windows().Open()); }

    void Tap(std::string_view object) {
        play.TapObject(object);
        play.Wait(0.4);
    }
    void Close() { Tap(OpenWindow().Owner().name + "/Window/TitleBar/Close"); }

    /// Scrolls to a row or a card of the open window, and taps its button of that number.
    void Press(const std::string& row, std::size_t button = 0) {
        for (const UiRect* rect : OpenWindow().Owner().GetAllInChildren<UiRect>()) {
            if (rect->Owner().name != row) continue;
            const UiRect& target = rect->Owner().GetAllInChildren<UiButton>().at(button)->Frame();
            target.Owner().GetInParents<UiScrollView>()->Reveal(target);
            play.Step();
            const Vec2 middle = target.ScreenRect().Center();
            play.TapAt({middle.x, static_cast<float>(Screen::Height()) - middle.y});
            return play.Wait(0.6);
        }
        throw PlaytestError("there is no row " + row);
    }
};

/// Finds no fault with any text of any window. Set DOVRANA_PICTURES to a folder to look at them.
class WindowTour : public MenuJourney, public testing::WithParamInterface<Display> {
protected:
    WindowTour() : MenuJourney(GetParam()) {}

    void Inspect(std::string_view name) {
        play.Wait(0.1);
        for (const CanvasQuery::TextFault& fault : CanvasQuery::Faults())
            ADD_FAILURE() << name << ": " << fault.Describe();
        for (const std::string& text : play.Texts()) EXPECT_FALSE(Loc::Has(text) || text.starts_with("ui.")) << text;
        if (const char* folder = std::getenv("DOVRANA_PICTURES"))
            play.Shot(Format("{0}/{1}_{2}.png", folder, GetParam().Name(), name));
    }

    void InspectPages(std::string_view name) {
        UiScrollView& scroll = *OpenWindow().scroll;
        const int turns = std::max(0, CeilToInt(scroll.content->Height() / scroll.Frame().Height()) - 1);
        for (int page = 0; page <= turns; ++page) {
            scroll.SetVerticalPosition(1 - static_cast<float>(page) / static_cast<float>(std::max(1, turns)));
            Inspect(Format("{0}{1}", name, page));
        }
    }
};

TEST_P(WindowTour, FindsNoFault) {
    TheGame().Base().TryUpgrade(BaseService::RepairShop);
    TheGame().Base().TryResearch("brakes_1");
    TheGame().Factories().TryStartUpgrade("forest", FactoryService::SpeedKey);
    TheGame().Orders().TryAccept(TheGame().Orders().Runs().back());
    play.Wait(1);
    Inspect("Depot");

    for (const char* tile : {"Tasks", "Shop", "Factories", "Exchange", "Achievements", "Pass", "PromoVideo"}) {
        Tap(tile);
        InspectPages(tile);
        Close();
    }
    Tap("Base");
    for (const char* tab : {"Tab0", "Tab1", "Tab2"}) {
        Tap(tab);
        InspectPages(tab);
    }
    Close();
    Tap("TopBar/Settings");
    Press("b:help_toggle:1");
    InspectPages("Settings");
    Close();
    // Its tile leads to the games service, and is hidden where there is none.
    Screens().OpenWindow(Screens().Windows().view.leaderboardWindow);
    play.Wait(0.4);
    InspectPages("Leaderboard");
    Close();
    Tap("Daily");
    Inspect("Daily");
}

constexpr auto Phone = App::DeviceKind::Phone;
INSTANTIATE_TEST_SUITE_P(MenuWindows, WindowTour,
                         testing::Values(Display{"en", 1280, 720}, Display{"ru", 1280, 720},
                                         Display{"en", 2400, 1080, Phone}, Display{"ru", 2400, 1080, Phone},
                                         Display{"en", 1024, 768}, Display{"ru", 1024, 768}),
                         [](const auto& run) { return run.param.Name(); });

}  // namespace
}  // namespace Railway::Game
