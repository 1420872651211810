/*
 * Fills the list of achievements from the balance asset, with a count of claimed ones and the ways
 * to other lists above it. Each row takes its state afresh from the objectives service at every
 * fill, and that state picks a plain line, a trackable goal or a claim button. A claim goes back
 * through the same service, and the reward is announced only if it succeeds.
 */
#include "game/ui/windows/AchievementsWindow.h"

#include "engine/base/Utf8.h"
#include "game/core/GameBalance.h"
#include "game/economy/ObjectivesService.h"
#include "game/photo/PhotoTasks.h"
#include "game/photo/PhotoTasksWindow.h"
#include "game/platform/GameCenterService.h"
#include "game/platform/GpgsService.h"
#include "game/ui/kit/GameIcons.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/RowText.h"
#include "game/ui/windows/WindowBodies.h"

namespace Railway::Game {
namespace {

using namespace RowText;

constexpr float RowHeight = 104;
constexpr float ServiceRowHeight = 64;
constexpr int BarCells = 16;
constexpr std::string_view EmptyTint = "3a3f47";  ///< the share still to do: dark grey
constexpr int ConditionSize = 21;

// The block is a single code point but several bytes in UTF-8, so it is repeated as UTF-32 and
// encoded afterwards. The count must not be negative, since it becomes an unsigned length.
std::string Blocks(int count) {
    return Utf8::Encode(std::u32string(count, U'█'));
}

}  // namespace

void AchievementsWindow::FillAchievements() {
    if (!RequireBalance()) return;
    const auto& all = Root().Balance()->achievements;
    const auto claimed = [](const auto& achievement) {
        return achievement && Root().Objectives().IsClaimed(achievement);
    };
    List().Line("ach_info", Loc::T("ui.ach.info", std::ranges::count_if(all, claimed), all.size()), 48);
    PhotoRow();
    ServiceRows();
    for (const auto& achievement : all) {
        if (!achievement || achievement->key.empty()) continue;
        AchievementRow(achievement);
        // Icon is given no row key, so it has to follow straight after the row it belongs to.
        List().Icon(GameIcons::Achievement(achievement.get()));
    }
}

void AchievementsWindow::PhotoRow() {
    if (!PhotoTasks::Instance) return;
    const auto& tasks = PhotoTasks::Instance->Tasks();
    const auto done = std::ranges::count_if(tasks, [](const auto& task) { return PhotoTasks::IsDone(task.key); });
    const std::string text = Titled(Loc::T("photo.tasks_row"), Loc::T("photo.tasks_row_hint", done, tasks.size()));
    List().ActionRow("ach_photo", text, Loc::T("photo.open"), true, PhotoTasksWindow::Open, 84);
}

void AchievementsWindow::ServiceRows() {
    const auto entry = [this](std::string_view key, const std::string& text, void (*show)()) {
        List().ActionRow(key, text, Loc::T("ui.gpgs.open"), true, show, ServiceRowHeight);
    };
    if (GpgsService::Supported()) entry("ach_gpgs", Loc::T("ui.gpgs.achievements_hint"), GpgsService::ShowAchievements);
    if (GameCenterService::Supported())
        entry("ach_gc", Loc::T("ui.gc.achievements_hint"), GameCenterService::ShowAchievements);
}

void AchievementsWindow::AchievementRow(const std::shared_ptr<AchievementDef>& achievement) {
    const std::string key = "ach_" + achievement->key;
    const double progress = Root().Objectives().AchievementProgress(achievement), target = achievement->target;
    const bool claimed = Root().Objectives().IsClaimed(achievement);
    const std::string reward = Loc::T("ui.reward", achievement->reward.Describe());

    // A secret shows its reward but not its name or condition. Reaching the target reveals it even
    // before the claim, because the claim button below needs the full text.
    if (achievement->secret && !claimed && progress < target)
        return List().Line(key, Bold(Loc::T("ui.ach.secret")) + "\n" + Sized(ConditionSize, "???") + Below(reward),
                           RowHeight);

    // The floor under the target avoids a division by zero. With a target of 0, a progress of 0
    // gives an empty bar, and a progress of 5 gives a huge share that Bar cuts to full.
    const std::string text =
        Bold(achievement->LocalizedName()) + "\n" +
        Sized(ConditionSize, GoalTracker::AchievementCondition(*achievement)) +
        Below(Bar(progress / std::max(1e-9, target)) + "  " + OutOf(progress, target) + "   " + reward);
    // Claimed is tested before progress, so a claimed achievement stays marked as done even if its
    // progress reads below the target.
    if (claimed) return List().Line(key, text + DoneMark(), RowHeight);
    if (progress < target)
        return ui.Bodies().goals.TrackRow(key, text, GoalTracker::AchievementKey(*achievement), RowHeight);

    // The button keeps its own shared pointer, so the definition outlives this fill. The service
    // decides again at the press.
    const auto claim = [this, achievement] {
        if (Root().Objectives().TryClaimAchievement(achievement)) SayReceived(achievement->reward.Describe());
    };
    List().ActionRow(key, text, Loc::T("ui.btn.claim"), true, claim, RowHeight, UiList::ClaimGreen);
}

std::string AchievementsWindow::Bar(double fraction) {
    // Counted in single precision: a share a hair short of whole fills the bar, and one beyond a float's range counts
    // as nothing.
    const float share = static_cast<float>(fraction) * BarCells;
    // Half gives 8 of 16 cells, and 0.99 gives 15.84, which is floored to 15. The finite test must
    // come before the conversion to int, which is undefined for infinity or NaN. The two parts add
    // up to 16, so the bar keeps its length.
    const int cells = std::isfinite(share) ? std::clamp(FloorToInt(share), 0, BarCells) : 0;
    return Tinted(GoodTint, Blocks(cells)) + Tinted(EmptyTint, Blocks(BarCells - cells));
}

}  // namespace Railway::Game
