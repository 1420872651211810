#pragma once

#include "game/ui/kit/MenuButton.h"
#include "game/ui/kit/ScreenPart.h"

#include <set>

namespace Railway::Game {

struct JobCompleted;
class RailwayGame;

struct MenuTilesView {
    Ref<MenuButton> shopButton, baseButton, factoriesButton, tasksButton, achievementsButton, exchangeButton;
    Ref<MenuButton> passButton, leaderboardButton;
    Ref<MenuButton> settingsButton;  ///< in the top bar it takes turns with the pause button
    Ref<MenuButton> dailyButton;     ///< without it the shop's tile carries the daily reward's badge
};

/// The tiles of the main menu: where they lead, which are still locked, and which have something to collect.
class MenuTiles final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    MenuTilesView view;

    void Wire();
    void OnGameReady();
    void OnJobCompleted(const JobCompleted& completed);
    /// The locks first, since a locked tile shows no badge.
    void UpdateBadges();
    /// Gives the corner of the top bar to the pause button, or to the settings tile.
    void ShowCorner(bool driving);

    /// Lets a tile's label wrap.
    static void TwoLineLabel(const Ref<MenuButton>& tile);
    static bool TasksClaimable(RailwayGame& game);
    static bool AchievementsClaimable(RailwayGame& game);
    static bool PassClaimable(RailwayGame& game);

private:
    void UpdateLocks();
    void OpenLeaderboard();
    bool SettingsInTopBar() const;
    void PlaceSettingsButton();

    std::set<std::string> unseenJobs;  ///< kinds of jobs that finished since their tile was last tapped
};

}  // namespace Railway::Game
