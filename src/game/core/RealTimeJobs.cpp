/*
 * Keeps timed jobs as records in the saved game state, so an end time that passed while the game
 * was closed is found by the next tick. A tick, a paid skip and a shortening that uses up the time
 * left all end in the same completion step, which takes the record off the list and hands it to
 * the handler of its kind. Without a handler the record stays listed as finished until one is
 * registered.
 */
#include "game/core/RealTimeJobs.h"

#include "game/Prelude.h"
#include "game/core/FindShared.h"
#include "game/core/GameClock.h"
#include "game/core/GameEvents.h"
#include "game/core/GameState.h"
#include "game/core/Saturating.h"
#include "game/core/SaveSystem.h"
#include "game/core/Wallet.h"

namespace Railway::Game {

const std::vector<std::shared_ptr<JobRecord>>& RealTimeJobs::All() const {
    return state.jobs;
}

void RealTimeJobs::RegisterHandler(std::string kind, Handler onComplete) {
    handlers[std::move(kind)] = std::move(onComplete);
    Tick();
}

std::shared_ptr<JobRecord> RealTimeJobs::Start(std::string_view kind, std::string_view target, std::string_view param,
                                               int level, std::int64_t durationSeconds) {
    if (Find(kind, target, param)) return nullptr;

    const std::int64_t now = clock.Now();
    const auto job = std::make_shared<JobRecord>(JobRecord{
        .id = state.nextJobId,
        .kind = std::string(kind),
        .target = std::string(target),
        .param = std::string(param),
        .level = level,
        .startUnix = now,
        .endUnix = SaturatingAdd(now, std::max<std::int64_t>(0, durationSeconds)),
    });
    state.nextJobId = SaturatingAdd(state.nextJobId, 1);
    state.jobs.push_back(job);
    save.RequestSave();
    GameEvents::Publish(JobStarted{job});
    // Comes after the start event, so that listeners hear of the start before the completion.
    if (durationSeconds <= 0) Tick();
    return job;
}

std::shared_ptr<JobRecord> RealTimeJobs::Find(std::string_view kind, std::string_view target,
                                              std::string_view param) const {
    for (const auto& job : state.jobs) {
        if (job->kind == kind && job->target == target && job->param == param) return job;
    }
    return nullptr;
}

bool RealTimeJobs::IsBusy(std::string_view target) const {
    return FindShared(state.jobs, &JobRecord::target, target) != nullptr;
}

std::int64_t RealTimeJobs::Remaining(const std::shared_ptr<JobRecord>& job) const {
    return job ? std::max<std::int64_t>(0, SaturatingSubtract(job->endUnix, clock.Now())) : 0;
}

std::int64_t RealTimeJobs::SkipCost(const std::shared_ptr<JobRecord>& job) const {
    const std::int64_t remaining = Remaining(job);
    // Rounds up without adding to a remainder that may be huge: at 300 seconds per gem, 300
    // seconds cost 299 / 300 + 1 = 1 gem, and 301 cost 2.
    return remaining == 0 ? 0 : (remaining - 1) / std::max<std::int64_t>(1, SecondsPerGem) + 1;
}

// The pointer is taken by value because completion erases the list's own entry, which a caller may
// have passed.
bool RealTimeJobs::TrySkip(std::shared_ptr<JobRecord> job) {
    if (!IsListed(job) || !wallet.TrySpend(Currency::Gems, SkipCost(job), "skip_" + job->kind)) return false;
    job->endUnix = clock.Now();
    Complete(job, true);
    return true;
}

bool RealTimeJobs::Shorten(std::shared_ptr<JobRecord> job, std::int64_t seconds) {
    if (!IsListed(job) || seconds <= 0 || job->finished) return false;
    const std::int64_t now = clock.Now();
    // Never earlier than now: with 100 seconds left, shortening by 300 ends the job now and
    // completes it below.
    job->endUnix = std::max(now, SaturatingSubtract(job->endUnix, seconds));
    if (now < job->endUnix)
        save.RequestSave();
    else
        Complete(job, true);
    return true;
}

void RealTimeJobs::Tick() {
    if (state.jobs.empty()) return;

    // Collected first, because completing a job changes the list. A handler may start another job, whose tick then
    // collects into a list of its own.
    const std::int64_t now = clock.Now();
    std::vector<std::shared_ptr<JobRecord>> due = std::exchange(buffer, {});
    due.clear();
    for (const auto& job : state.jobs) {
        // A finished job without a handler is passed over, or every tick would request a save for
        // it.
        if (now >= job->endUnix && (!job->finished || handlers.contains(job->kind))) due.push_back(job);
    }
    for (const auto& job : due) Complete(job, false);
    due.clear();
    buffer = std::move(due);
}

bool RealTimeJobs::IsListed(const std::shared_ptr<JobRecord>& job) const {
    return std::ranges::count(state.jobs, job) > 0;
}

void RealTimeJobs::Complete(const std::shared_ptr<JobRecord>& job, bool skipped) {
    if (!IsListed(job)) return;  // The handler of an earlier job got to it first.
    job->finished = true;
    const auto handler = handlers.find(job->kind);
    if (handler == handlers.end()) return save.RequestSave();

    // Erased before the handler runs, so that the handler can start the same kind, target and
    // param again without `Start` finding a duplicate.
    std::erase(state.jobs, job);
    Log::Guarded([&] { handler->second(*job); });
    save.RequestSave();
    GameEvents::Publish(JobCompleted{job, skipped});
}

}  // namespace Railway::Game
