/*
 * Gives the screen tests a running game with the real main canvas over a minimal depot.
 * BuildMainScreen creates track, spawner, player and canvas in that order, and the MainScreen
 * fixture wraps it in a TestGame that builds the scene again on a restart. Its helpers press
 * buttons the way a player can and let the screen settle afterwards.
 */
#pragma once

#include "content/GameScene.h"
#include "content/canvas/MainCanvas.h"
#include "engine/canvas/CanvasQuery.h"
#include "game/core/GameData.h"
#include "game/core/Progression.h"
#include "game/core/Wallet.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/screens/DailyRewardWindow.h"
#include "game/ui/screens/RailwayUIParts.h"
#include "support/TestGame.h"
#include "support/TrackLayout.h"

#include <gtest/gtest.h>

namespace Railway::Game {

/// The real canvas over a depot on one straight track.
inline RailwayUI& BuildMainScreen() {
    TrackLayout track;
    TrackNode* deadEnd = track.Straight(1000).StartNode();
    Object::Create("Depot").Add<TrainSpawner>().depotDeadEnds = {deadEnd};
    Content::BuildPlayer();
    return Content::BuildMainCanvas();
}

/// That, with the real catalog and no lesson running.
class MainScreen : public testing::Test {
protected:
    using Stage = RailwayUI::Screen;

    // Declared before the game because Build reads it. A test sets it and restarts, and the change
    // is then made again at each later build.
    std::function<void(RailwayUI&)> editCanvas;
    TestGame game{{.catalog = GameData::LoadCatalog(), .build = [this](RailwayGame&) { Build(); }}};

    MainScreen() { Settle(); }

    static RailwayUI& Screens() { return *Scene::Find<RailwayUI>(); }
    static bool Shows(std::string_view text) { return CanvasQuery::ShowsText(text); }

    /// Long enough for a fade and a refresh.
    void Settle() { game.Run(0.4f); }

    void Press(UiButton* button) {
        // A button that is hidden or disabled is not clicked. The failure returns from Press
        // alone, so the test continues.
        ASSERT_TRUE(button->IsRunning() && button->IsInteractable()) << button->Owner().Path();
        button->Click();
        Settle();
    }
    void Press(const Ref<MenuButton>& tile) { Press(tile->button); }
    /// The button at a path below an object.
    void Press(UiParent parent, std::string_view path) { Press(parent.Get().Find(path)->Get<UiButton>()); }

    void Depart() {
        Press(Screens().Depot().view.mainButton);
        Press(Screens().Consist().view.departButton);
        // Pressing depart starts a showcase, and the driving screen is current once its duration
        // has passed.
        game.Run(Screens().Showcase().departDuration);
        ASSERT_EQ(Screens().Current(), Stage::Driving);
    }
    // Adds just what is missing: with 30 of 100 points it gives 70.
    void GainLevel() { game->Progression().AddXp(game->Progression().XpToNext() - game->Progression().Xp(), "test"); }

private:
    void Build() {
        RailwayUI& ui = BuildMainScreen();
        // Otherwise the daily reward would open over the depot. It is set before editCanvas runs,
        // so a test can still turn it back on.
        ui.Windows().view.dailyWindow->showOnStart = false;
        if (editCanvas) editCanvas(ui);
    }
};

}  // namespace Railway::Game
