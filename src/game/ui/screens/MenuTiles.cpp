/*
 * Ties the tiles of the menu to their windows and keeps their locks, badges and place up to date.
 * A finished job puts its kind into `unseenJobs`, `UpdateBadges` shows it on a tile, and a tap on
 * that tile takes it out again. The other badges keep no state here: they are worked out anew from
 * the game's services at every update. A layout may lack a tile, which then gets no handler, lock
 * or badge.
 */
#include "game/ui/screens/MenuTiles.h"

#include "game/core/GameBalance.h"
#include "game/core/GameEvents.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/StorePlatform.h"
#include "game/core/Unlocks.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/platform/GameCenterService.h"
#include "game/platform/GpgsService.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/PauseMenu.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/TopBar.h"

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr const char* BaseJob = "upgrade_base";
constexpr const char* ResearchJob = "research";
constexpr const char* FactoryJob = "upgrade_factory";

void OnTap(const MenuButton* tile, std::function<void()> action) {
    if (tile) Widgets::On(tile->button, std::move(action));
}

void SetBadge(MenuButton* tile, bool on) {
    if (tile) tile->SetBadge(on);
}

}  // namespace

void MenuTiles::Wire() {
    // The inner handler copies `window` and `jobsShown`, because it runs long after the parameters
    // of this lambda are gone. It forgets the job kinds before it opens the window, so whatever is
    // refreshed by the opening already finds them seen.
    const auto leadsTo = [this](MenuButton* tile, Ref<UiWindow> window, std::vector<std::string> jobsShown = {}) {
        OnTap(tile, [this, window, jobsShown] {
            for (const std::string& kind : jobsShown) unseenJobs.erase(kind);
            ui.OpenWindow(window);
        });
    };
    const MenuWindowsView& windows = ui.Windows().view;
    leadsTo(view.shopButton, windows.shopWindow);
    // The kinds listed for a tile must match those that `UpdateBadges` tests for it. A kind tested
    // there but not erased here would keep the badge lit after the tap.
    leadsTo(view.baseButton, windows.baseWindow, {BaseJob, ResearchJob});
    leadsTo(view.factoriesButton, windows.factoriesWindow, {FactoryJob});
    leadsTo(view.tasksButton, windows.tasksWindow);
    leadsTo(view.achievementsButton, windows.achievementsWindow);
    leadsTo(view.exchangeButton, windows.exchangeWindow);
    leadsTo(view.passButton, windows.passWindow);
    leadsTo(view.settingsButton, windows.settingsWindow);
    OnTap(view.leaderboardButton, [this] { OpenLeaderboard(); });
    if (!StorePlatform::LeaderboardAvailable()) Widgets::SetActive(view.leaderboardButton, false);
}

// Asks the gate itself, since the leaderboards of the platform services open without passing
// through `OpenWindow`. Google Play Games comes first, then Game Center, and the game's own window
// serves where neither is supported.
void MenuTiles::OpenLeaderboard() {
    if (!ui.GateFeature(Feature::Leaderboard)) return;
    if (GpgsService::Supported())
        GpgsService::ShowLeaderboard();
    else if (GameCenterService::Supported())
        GameCenterService::ShowLeaderboard();
    else
        ui.OpenWindow(ui.Windows().view.leaderboardWindow);
}

void MenuTiles::OnGameReady() {
    PlaceSettingsButton();
    TwoLineLabel(view.passButton);
    // Starts with a clean slate: jobs that finished before this call light no badge.
    unseenJobs.clear();
}

void MenuTiles::OnJobCompleted(const JobCompleted& completed) {
    // A set holds each kind once, so three finished factory upgrades leave one entry, and a single
    // tap clears them all.
    if (completed.job) unseenJobs.insert(completed.job->kind);
}

// Tasks and settings have no entry in the table, so their tiles are never locked here. The plus
// buttons beside coins and gems follow the shop's gate, but they are hidden rather than shown as
// locked.
void MenuTiles::UpdateLocks() {
    const std::pair<MenuButton*, Feature> gates[] = {
        {view.shopButton, Feature::Shop},         {view.factoriesButton, Feature::FactoriesView},
        {view.exchangeButton, Feature::Exchange}, {view.achievementsButton, Feature::Achievements},
        {view.passButton, Feature::BattlePass},   {view.leaderboardButton, Feature::Leaderboard},
        {view.baseButton, Feature::BaseUpgrades}, {view.dailyButton, Feature::DailyReward},
    };
    for (const auto& [tile, feature] : gates)
        if (tile) tile->SetLocked(RailwayUI::LockLevel(feature));
    ui.Pause().UpdateLocks();
    Widgets::SetActive(ui.Top().view.coinsPlus, Unlocks::Open(Feature::Shop));
    Widgets::SetActive(ui.Top().view.gemsPlus, Unlocks::Open(Feature::Shop));
}

