/*
 * Draws the season pass in one of two forms: a scrolling strip of columns when a column template
 * exists, or plain list rows when it does not. Both read levels, rewards and claims from the pass
 * at each fill and keep no copy of them. Both lead a press to Claim, which asks the objectives
 * service for the reward and refreshes the screen. Levels are counted from 0 in the code and from
 * 1 in what the player reads.
 */
#include "game/ui/windows/PassWindow.h"

#include "game/core/GameClock.h"
#include "game/economy/ObjectivesService.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/RewardLooks.h"
#include "game/ui/windows/RowText.h"

namespace Railway::Game {
namespace {

using namespace RowText;
using Widgets::SetActive;
using Widgets::SetText;

constexpr Color PremiumColor{0.62f, 0.45f, 0.12f, 1};

const SeasonPass& Pass() {
    return RailwayGame::Instance->Objectives();
}

// The pass level is the number of levels reached, while `level` is an index: at pass level 3 the
// indexes 0, 1 and 2 can be claimed and 3 cannot. A slot without a reward is never claimable.
bool Claimable(int level, bool premium) {
    return level < Pass().BpLevel() && Pass().BpReward(level, premium) && !Pass().BpClaimed(level, premium);
}

std::string RewardLabel(int level, bool premium) {
    const auto reward = Pass().BpReward(level, premium);
    return !reward ? "—" : Pass().BpClaimed(level, premium) ? Loc::T("ui.done") : reward->Describe();
}

}  // namespace

// Columns are built on demand and then reused. If 30 exist and the season has 20 levels, indexes
// 20 to 29 are switched off and not filled, so no reward is asked for beyond the season's end.
void PassWindow::UpdatePass() {
    UpdateSummary();
    if (!view.passColumns) return;

    const int levels = Pass().BpLevels();
    while (std::ssize(passInstances) < levels) AddColumn();
    for (int level = 0; level < std::ssize(passInstances); ++level) {
        SetActive(passInstances[level], level < levels);
        if (level < levels) FillColumn(*passInstances[level], level);
    }
    // The exchange spends the request, so later fills, such as the one after a claim, leave the
    // strip where the player has moved it.
    if (view.passScroll && std::exchange(passScrollPending, false)) ScrollToReached();
}

void PassWindow::UpdateSummary() const {
    const SeasonPass& pass = Pass();
    SetText(view.passLevelText, Loc::T("ui.pass.level_big", pass.BpLevel(), pass.BpLevels()));
    SetText(view.passTimeText, Loc::T("ui.pass.time_left", GameClock::FormatDuration(pass.BpSecondsLeft())));
    if (!view.passProgress) return;
    // At the last level there is no next one to measure against, so the bar is full and says so.
    if (pass.BpLevel() >= pass.BpLevels()) return view.passProgress->Set(1, Loc::T("ui.up.max"));
    const int points = pass.BpPointsInLevel(), needed = pass.BpPointsPerLevel();
    // 30 points of 120 fill a quarter of the bar. The floor of 1 prevents a division by zero when
    // the balance gives no points per level.
    view.passProgress->Set(static_cast<float>(points) / static_cast<float>(std::max(1, needed)),
                           Format("{0} / {1}", points, needed));
}

void PassWindow::AddColumn() {
    // The index is the count before the new column is added, so a column's place in passInstances
    // is its level. The buttons are wired to it just once, here, which holds only while columns
    // are neither removed nor reordered.
    const int level = static_cast<int>(passInstances.size());
    PassColumn& column = Ui::Clone(*view.passColumnTemplate, view.passColumns, Format("Level{0}", level + 1));
    WireReward(column.premium, level, true);
    WireReward(column.free, level, false);
    passInstances.emplace_back(column);
}

void PassWindow::WireReward(const PassRewardCard* card, int level, bool premium) {
    if (card) Widgets::OnlyOn(card->button, [this, level, premium] { Claim(level, premium); });
}

void PassWindow::FillColumn(const PassColumn& column, int level) const {
    SetText(column.level, std::to_string(level + 1));
    if (column.levelBackground)
        column.levelBackground->SetColor(level < Pass().BpLevel() ? passReachedColor : passLockedColor);
    FillReward(column.premium, level, true);
    FillReward(column.free, level, false);
}

void PassWindow::FillReward(PassRewardCard* card, int level, bool premium) const {
    if (!card) return;
    const auto reward = Pass().BpReward(level, premium);
    // The whole card goes when the level has nothing on this track, and the return keeps the old
    // contents from being touched.
    card->Owner().SetActive(reward.has_value());
    if (!reward) return;

    const RewardLook look = PrimaryReward(ui, *reward);
    if (card->icon && look.sprite) card->icon->SetSprite(look.sprite);
    SetText(card->type, look.type);
    SetText(card->amount, look.amount);

    const bool claimed = Pass().BpClaimed(level, premium), claimable = Claimable(level, premium);
    // A reward is known to exist by now, so one that is neither claimed nor claimable belongs to a
    // level not yet reached.
    SetActive(card->lockMark, !claimed && !claimable);
    SetActive(card->claimedMark, claimed);
    SetActive(card->glow, claimable);
    if (card->button) card->button->SetInteractable(claimable);
}

/// Right after opening, the view shows the last level reached: the start before the second level, the end at the last.
void PassWindow::ScrollToReached() const {
    const int reached = Pass().BpLevel(), levels = Pass().BpLevels();
    UiScrollView& scroll = *view.passScroll;
    // Columns may have been added or shown a moment ago, so the layout is brought up to date
    // before the position is set against it.
    scroll.Frame().LayOutNow();
    // With 11 levels and 6 reached this is 5 / 10, the middle. With none reached it would be -0.1
    // and is clamped to 0; a single level would divide by zero and takes the start instead.
    scroll.SetHorizontalPosition(levels > 1 ? Clamp01(static_cast<float>(reached - 1) / static_cast<float>(levels - 1))
                                            : 0);
}

void PassWindow::FillPass() {
    const SeasonPass& pass = Pass();
    if (pass.BpLevels() == 0) return List().Line("no_bp", Loc::T("ui.no_balance"));
    List().Line("bp_info",
                Loc::T("ui.pass.info", pass.BpLevel(), pass.BpLevels(), pass.BpPointsInLevel(), pass.BpPointsPerLevel(),
                       GameClock::FormatDuration(pass.BpSecondsLeft())),
                56);
    List().Line("bp_how", Small(Loc::T("ui.pass.how")));
    for (int level = 0; level < pass.BpLevels(); ++level) LevelRow(level);
}

// The braced lists run in parallel, the free track first and the premium track second; label,
// state, action and colour of a button must keep the same place.
void PassWindow::LevelRow(int level) {
    List().Buttons("bp" + std::to_string(level),
                   Tinted(level < Pass().BpLevel() ? GoodTint : "aaaaaa", Loc::T("ui.pass.level", level + 1)),
                   {RewardLabel(level, false), RewardLabel(level, true)},
                   {Claimable(level, false), Claimable(level, true)},
                   {[this, level] { Claim(level, false); }, [this, level] { Claim(level, true); }},
                   {ui.Windows().buttonColor, PremiumColor}, 64, 400);
}

// The reward is fetched first so that it can be named once the claim succeeds. TryClaimBp has the
// final say, and the refresh follows either way, so a button that was out of date is redrawn too.
void PassWindow::Claim(int level, bool premium) {
    const auto reward = Pass().BpReward(level, premium);
    if (reward && Root().Objectives().TryClaimBp(level, premium)) SayReceived(reward->Describe());
    ui.Refresh();
}

}  // namespace Railway::Game
