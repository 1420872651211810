/*
 * Turns the saved game into local notifications when the game is paused or quits, and withdraws
 * them when it returns. Both paths reach ScheduleAll, which clears the old set, lets BuildPlans
 * gather, shift and thin the candidates, and hands what is left to the notification port. Nothing
 * is scheduled until OnStart has registered the channel. The system permission is asked for apart
 * from this, from the frame update, once the tutorial is done.
 */
#include "game/platform/GameNotifications.h"

#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"
#include "game/core/Analytics.h"
#include "game/core/GameBalance.h"
#include "game/core/GameClock.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Saturating.h"
#include "game/economy/BaseService.h"
#include "game/economy/ObjectivesService.h"
#include "game/localisation/Loc.h"
#include "game/platform/PortCalls.h"
#include "game/platform/ports/NotificationPort.h"
#include "game/platform/ports/Ports.h"

namespace Railway::Game {
namespace {

constexpr const char* Context = "Уведомления";
constexpr const char* ProductName = "Dovrana";
constexpr std::int64_t Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
constexpr std::int64_t UnclaimedRewardDelay = 4 * Hour;
constexpr std::int64_t JobGroupSpan = 30 * Minute;  ///< jobs that end this close together share a notification
constexpr int MorningSpreadMinutes = 30;

NotificationPort& Centre() {
    return *Ports::Current.notifications;
}

/// A local time of day, so many days after the date of `time`.
std::int64_t LocalTime(std::int64_t time, int daysLater, int hour, int minute) {
    // The day may run past the end of the month, such as 31 + 1 = 32, so FromLocal has to carry it
    // over.
    const DateTime date = Calendar::Local(time);
    return Calendar::FromLocal({date.year, date.month, date.day + daysLater, hour, minute});
}

std::string JobText(const JobRecord& job) {
    if (job.kind != BaseService::ResearchJob) return Loc::T("notif.upgrade.text");
    const GameBalance* balance = RailwayGame::Instance->Balance();
    const auto node = balance ? balance->Research(job.target) : nullptr;
    return Loc::T("notif.research.text", node ? node->LocalizedName() : job.target);
}

}  // namespace

bool GameNotifications::Supported() {
    return Ports::Current.notifications != nullptr;
}

void GameNotifications::OnStart() {
    if (!Supported()) return;
    CallPort(Context, [this] {
        Centre().RegisterChannel({ChannelId, Loc::T("notif.channel"), Loc::T("notif.channel_desc")});
        // Set after the registration, so a channel that could not be registered keeps CancelAll
        // and ScheduleAll from calling the port.
        initialized = true;
        if (const std::string type = Centre().OpeningIntent(); !type.empty())
            Analytics::Event("notification_open", {{"type", type}});
    });
    // Clears what an earlier run left behind; `scheduled` starts false, so OnPause would not do
    // it.
    CancelAll();
}

void GameNotifications::OnUpdate() {
    if (asking || !Supported() || !RailwayGame::IsReady()) return;
    const GameState& state = RailwayGame::Instance->State();
    if (!state.tutorial.done || !state.settings.notifications || Preferences::GetInt(AskedKey) != 0) return;
    // Marked and saved before the request, so closing the game while the question is open does not
    // make this update ask again.
    Preferences::SetInt(AskedKey, 1);
    PlayerPrefsSaveBackend::SavePreferences();
    RequestPermission();
}

void GameNotifications::RequestPermission() {
    // The port is tested first, so `asking` is not left set where no answer can come.
    if (!Supported() || std::exchange(asking, true)) return;
    const auto answer = WhileAlive(this, [this](PermissionStatus status) {
        asking = false;
        Analytics::Event("notification_permission", {{"result", Utf8::ToLower(ToString(status))}});
    });
    // A request that failed brings no answer, so the flag is lowered here; otherwise later
    // requests would be turned away.
    if (!CallPort("Уведомления, разрешение", [&] { Centre().RequestPermission(answer); })) asking = false;
}

void GameNotifications::OnPause(bool inBackground) {
    if (inBackground)
        ScheduleAll();
    else if (scheduled)
        CancelAll();
    scheduled = inBackground;
}

void GameNotifications::CancelAll() {
    if (initialized) CallPort(Context, [] { Centre().CancelAll(); });
}

void GameNotifications::ScheduleAll() {
    // Comes before the checks, so a pause followed by a quit replaces the set instead of doubling
    // it, and turning the setting off still clears it.
    CancelAll();
    if (!initialized || !RailwayGame::IsReady() || !RailwayGame::Instance->State().settings.notifications) return;
    for (const Plan& plan : BuildPlans())
        CallPort("Уведомление «" + plan.type + "»", [&] {
            Centre().Schedule({ChannelId, plan.title, plan.text, plan.time, plan.type, smallIcon, largeIcon});
        });
}

std::vector<GameNotifications::Plan> GameNotifications::BuildPlans() const {
    std::vector<Plan> plans;
    PlanDailyReward(plans);
    PlanJobs(plans);
    plans.push_back(
        {Clock::UnixNow() + 2 * Day, ProductName, Loc::T("notif.return.text1"), "return2", Importance::Reminder});
    plans.push_back(
        {Clock::UnixNow() + 5 * Day, ProductName, Loc::T("notif.return.text2"), "return5", Importance::Reminder});
    // Moved before sorting and counting, because leaving the quiet hours can put a plan on the
    // next day, and the daily limit must count the final day.
    for (Plan& plan : plans) plan.time = OutsideQuietHours(plan.time);

    // Importance goes before time, so the limit drops reminders first. With a limit of 3, a daily
    // reward and three jobs on one day leave the reward and the two earliest jobs.
    std::ranges::stable_sort(plans, {}, [](const Plan& plan) { return std::pair(plan.priority, plan.time); });
    std::map<int, int> keptByDay;
    std::vector<Plan> kept;
    for (Plan& plan : plans)
        if (++keptByDay[Progression::DayKey(plan.time)] <= maxPerDay) kept.push_back(std::move(plan));
    return kept;
}

void GameNotifications::PlanDailyReward(std::vector<Plan>& plans) const {
    const RailwayGame& game = *RailwayGame::Instance;
    const int days = game.Balance() ? static_cast<int>(game.Balance()->dailyRewards.size()) : 0;
    if (days == 0) return;

    const bool unclaimed = game.Objectives().CanClaimDailyReward();
    // A claimed reward announces the next one, and the remainder wraps it round: with 7 days and a
    // streak of 7 the index is 0, shown as day 1.
    const int index =
        unclaimed ? game.Objectives().DailyRewardIndex() : std::max(0, game.State().dailyReward.streak) % days;
    // An unclaimed reward is recalled in four hours, a claimed one tomorrow at half past
    // `quietTo`, 9:30 by default, just outside the quiet hours.
    const std::int64_t time =
        unclaimed ? Clock::UnixNow() + UnclaimedRewardDelay : LocalTime(Clock::UnixNow(), 1, quietTo, 30);
    plans.push_back({time, Loc::T("notif.daily.title"), Loc::T("notif.daily.text", index + 1, days), "daily",
                     Importance::DailyReward});
}

void GameNotifications::PlanJobs(std::vector<Plan>& plans) const {
    const std::int64_t gameNow = RailwayGame::Instance->Clock().Now();
    // A copy of the list, so filtering and sorting leave the order in the save alone.
    auto jobs = RailwayGame::Instance->State().jobs;
    std::erase_if(jobs, [&](const auto& job) {
        return job->finished || job->kind == "repair_loco" || job->kind == "debug" || job->endUnix <= gameNow ||
               job->endUnix - minJobMinutes * Minute < job->startUnix;
    });
    std::ranges::stable_sort(jobs, {}, &JobRecord::endUnix);

    for (auto first = jobs.begin(); first != jobs.end();) {
        // The span is measured from the first job of the group, not from the previous one. Jobs
        // ending at minutes 0, 20 and 40 give two groups, 0 with 20 and then 40 alone.
        const auto end = std::find_if(first, jobs.end(),
                                      [&](const auto& job) { return job->endUnix - (*first)->endUnix > JobGroupSpan; });
        const auto count = end - first;
        // Announces the group when its last job ends, carrying the remaining game time over to the
        // device's clock: an end at 4600 with the game at 1000 and the device at 5000 gives 8600.
        const std::int64_t time = SaturatingAdd(Clock::UnixNow(), (*(end - 1))->endUnix - gameNow);
        plans.push_back({time, Loc::T("notif.job.title"),
                         count == 1 ? JobText(**first) : Loc::T("notif.jobs.text", count), "job", Importance::Job});
        first = end;
    }
}

std::int64_t GameNotifications::OutsideQuietHours(std::int64_t time) const {
    const int hour = Calendar::Local(time).hour;
    // With 22 to 9 the night spans midnight, so 23:10 moves to the next morning and 3:00 to the
    // same one. Equal hours mean no quiet time at all.
    const bool crossesMidnight = quietTo < quietFrom;
    const bool quiet = crossesMidnight ? hour >= quietFrom || hour < quietTo : hour >= quietFrom && hour < quietTo;
    if (!quiet) return time;
    return LocalTime(time, crossesMidnight && hour >= quietFrom ? 1 : 0, quietTo,
                     Random::Range(0, MorningSpreadMinutes));
}

}  // namespace Railway::Game