// Needs a living `RailwayGame::Instance`, which it dereferences unchecked.
void MenuTiles::UpdateBadges() {
    UpdateLocks();
    RailwayGame& game = *RailwayGame::Instance;
    const bool rewardWaits = game.Objectives().CanClaimDailyReward();
    SetBadge(view.dailyButton, rewardWaits);
    // One waiting reward lights one tile: the daily tile if the layout has it, otherwise the
    // shop's.
    SetBadge(view.shopButton, rewardWaits && !view.dailyButton);
    SetBadge(view.tasksButton, TasksClaimable(game));
    SetBadge(view.achievementsButton, AchievementsClaimable(game));
    SetBadge(view.passButton, PassClaimable(game));
    SetBadge(view.baseButton, unseenJobs.contains(BaseJob) || unseenJobs.contains(ResearchJob));
    SetBadge(view.factoriesButton, unseenJobs.contains(FactoryJob));
}

// True if either section has something to hand in, and a section that is still locked does not
// count. A task with progress 5 of 5 counts until it is claimed; one at 4 of 5 does not.
bool MenuTiles::TasksClaimable(RailwayGame& game) {
    const auto finished = [](const auto& task) { return !task->claimed && task->progress >= task->target; };
    const auto inStock = [&](const auto& order) { return game.Orders().CanComplete(order); };
    return (Unlocks::Open(Feature::DailyTasks) && std::ranges::any_of(game.Objectives().DailyTasks(), finished)) ||
           (Unlocks::Open(Feature::Orders) && std::ranges::any_of(game.Orders().Orders(), inStock));
}

bool MenuTiles::AchievementsClaimable(RailwayGame& game) {
    // Without a balance there is no list of achievements to go through, so nothing can be claimed.
    if (!game.Balance() || !Unlocks::Open(Feature::Achievements)) return false;
    const ObjectivesService& objectives = game.Objectives();
    return std::ranges::any_of(game.Balance()->achievements, [&](const auto& achievement) {
        return achievement && !objectives.IsClaimed(achievement) &&
               objectives.AchievementProgress(achievement) >= achievement->target;
    });
}

bool MenuTiles::PassClaimable(RailwayGame& game) {
    if (!Unlocks::Open(Feature::BattlePass)) return false;
    const ObjectivesService& objectives = game.Objectives();
    // Tiers count from 0, so level 3 looks at tiers 0, 1 and 2, and level 0 at none. Each tier is
    // asked for its free reward and then its premium one; a side without a reward is passed over.
    for (int tier = 0; tier < objectives.BpLevel(); ++tier)
        for (const bool premium : {false, true})
            if (objectives.BpReward(tier, premium) && !objectives.BpClaimed(tier, premium)) return true;
    return false;
}

void MenuTiles::ShowCorner(bool driving) {
    const Ref<UiButton>& pause = ui.Top().view.pauseButton;
    Widgets::SetActive(pause, driving);
    // Where the tile stands beside the pause button it has taken the button's place, so the two take turns.
    const bool besidePause =
        view.settingsButton && pause && view.settingsButton->Owner().Parent() == pause->Owner().Parent();
    // The tile is hidden only while driving and only if it shares a parent with the pause button.
    // If it stands elsewhere, or either button is missing, it stays on in both states.
    Widgets::SetActive(view.settingsButton, !driving || !besidePause);
    if (!driving) PlaceSettingsButton();
}

// Also vouches that the settings tile and the pause button exist, which `PlaceSettingsButton`
// relies on when it dereferences both.
bool MenuTiles::SettingsInTopBar() const {
    const TopBarView& top = ui.Top().view;
    return view.settingsButton && top.topBar && top.pauseButton && top.topBar == view.settingsButton->Owner().Parent();
}

void MenuTiles::PlaceSettingsButton() {
    if (!SettingsInTopBar()) return;
    const UiRect& corner = ui.Top().view.pauseButton->Frame();
    Object& tile = view.settingsButton->Owner();
    tile.Get<UiRect>()->Place(At::Point(corner.AnchorMin(), corner.Pivot(), corner.Position(), corner.Size()));
    tile.Get<UiRect>()->SetScale(1).SetRotation(0);
    // The pieces are sized from the pause button: at 100 by 100 the tile's face fills all of it
    // and the circle is 68 by 68. A piece that the tile lacks is skipped.
    for (const auto& [name, share] : {std::pair("Tile", 1.f), std::pair("Circle", 0.68f)})
        if (auto* piece = Widgets::FindChild<UiRect>(tile, name)) piece->Place(At::Center({}, corner.Size() * share));
    Widgets::SetActive(view.settingsButton->label, false);
}

void MenuTiles::TwoLineLabel(const Ref<MenuButton>& tile) {
    // The height doubles as the mark that the work is done. A label 30 high moves down by 6 and
    // becomes 46 high, so a second call finds 46 and returns; without this test every call would
    // push the label 6 lower.
    if (!tile || !tile->label || tile->label->Frame().Height() >= 44) return;
    UiRect& rect = tile->label->Frame();
    rect.SetPosition(rect.Position() - Vec2(0, 6)).SetHeight(46);
    tile->label->SetWrap(true).SetTruncate(true).SetLineSpacing(0.9f).SetBestFit(14, 21);
}

}  // namespace Railway::Game
