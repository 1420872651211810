#pragma once

#include "game/Prelude.h"
#include "game/core/EconomyRecords.h"
#include "game/economy/BoardContext.h"

#include <optional>

namespace Railway::Game {

struct PassengersBoarded;
struct PassengersDelivered;
class FactoryService;
class Wallet;

/// The board of scheduled passenger runs, of which the player drives one at a time against the clock.
///
/// A run is offered, then accepted, and departs when a passenger for its first leg is aboard. Each delivery to its
/// next stop advances it, and the last one pays. A late run is never cancelled; it only pays less.
class ScheduledRuns {
public:
    /// The ids of stations, in the order of travel.
    using Route = std::vector<std::string>;

    struct Leg {
        std::string from;
        std::string to;
    };

    /// Between two sites. Set by the station service, which then calls `RecalculateRuns`.
    std::function<float(const std::string&, const std::string&)> DistanceKm;

    /// The offers and the accepted run.
    const std::vector<std::shared_ptr<ScheduleRunState>>& Runs() const;
    std::shared_ptr<ScheduleRunState> ActiveRun() const;
    static Route Stops(const std::shared_ptr<const ScheduleRunState>& run);
    /// The first leg until the run departs. There must be a run.
    static Leg CurrentLeg(const std::shared_ptr<const ScheduleRunState>& run);
    /// Where the active run goes next, if its current leg starts at this station; otherwise empty.
    std::string RunDestination(std::string_view station) const;
    /// Negative when late; none before the departure.
    std::optional<std::int64_t> SecondsLeft(const std::shared_ptr<const ScheduleRunState>& run) const;
    int RunsPerDay() const;
    int RunsLeftToday() const;

    std::vector<std::string> Stations() const;
    std::string SiteName(std::string_view id) const;
    /// An unknown distance counts as 2 km.
    float Km(const std::string& from, const std::string& to) const;
    float RouteKm(const Route& stops) const;
    /// Coins and seconds for a route with so many intermediate stops.
    std::int64_t RunReward(float km, int viaCount) const;
    std::int64_t RunAllowed(float km, int viaCount) const;

    Outcome TryAccept(std::shared_ptr<ScheduleRunState> run);
    /// Starts the accepted run's clock if a passenger for it is already aboard.
    void TryStartWaitingRun();
    void Cancel(std::shared_ptr<const ScheduleRunState> run);
    /// New offers, for gems.
    Outcome TryRefreshRuns();

    /// Trims and refills the offers.
    void EnsureRuns();
    /// Puts a plain run from this station to its nearest neighbour first on the board. None while a run is active.
    std::shared_ptr<ScheduleRunState> EnsureStarterRun(std::string from);
    /// Prices the offers anew.
    void RecalculateRuns();

protected:
    ScheduledRuns(BoardContext context, Wallet& wallet, FactoryService& factories)
        : context(std::move(context)), wallet(wallet), factories(factories) {}

    void BindRuns();
    void UnbindRuns();

private:
    int OfferCount() const;
    int WantedOffers() const;
    Route DrawRoute(std::vector<std::string> stations) const;
    Route BuildChain(std::vector<std::string> stations, RandomGenerator& random) const;
    bool SameRouteOffered(const Route& route) const;
    std::shared_ptr<ScheduleRunState> CreateRun(const Route& route);
    void PriceRun(const std::shared_ptr<ScheduleRunState>& run) const;

    /// Has the station service send a passenger who is already aboard along the current leg.
    bool AssignOnboardPassenger(const std::shared_ptr<ScheduleRunState>& run);
    void OnBoarded(const PassengersBoarded& boarded);
    void OnDelivered(const PassengersDelivered& delivered);
    void AnnounceNextLeg(const std::shared_ptr<ScheduleRunState>& run);
    void Finish(const std::shared_ptr<ScheduleRunState>& run);

    BoardContext context;
    Wallet& wallet;
    FactoryService& factories;
};

}  // namespace Railway::Game
