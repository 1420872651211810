/*
 * Words the line that tells the player what to do now, and keeps the single pinned goal in the
 * saved state. The key builders write a pin as prefixed text, and PinnedLine takes it apart again
 * and hands it to the lookup for that kind of goal. Each lookup returns nothing when its goal is
 * gone or done with, and TrackedText takes that as the sign to drop the pin. ObjectiveText tries
 * its sources in a fixed order and takes the first that has a line.
 */
#include "game/ui/windows/GoalTracker.h"

#include "engine/base/Utf8.h"
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameClock.h"
#include "game/core/GameState.h"
#include "game/economy/FactoryService.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/track/CargoStation.h"
#include "game/trains/Autopilot.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/TopBar.h"
#include "game/ui/windows/RowText.h"

namespace Railway::Game {
namespace {

using MissionTexts::Num;
using MissionTexts::Site;
using Line = std::optional<std::string>;

// These prefixes end up in saved games, so changing one makes existing pins unreadable, and they
// are dropped at the next look. None may be the beginning of another, as PinnedLine takes the
// first that fits.
constexpr std::string_view TaskPrefix = "task:", AchievementPrefix = "ach:", OrderPrefix = "order:";
constexpr std::string_view CargoStatPrefix = "cargo_";

// Stats whose sentence needs no more than the target number, each with its text key. A stat that
// needs a unit, a name or money formatting is handled separately in AchievementCondition.
constexpr std::pair<std::string_view, const char*> CountedConditions[] = {
    {"passengers", "ach.cond.passengers"}, {"cargo_total", "ach.cond.cargo_total"},
    {"distance_km", "ach.cond.distance"},  {"orders_done", "ach.cond.orders"},
    {"runs_done", "ach.cond.runs"},
};

std::string WithCondition(const std::string& line, std::string_view condition) {
    return line + "\n" + RowText::Sized(18, condition);
}

Line MissionLine(RailwayGame& game) {
    const ObjectivesService& objectives = game.Objectives();
    const auto mission = objectives.CurrentMission();
    if (!mission) return {};
    // Progress is capped for display: 12 of 10 reads as 10 of 10.
    return WithCondition(Loc::T("ui.obj.mission", objectives.MissionNumber(), mission->LocalizedName(),
                                Num(std::min(objectives.MissionProgress(), mission->target)), Num(mission->target)),
                         MissionTexts::MissionCondition(*mission));
}

std::string OrderLine(RailwayGame& game, const OrderState& order) {
    std::vector<std::string> parts;
    for (const StockEntry& item : order.items) {
        // Stock beyond the need is not shown: 14 held for an item of 10 reads 10/10. Held rounds
        // down and needed rounds up, so 9.9 of 10 reads 9/10 and does not look complete.
        const float held = std::min(game.Factories().WarehouseAmount(item.good), item.amount);
        parts.push_back(Format("{0} {1}/{2}", GoodName(item.good), FloorToInt(held), CeilToInt(item.amount)));
    }
    return Loc::T("ui.obj.order", Utf8::Join(parts, ", "));
}

// Reads the part after the prefix, such as "2:7": position 2 in today's list, template 7. The
// position is checked against the list because the pin comes from a save and the list may have
// changed since. A finished task keeps its line until it is claimed.
Line PinnedTask(RailwayGame& game, std::string_view place) {
    const std::vector<std::string> numbers = Utf8::Split(place, ':');
    if (numbers.size() != 2) return {};
    const auto& tasks = game.Objectives().DailyTasks();
    const auto index = ParseInteger(numbers[0]);
    if (!index || *index < 0 || *index >= std::ssize(tasks)) return {};
    const auto& task = tasks[*index];
    // A number that does not parse compares as unequal here, so a damaged pin lapses like an
    // outdated one.
    if (task->claimed || ParseInteger(numbers[1]) != task->templateIndex) return {};
    return MissionTexts::TaskLine(game.Objectives(), task);
}

Line PinnedAchievement(RailwayGame& game, std::string_view key) {
    if (!game.Balance()) return {};
    for (const auto& achievement : game.Balance()->achievements) {
        if (!achievement || achievement->key != key || game.Objectives().IsClaimed(achievement)) continue;
        const double progress = game.Objectives().AchievementProgress(achievement);
        // Unlike a daily task, an achievement loses its pin as soon as the target is reached,
        // before the reward is claimed.
        if (progress >= achievement->target) return {};
        return WithCondition(
            Loc::T("ui.obj.achievement", achievement->LocalizedName(), Num(progress), Num(achievement->target)),
            GoalTracker::AchievementCondition(*achievement));
    }
    return {};
}

// An order that has left the list yields nothing, which ends the pin. An id that does not parse
// equals no order's id.
Line PinnedOrder(RailwayGame& game, std::string_view id) {
    for (const auto& order : game.Orders().Orders())
        if (ParseInteger(id) == order->id) return OrderLine(game, *order);
    return {};
}

Line PinnedLine(RailwayGame& game, std::string_view goal) {
    // The mission pin names no particular mission, so it carries over to the next one when the
    // current one is finished.
    if (goal == GoalTracker::MissionKey) return MissionLine(game);
    if (goal.starts_with(TaskPrefix)) return PinnedTask(game, goal.substr(TaskPrefix.size()));
    if (goal.starts_with(AchievementPrefix)) return PinnedAchievement(game, goal.substr(AchievementPrefix.size()));
    if (goal.starts_with(OrderPrefix)) return PinnedOrder(game, goal.substr(OrderPrefix.size()));
    return {};
}

Line AutopilotLine() {
    const Autopilot* autopilot = Autopilot::Instance;
    if (!autopilot || !autopilot->Active() || !autopilot->Target()) return {};
    // The distance can fall below zero, and is then shown as 0.
    return Loc::T("ui.autopilot.status", autopilot->Target()->DisplayName(),
                  FormatNumber(std::max(0.f, autopilot->RemainingMeters()), "0"));
}

Line RunLine(const OrdersService& orders) {
    const auto run = orders.ActiveRun();
    if (!run) return {};
    const auto [from, to] = OrdersService::CurrentLeg(run);
    const auto left = orders.SecondsLeft(run);
    // A run without a time limit at the moment gets the waiting text; one that has overrun shows a
    // duration of zero.
    if (!left) return Loc::T("ui.obj.run_wait", Site(from), Site(to));
    return Loc::T("ui.obj.run", Site(from), Site(to), GameClock::FormatDuration(std::max<std::int64_t>(0, *left)));
}

// The first daily task that still needs work. One that is complete but unclaimed is passed over,
// as there is nothing left to do for it but collect.
Line OpenTaskLine(const ObjectivesService& objectives) {
    for (const auto& task : objectives.DailyTasks())
        if (!task->claimed && task->progress < task->target) return MissionTexts::TaskLine(objectives, task);
    return {};
}

std::string OrdersSummary(const OrdersService& orders) {
    const auto ready = std::ranges::count_if(orders.Orders(), [&](const auto& one) { return orders.CanComplete(one); });
    return Loc::T("ui.obj.orders", orders.Orders().size(), ready);
}

std::shared_ptr<GoodDefinition> FindGood(std::string_view id) {
    const GameCatalog* catalog = RailwayGame::Instance->Catalog();
    return catalog ? catalog->Good(id) : nullptr;
}

}  // namespace

std::string GoodName(const std::string& goodId) {
    const auto good = FindGood(goodId);
    return good ? good->LocalizedName() : goodId;
}

const std::string& GoalTracker::TrackedGoal() {
    return Root().State().trackedGoal;
}

// Position 2 with template 7 becomes "task:2:7"; PinnedTask relies on this order and on the colon
// between them.
std::string GoalTracker::TaskKey(int index, const TaskProgress& task) {
    return Format("{0}{1}:{2}", TaskPrefix, index, task.templateIndex);
}

std::string GoalTracker::AchievementKey(const AchievementDef& achievement) {
    return std::string(AchievementPrefix) + achievement.key;
}

std::string GoalTracker::OrderKey(const OrderState& order) {
    return std::string(OrderPrefix) + std::to_string(order.id);
}

void GoalTracker::TrackRow(std::string_view key, std::string_view text, const std::string& goal, float height) {
    const std::string& label = Loc::T(goal == TrackedGoal() ? "ui.track.on" : "ui.track");
    const auto toggle = [this, goal] { Toggle(goal); };
    List().ActionRow(key, text, label, true, toggle, height);
}

// There is room for one pin: a second goal replaces the first, and the pinned goal itself clears
// it. The top bar is rewritten here at once, after the state has changed, since its text is worked
// out from the new pin.
void GoalTracker::Toggle(const std::string& goal) {
    Root().State().trackedGoal = goal == TrackedGoal() ? "" : goal;
    Root().RequestSave();
    Widgets::SetText(ui.Top().view.objectiveText, ObjectiveText());
    ui.Refresh();
}

// Not a plain getter: a pin that no longer yields a line is erased and a save requested. The line
// is worked out before the erasing, because the lookups read the key through views into that same
// string.
Line GoalTracker::TrackedText() {
    if (TrackedGoal().empty()) return {};
    Line line = PinnedLine(Root(), TrackedGoal());
    if (!line) {
        Root().State().trackedGoal.clear();
        Root().RequestSave();
    }
    return line;
}

// Each source is asked only if those before it had nothing. While the autopilot or a run supplies
// the line, the pin is therefore not looked at, and a stale one stays until they are over. The
// orders summary always has text, so the result needs no further fallback.
std::string GoalTracker::ObjectiveText() {
    Line line = AutopilotLine();
    if (!line) line = RunLine(Root().Orders());
    if (!line) line = TrackedText();
    if (!line) line = MissionLine(Root());
    if (!line) line = OpenTaskLine(Root().Objectives());
    return line ? *line : OrdersSummary(Root().Orders());
}

// An authored description wins; otherwise the sentence is put together from the stat key and the
// target.
std::string GoalTracker::AchievementCondition(const AchievementDef& achievement) {
    if (std::string description = achievement.LocalizedDescription(); !description.empty()) return description;

    const std::string_view stat = achievement.statKey;
    const std::string target = Num(achievement.target);
    // This has to come before the prefix test below: "cargo_total" also starts with "cargo_", and
    // would be looked up as a good called "total".
    for (const auto& [counted, key] : CountedConditions)
        if (stat == counted) return Loc::T(key, target);
    if (stat == "money_earned")
        return Loc::T("ach.cond.money", RailwayUI::Money(TruncateToInt<std::int64_t>(achievement.target)));
    // What follows the prefix is a good's id. If the catalog does not know it, the general
    // sentence with the bare stat key is used.
    if (const auto good = stat.starts_with(CargoStatPrefix) ? FindGood(stat.substr(CargoStatPrefix.size())) : nullptr)
        return Loc::T("ach.cond.cargo_good", target, good->LocalizedUnit(), good->LocalizedName());
    return Loc::T("ach.cond.other", stat, target);
}

}  // namespace Railway::Game
