/*
 * Fills the tasks window with the mission, the daily tasks, the schedule and the orders, the last
 * three behind feature locks. Every fill asks the services afresh, and the state of an entry
 * decides whether its row claims, delivers, accepts, cancels or merely tracks. Callbacks hold
 * shared pointers to their task, run or order, so the object outlives its place in the service's
 * list. The services judge each press again, and their answer is what the player is told. The
 * schedule also hands the button of the starter run to the guidance.
 */
#include "game/ui/windows/TasksWindow.h"

#include "engine/base/Utf8.h"
#include "game/core/GameBalance.h"
#include "game/core/GameClock.h"
#include "game/core/Unlocks.h"
#include "game/economy/FactoryService.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/ui/hud/GuidancePanel.h"
#include "game/ui/kit/GameIcons.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/RowText.h"
#include "game/ui/windows/WindowBodies.h"

namespace Railway::Game {
namespace {

using namespace RowText;
using MissionTexts::Site;
using Run = std::shared_ptr<ScheduleRunState>;

constexpr float RowHeight = 80, DoneHeight = 72, LongRunHeight = 104, StarterLineHeight = 28;
constexpr float HintsHeight = 56, HintsButtonWidth = 140;
// Allows for small errors in sums of floats, so that an amount short by a hair still counts as
// enough.
constexpr float AmountTolerance = 0.001f;
constexpr std::string_view LateTint = "ff8060";

std::string RunText(const Run& run) {
    std::vector<std::string> stops = OrdersService::Stops(run);
    const bool underWay = run->accepted && run->departedUnix > 0;
    // Stops up to and including the current stage are green once the run has departed: with A, B,
    // C and stage 1, that is A and B. Before departure none is.
    for (int i = 0; i < std::ssize(stops); ++i)
        stops[i] = underWay && i <= run->stage ? Tinted(GoodTint, Site(stops[i])) : Site(stops[i]);

    std::string text = Bold(Utf8::Join(stops, " → "));
    // A plain run has two stops. A longer one is marked as a chain with its number of stops.
    if (stops.size() > 2) text += "  " + Tinted(GoldTint, Loc::T("ui.schedule.chain", stops.size()));
    return text + Below(Loc::T("ui.schedule.info", RailwayUI::Money(run->reward),
                               GameClock::FormatDuration(run->allowedSeconds)));
}

std::string RunStatus(const OrdersService& orders, const Run& run) {
    // No value means that the time is not running yet, and the row names the station to board at.
    // A negative value is lateness: -90 reads as 90 seconds late.
    const auto left = orders.SecondsLeft(run);
    if (!left) return Loc::T("ui.schedule.board_at", Site(run->from));
    std::string status = *left < 0 ? Tinted(LateTint, Loc::T("ui.schedule.late", GameClock::FormatDuration(-*left)))
                                   : Loc::T("ui.schedule.left", GameClock::FormatDuration(*left));
    // Only a run with stops in between needs to name the next one.
    if (!run->via.empty()) status += "  " + Loc::T("ui.schedule.next_stop", Site(OrdersService::CurrentLeg(run).to));
    return status;
}

std::string OrderText(RailwayGame& game, const OrderState& order) {
    std::vector<std::string> parts;
    float largest = 0;
    for (const StockEntry& item : order.items) {
        const float held = game.Factories().WarehouseAmount(item.good);
        // The stock is rounded down and the demand up, so a shortage does not look covered. With
        // 9.6 in stock and 9.8 wanted the row shows 9/10, where ordinary rounding would show
        // 10/10.
        parts.push_back(GoodName(item.good) + " " +
                        Tinted(item.amount <= held + AmountTolerance ? GoodTint : MissingTint,
                               Format("{0}/{1}", FloorToInt(held), CeilToInt(item.amount))));
        largest = std::max(largest, item.amount);
    }

    const Reward reward = Reward::Of(order.rewardCoins, order.rewardGems, order.rewardXp);
    // An order past its time shows zero and not a negative duration.
    const std::int64_t lifetime = std::max<std::int64_t>(0, order.expiresUnix - game.Clock().Now());
    std::string text =
        Utf8::Join(parts, ", ") + Below(Loc::T("ui.reward", reward.Describe()) + "  " +
                                        Loc::T("ui.orders.expires", GameClock::FormatDuration(lifetime)));
    // The largest single item is compared, not the sum. With room for 50, items of 40 and 30 give
    // no warning, but one of 60 does, because it could not be gathered in the warehouse as it is.
    if (const float capacity = game.Factories().WarehouseCapacity(); largest > capacity + AmountTolerance) {
        const std::string warning = Loc::T("ui.orders.need_storage", CeilToInt(largest), FloorToInt(capacity));
        text += "\n" + Sized(19, Tinted(WarningTint, warning));
    }
    return text;
}

}  // namespace

void TasksWindow::FillTasks() {
    // Must stay first: RefreshRow reads the balance without testing the pointer.
    if (!RequireBalance()) return;
    FillMission();
    if (OpenSection("daily_tasks", Loc::T("ui.tasks.daily"), "daily_locked", Feature::DailyTasks)) FillDailyTasks();
    if (OpenSection("schedule", Loc::T("ui.tasks.schedule"), "schedule_locked", Feature::ScheduleRuns)) FillSchedule();
    if (OpenSection("orders", Loc::T("ui.tasks.orders"), "orders_locked", Feature::Orders)) FillOrders();
}

// The header appears in either case. A locked section gets a line about its lock, and the result
// tells the caller whether to fill in the rest.
bool TasksWindow::OpenSection(std::string_view key, const std::string& title, std::string_view lockedKey,
                              Feature feature) {
    List().Header(key, title);
    if (!Unlocks::Open(feature)) ui.Windows().LockedLine(lockedKey, feature);
    return Unlocks::Open(feature);
}

void TasksWindow::FillMission() {
    const ObjectivesService& objectives = Root().Objectives();
    List().Header("mission", Loc::T("ui.tasks.mission", objectives.MissionNumber(), objectives.MissionCount()));
    const auto mission = objectives.CurrentMission();
    // After the last mission the section consists of this line alone.
    if (!mission) return List().Line("mission_done", Loc::T("ui.obj.missions_done"));

    // The switch is offered here only during the onboarding; the settings window has it at other
    // times as well.
    if (objectives.OnboardingActive())
        SwitchRow("mission_hints", Sized(22, Loc::T("ui.settings.mission_hints")), ObjectivesService::HintsOn(),
                  ObjectivesService::SetHints, HintsButtonWidth, HintsHeight);

    const std::string text =
        Bold(mission->LocalizedName()) + "  " + OutOf(objectives.MissionProgress(), mission->target) +
        Below(MissionTexts::MissionCondition(*mission) + "  " + Loc::T("ui.reward", mission->reward.Describe()));
    ui.Bodies().goals.TrackRow("mission_row", text, GoalTracker::MissionKey, 96);
    List().Icon(GameIcons::Mission(&*mission));
}

void TasksWindow::FillDailyTasks() {
    const auto& tasks = Root().Objectives().DailyTasks();
    for (int i = 0; i < std::ssize(tasks); ++i) TaskRow(i, tasks[i]);
}

void TasksWindow::TaskRow(int index, const std::shared_ptr<TaskProgress>& task) {
    const ObjectivesService& objectives = Root().Objectives();
    // A task whose template is not found still gets its row, with an empty reward, and the icon is
    // then chosen from a null pointer.
    const auto pattern = objectives.Template(task);
    const std::string reward = pattern ? pattern->reward.Describe() : "";
    const std::string key = "task" + std::to_string(index);
    const std::string text =
        objectives.Describe(task) + "  " + OutOf(task->progress, task->target) + Below(Loc::T("ui.reward", reward));

    // Tested before the progress, because a claimed task has usually reached its target too and
    // would offer its reward again.
    if (task->claimed) {
        List().Line(key, text + DoneMark(), DoneHeight);
    } else if (task->progress >= task->target) {
        // The reward's text is the one from the time of the fill. It is announced only if the
        // claim succeeds, so a repeated press that the service refuses says nothing.
        const auto claim = [this, task, reward] {
            if (Root().Objectives().TryClaimTask(task)) SayReceived(reward);
        };
        List().ActionRow(key, text, Loc::T("ui.btn.claim"), true, claim, RowHeight, UiList::ClaimGreen);
    } else {
        ui.Bodies().goals.TrackRow(key, text, GoalTracker::TaskKey(index, *task), RowHeight);
    }
    List().Icon(GameIcons::Task(pattern.get()));
}

void TasksWindow::FillSchedule() {
    OrdersService& orders = Root().Orders();
    // Cleared before the rows are rebuilt, so that the guidance does not keep pointing at a button
    // of the previous fill. RunRow sets it again if there is a starter run to accept.
    ui.Guidance().pulse.tutorialRunButton = nullptr;
    List().Line("schedule_hint", Small(Loc::T("ui.schedule.hint")));
    RunsLeftLine();

    const auto step = Root().Objectives().CurrentStep();
    const bool wantsStarter = step && step->kind == OnbKind::ScheduleRun && !orders.ActiveRun();
    // Has to come before the loop, so that a run added here is among those drawn. It is asked for
    // only while the current step wants a run and none is active.
    const Run starter = wantsStarter ? orders.EnsureStarterRun(OnboardingChain::StationId) : nullptr;
    for (const Run& run : orders.Runs()) RunRow(run, run == starter);

    RefreshRow("schedule_refresh", Loc::T("ui.schedule.refresh"), [] { return Root().Orders().TryRefreshRuns(); });
}

void TasksWindow::RunsLeftLine() {
    const int left = Root().Orders().RunsLeftToday(), perDay = Root().Orders().RunsPerDay();
    List().Line("schedule_left", Sized(22, left < 1 ? Tinted(WarningTint, Loc::T("schedule.limit_today", perDay))
                                                    : Loc::T("ui.schedule.runs_left", left, perDay)));
}

void TasksWindow::RunRow(const Run& run, bool isStarter) {
    const OrdersService& orders = Root().Orders();
    const std::string key = "run" + std::to_string(run->id);
    std::string text = RunText(run);
    // Up to one stop on the way fits the usual height; two or more make the list of stations
    // longer and need the taller row.
    float height = run->via.size() < 2 ? RowHeight : LongRunHeight;

    if (run->accepted) {
        const auto cancel = [run] { Root().Orders().Cancel(run); };
        List().ActionRow(key, text + "  " + RunStatus(orders, run), Loc::T("ui.schedule.cancel"), true, cancel, height);
    } else {
        // The call to pick this run takes a line of its own above the stations, and the row grows
        // by that line.
        if (isStarter) {
            text = Tinted(GoldTint, "★ " + Loc::T("onb.sched_pick")) + "\n" + text;
            height += StarterLineHeight;
        }
        // One run at a time, and only within the day's allowance. Otherwise the row stays visible
        // with its button disabled.
        const bool canAccept = orders.RunsLeftToday() > 0 && !orders.ActiveRun();
        const auto accept = [this, run] { ui.Say(Root().Orders().TryAccept(run).message); };
        List().ActionRow(key, text, Loc::T("ui.schedule.accept"), canAccept, accept, height);
        // LastButton is the button of the row just added, so no other row may come in between. It
        // can be null, and then nothing is highlighted.
        if (const Object* button = isStarter ? List().LastButton() : nullptr)
            ui.Guidance().pulse.tutorialRunButton = button->Get<UiRect>();
    }
}

void TasksWindow::FillOrders() {
    List().Line("orders_hint", Small(Loc::T("ui.orders.hint")));
    for (const auto& order : Root().Orders().Orders()) OrderRow(order);
    RefreshRow("orders_refresh", Loc::T("ui.orders.refresh"), [] { return Root().Orders().TryRefreshOrders(); });
}

void TasksWindow::OrderRow(const std::shared_ptr<OrderState>& order) {
    const std::string key = "order" + std::to_string(order->id);
    const std::string text = OrderText(Root(), *order);
    // An order that cannot be delivered yet gets a tracking row in place of the button, under the
    // same key.
    if (Root().Orders().CanComplete(order)) {
        const auto deliver = [this, order] { ui.Say(Root().Orders().TryComplete(order).message); };
        List().ActionRow(key, text, Loc::T("ui.orders.deliver"), true, deliver, RowHeight);
    } else {
        ui.Bodies().goals.TrackRow(key, text, GoalTracker::OrderKey(*order), RowHeight);
    }
    // The test for an empty order protects front(), which needs at least one item.
    List().Icon(order->items.empty() ? GameIcons::Key("ach_orders") : GameIcons::Good(order->items.front().good));
}

// The price is only for the label: `refresh` takes no argument and does its own charging. It is
// captured by copy, since the parameter is gone when the button is pressed. Success is silent, and
// a failure tells its reason.
void TasksWindow::RefreshRow(std::string_view key, const std::string& label, std::function<Outcome()> refresh) {
    const Price price{Currency::Gems, Root().Balance()->orderRefreshGems};
    List().ActionRow(key, label, RailwayUI::PriceLabel(price), true, [this, refresh] {
        if (const Outcome outcome = refresh(); !outcome) ui.Say(outcome.message);
    });
}

}  // namespace Railway::Game
