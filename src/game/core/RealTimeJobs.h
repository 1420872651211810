#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Railway::Game {

struct GameState;
struct JobRecord;
class GameClock;
class SaveSystem;
class Wallet;

/// Repairs, upgrades and research: timers on the wall clock that run on while the game is closed.
///
/// The timers are saved records. What a finished job does is up to the service that registered a handler for its kind;
/// a job that falls due before its handler exists waits for it.
class RealTimeJobs {
public:
    using Handler = std::function<void(const JobRecord&)>;

    std::int64_t SecondsPerGem = 300;  ///< remaining time that one gem buys

    RealTimeJobs(GameState& state, GameClock& clock, Wallet& wallet, SaveSystem& save)
        : state(state), clock(clock), wallet(wallet), save(save) {}

    const std::vector<std::shared_ptr<JobRecord>>& All() const;

    /// Jobs that are already due complete before this returns.
    void RegisterHandler(std::string kind, Handler onComplete);

    /// None when the same kind, target and param already run. A job with no duration completes before this returns.
    std::shared_ptr<JobRecord> Start(std::string_view kind, std::string_view target, std::string_view param, int level,
                                     std::int64_t durationSeconds);

    std::shared_ptr<JobRecord> Find(std::string_view kind, std::string_view target, std::string_view param = {}) const;

    /// Whether a job of any kind has this target.
    bool IsBusy(std::string_view target) const;

    /// Seconds; 0 for no job.
    std::int64_t Remaining(const std::shared_ptr<JobRecord>& job) const;

    /// Gems that finish the job now.
    std::int64_t SkipCost(const std::shared_ptr<JobRecord>& job) const;

    bool TrySkip(std::shared_ptr<JobRecord> job);
    bool Shorten(std::shared_ptr<JobRecord> job, std::int64_t seconds);

    /// Completes the jobs that are due.
    void Tick();

private:
    bool IsListed(const std::shared_ptr<JobRecord>& job) const;
    void Complete(const std::shared_ptr<JobRecord>& job, bool skipped);

    GameState& state;
    GameClock& clock;
    Wallet& wallet;
    SaveSystem& save;
    std::map<std::string, Handler> handlers;         ///< by job kind
    std::vector<std::shared_ptr<JobRecord>> buffer;  ///< the jobs that fall due, kept from tick to tick
};

}  // namespace Railway::Game
