/*
 * Draws the day's tasks from the balance's templates and advances them from game events. BindTasks
 * connects the handlers, each of which turns its event into a task kind and an amount for
 * Progress; that raises the matching tasks up to their targets. TryClaimTask then pays the
 * template's reward. EnsureDay has to be called for a new day's tasks to appear, since the
 * handlers work on whatever list the state holds.
 */
#include "game/economy/DailyTaskBoard.h"

#include "engine/base/SubtractiveRandom.h"
#include "game/core/Analytics.h"
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameEvents.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/Unlocks.h"
#include "game/core/Wallet.h"
#include "game/economy/FactoryService.h"
#include "game/economy/OnboardingChain.h"
#include "game/localisation/Loc.h"

namespace Railway::Game {
namespace {

TaskKind KindOf(const TaskProgress& task) {
    return static_cast<TaskKind>(task.kind);
}

/// Only work counts as earning: not gifts, the staff's income or the sale of a vehicle.
bool IsEarned(std::string_view reason) {
    constexpr std::string_view NotWork[] = {"", "debug", "sell_wagon", "sell_loco"};
    // Whole families are left out by prefix, such as "reward_buy_coins" and "passive_drivers". A
    // reason that is not excluded here counts as work, so a new kind of gift needs one of these
    // prefixes or an entry in the list.
    return !reason.starts_with("reward") && !reason.starts_with("passive") && std::ranges::count(NotWork, reason) == 0;
}

TaskProgress DrawTask(const TaskTemplate& pattern, int templateIndex, SubtractiveRandom& random) {
    // Next leaves out its upper bound, so the + 1 lets maxTarget itself be drawn.
    const int drawn = random.Next(pattern.minTarget, pattern.maxTarget + 1);
    TaskProgress task;
    task.kind = static_cast<int>(pattern.kind);
    task.good = pattern.good ? pattern.good->id : "";
    // Rounds the draw down to a multiple of the step, but to one step at least: with a step of 50,
    // a draw of 137 gives 100 and a draw of 30 gives 50.
    task.target = std::max(pattern.step, pattern.step * (drawn / std::max(pattern.step, 1)));
    // The index is how Template finds the reward later, so reordering the balance's list changes
    // what tasks already drawn will pay.
    task.templateIndex = templateIndex;
    return task;
}

}  // namespace

const std::vector<std::shared_ptr<TaskProgress>>& DailyTaskBoard::DailyTasks() const {
    return context.state.daily.tasks;
}

std::shared_ptr<TaskTemplate> DailyTaskBoard::Template(const std::shared_ptr<const TaskProgress>& task) const {
    const auto& templates = context.Rules().dailyTasks;
    if (!task || task->templateIndex < 0 || task->templateIndex >= std::ssize(templates)) return nullptr;
    return templates[task->templateIndex];
}

std::string DailyTaskBoard::Describe(const std::shared_ptr<const TaskProgress>& task) const {
    if (!task) return {};
    const auto target = TruncateToInt<std::int64_t>(task->target);
    switch (KindOf(*task)) {
    case TaskKind::Passengers: return Loc::T("task.passengers", target);
    case TaskKind::Cargo:
        // A task without a good, or with one that the catalogue does not know, gets the text for
        // any cargo.
        if (const auto good = context.catalog ? context.catalog->Good(task->good) : nullptr)
            return Loc::T("task.cargo_good", target, good->LocalizedUnit(), good->LocalizedName());
        return Loc::T("task.cargo_any", target);
    case TaskKind::Earn: return Loc::T("task.earn", Wallet::Format(target));
    case TaskKind::Distance: return Loc::T("task.distance", target);
    case TaskKind::MarketSales: return Loc::T("task.market", target);
    case TaskKind::Orders: return Loc::T("task.orders", target);
    }
    return {};
}

bool DailyTaskBoard::TryClaimTask(std::shared_ptr<TaskProgress> task) {
    if (!task || task->claimed || task->progress < task->target || !Unlocks::Open(Feature::DailyTasks)) return false;
    // Marked before anything is paid, so a claim repeated during Grant is refused. If the template
    // is gone, the task still counts as done but grants no reward.
    task->claimed = true;
    if (const auto pattern = Template(task)) context.progression.Grant(pattern->reward, "daily_task");
    Analytics::Event("task_done", {{"kind", KindOf(*task)}, {"good", task->good}});
    onboarding.Onb(OnbKind::DailyTask);
    context.notify();
    return true;
}

void DailyTaskBoard::EnsureDay() {
    DailyState& daily = context.state.daily;
    // An empty list is drawn again even on the same day. Without a balance the old tasks stay, as
    // there is nothing to draw from.
    if (!context.balance || (daily.day == Today() && !daily.tasks.empty())) return;
    daily = {Today(), {}};

    const auto& templates = context.balance->dailyTasks;
    // Holds positions in the full list, not the templates themselves, because tasks store that
    // position. Empty entries are skipped.
    std::vector<int> unused;
    for (int index = 0; index < std::ssize(templates); ++index) {
        if (templates[index]) unused.push_back(index);
    }
    // Each task takes two numbers from this generator, one for the template and one for the
    // target. Adding, dropping or reordering draws would change which tasks a given date produces.
    SubtractiveRandom random(daily.day);
    while (std::ssize(daily.tasks) < context.balance->dailyTaskCount && !unused.empty()) {
        const int index = unused[random.Next(static_cast<int>(unused.size()))];
        // Removing the index keeps a template from being drawn twice in a day. If there are fewer
        // templates than dailyTaskCount, the loop ends with fewer tasks.
        std::erase(unused, index);
        daily.tasks.push_back(std::make_shared<TaskProgress>(DrawTask(*templates[index], index, random)));
    }
    context.notify();
}

void DailyTaskBoard::Progress(TaskKind kind, double amount, std::string_view goodId) {
    // Also drops negative amounts, such as the coin changes from spending that OnCurrency passes
    // on.
    if (amount <= 0) return;
    bool changed = false;
    for (const auto& task : DailyTasks()) {
        if (task->claimed || KindOf(*task) != kind || task->progress >= task->target) continue;
        // A cargo task that names no good accepts every good.
        if (kind == TaskKind::Cargo && !task->good.empty() && task->good != goodId) continue;
        // Capped at the target: 95 of 100 plus 10 gives 100. Full tasks are skipped above, so they
        // cause no further notifications.
        task->progress = std::min(task->target, task->progress + amount);
        changed = true;
    }
    if (changed) context.notify();
}

void DailyTaskBoard::BindTasks() {
    // The subscriptions refer to this board, so UnbindTasks must run before it is destroyed.
    GameEvents::Subscribe(this, &DailyTaskBoard::OnPassengers);
    GameEvents::Subscribe(this, &DailyTaskBoard::OnCargo);
    GameEvents::Subscribe(this, &DailyTaskBoard::OnCurrency);
    GameEvents::Subscribe(this, &DailyTaskBoard::OnDistance);
    GameEvents::Subscribe(this, &DailyTaskBoard::OnOrder);
}

void DailyTaskBoard::UnbindTasks() {
    GameEvents::UnsubscribeAll(this);
}

void DailyTaskBoard::OnPassengers(const PassengersDelivered& delivery) {
    Progress(TaskKind::Passengers, delivery.count);
}

void DailyTaskBoard::OnCargo(const CargoDelivered& delivery) {
    // The two checks are independent. A paid delivery to a site other than the market advances
    // both kinds of task, while one to the market can only count as a sale.
    if (delivery.revenue > 0) Progress(TaskKind::MarketSales, delivery.amount);
    if (delivery.toSite != FactoryService::MarketSite) Progress(TaskKind::Cargo, delivery.amount, delivery.goodId);
}

void DailyTaskBoard::OnCurrency(const CurrencyChanged& change) {
    if (change.currency == Currency::Coins && IsEarned(change.reason))
        Progress(TaskKind::Earn, static_cast<double>(change.delta));
}

void DailyTaskBoard::OnDistance(const DistanceDriven& driven) {
    // Distance tasks count in kilometres, fractions included: 2500 metres add 2.5.
    Progress(TaskKind::Distance, driven.meters / 1000.0);
}

void DailyTaskBoard::OnOrder(const OrderCompleted&) {
    Progress(TaskKind::Orders, 1);
}

}  // namespace Railway::Game
