/*
 * Keeps a board of offered station-to-station routes and carries one accepted run through its legs
 * to the payout. `EnsureRuns` draws and prices offers, `TryAccept` marks one as accepted, and its
 * clock starts with a passenger already aboard or the next one to board. From then on
 * `OnDelivered` moves the run leg by leg until `Finish` pays and removes it. Offers and the
 * accepted run share the one `schedule` list in the game state, told apart by `accepted`; an
 * accepted run whose `departedUnix` is 0 still waits for its passenger.
 */
#include "game/economy/ScheduledRuns.h"

#include "engine/base/Random.h"
#include "game/core/FindShared.h"
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameEvents.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/Saturating.h"
#include "game/core/Wallet.h"
#include "game/economy/Answers.h"
#include "game/economy/FactoryService.h"
#include "game/stations/CargoManager.h"
#include "game/trains/TrainInteraction.h"

namespace Railway::Game {
namespace {

constexpr int MostOffers = 3;
constexpr int MostAttempts = 50;  ///< with few stations there may be no further route to find
constexpr int ShortestChain = 3;  ///< stops
constexpr int NearestChoices = 2;
// A measured distance at or below this counts as unknown, and `Km` answers with `UnknownKm`
// instead.
constexpr float ShortestKnownKm = 0.05f;
constexpr float UnknownKm = 2;
constexpr float RewardScale = 2.2f;
constexpr float SecondsPerStop = 90;  ///< allowed at each intermediate one
constexpr int PassPointsPerStop = 10;

bool IsOffer(const std::shared_ptr<ScheduleRunState>& run) {
    return !run->accepted;
}

bool HasDeparted(const ScheduleRunState& run) {
    return run.departedUnix > 0;
}

// Removes what it returns, so one pool never yields the same entry twice. The index must lie
// within the pool.
std::string TakeAt(std::vector<std::string>& pool, int index) {
    std::string taken = std::move(pool[index]);
    pool.erase(pool.begin() + index);
    return taken;
}

// The pool must not be empty. The upper end of the range is exclusive, since the size itself is no
// index.
std::string TakeAny(std::vector<std::string>& pool, RandomGenerator& random) {
    return TakeAt(pool, random.Range(0, static_cast<int>(pool.size())));
}

}  // namespace

const std::vector<std::shared_ptr<ScheduleRunState>>& ScheduledRuns::Runs() const {
    return context.state.schedule;
}

// At most one run is accepted at a time, because `TryAccept` refuses while another is active.
// Callers test the result for null.
std::shared_ptr<ScheduleRunState> ScheduledRuns::ActiveRun() const {
    return FindShared(Runs(), &ScheduleRunState::accepted, true);
}

// A null run gives an empty route; any other gives at least two stops. From A via B to C becomes
// A, B, C.
ScheduledRuns::Route ScheduledRuns::Stops(const std::shared_ptr<const ScheduleRunState>& run) {
    if (!run) return {};
    Route stops{run->from};
    stops.insert(stops.end(), run->via.begin(), run->via.end());
    stops.push_back(run->to);
    return stops;
}

ScheduledRuns::Leg ScheduledRuns::CurrentLeg(const std::shared_ptr<const ScheduleRunState>& run) {
    const Route stops = Stops(run);
    // `stage` counts the legs already finished, so it is also the index of the current one. With
    // one intermediate stop the last leg has index 1, and a stage of 2 is held there, which keeps
    // `leg + 1` inside the route.
    const int leg = HasDeparted(*run) ? Clamp(run->stage, 0, static_cast<int>(run->via.size())) : 0;
    return {stops[leg], stops[leg + 1]};
}

std::string ScheduledRuns::RunDestination(std::string_view station) const {
    const auto run = ActiveRun();
    if (!run || station.empty()) return {};
    const Leg leg = CurrentLeg(run);
    return leg.from == station ? leg.to : "";
}

std::optional<std::int64_t> ScheduledRuns::SecondsLeft(const std::shared_ptr<const ScheduleRunState>& run) const {
    if (!run || !HasDeparted(*run)) return std::nullopt;
    // Departed at 1000 with 600 seconds allowed, a run seen at 1700 has -100 left: it is 100
    // seconds late.
    return SaturatingSubtract(SaturatingAdd(run->departedUnix, run->allowedSeconds), context.clock.Now());
}

int ScheduledRuns::RunsPerDay() const {
    return std::max(1, context.Rules().scheduleRunsPerDay);
}

int ScheduledRuns::RunsLeftToday() const {
    // The stored count belongs to `scheduleDay`. On another day it reads as 0 here, and `Finish`
    // restarts it with the first run completed that day.
    const int done = context.state.scheduleDay == context.Today() ? context.state.scheduleDoneToday : 0;
    return std::max(0, SaturatingSubtract(RunsPerDay(), done));
}

// Routes and their prices

std::vector<std::string> ScheduledRuns::Stations() const {
    std::vector<std::string> ids;
    if (!context.catalog) return ids;
    for (const auto& site : context.catalog->factories) {
        if (site && site->kind == FactoryKind::Station) ids.push_back(site->id);
    }
    return ids;
}

std::string ScheduledRuns::SiteName(std::string_view id) const {
    return factories.SiteName(id);
}

float ScheduledRuns::Km(const std::string& from, const std::string& to) const {
    // Before `DistanceKm` is set the distance is 0, which falls through to `UnknownKm`, so routes
    // can be priced early and again by `RecalculateRuns`.
    const float km = DistanceKm ? DistanceKm(from, to) : 0;
    return km > ShortestKnownKm ? km : UnknownKm;
}

float ScheduledRuns::RouteKm(const Route& stops) const {
    float km = 0;
    for (std::size_t i = 1; i < stops.size(); ++i) km += Km(stops[i - 1], stops[i]);
    return km;
}

std::int64_t ScheduledRuns::RunReward(float km, int viaCount) const {
    const GameBalance& rules = context.Rules();
    // A run without intermediate stops has a factor of 1. At 100 coins per km, 10 km, a chain
    // bonus of 0.25 and one stop between, the reward is 100 * 10 * 1.25 * 2.2, or about 2750
    // coins.
    const float chainFactor = rules.scheduleChainBonus * static_cast<float>(viaCount) + 1;
    return TruncateToInt<std::int64_t>(rules.scheduleCoinsPerKm * km * chainFactor * RewardScale);
}

std::int64_t ScheduledRuns::RunAllowed(float km, int viaCount) const {
    const GameBalance& rules = context.Rules();
    const auto stops = static_cast<float>(viaCount);
    // Slack is granted per leg, hence `stops + 1`. For 30 km at 60 km/h with 2 minutes of slack
    // and one stop between, that is 1800 + 240 + 90 = 2130 seconds.
    const float driving = km / rules.scheduleSpeedKmh * 3600;
    return TruncateToInt<std::int64_t>(driving + rules.scheduleSlackMinutes * 60 * (stops + 1) +
                                       stops * SecondsPerStop);
}

// The results are stored in the run, so an accepted one keeps its terms when the balance or the
// distances change later.
void ScheduledRuns::PriceRun(const std::shared_ptr<ScheduleRunState>& run) const {
    const int viaCount = static_cast<int>(run->via.size());
    run->km = RouteKm(Stops(run));
    run->reward = RunReward(run->km, viaCount);
    run->allowedSeconds = RunAllowed(run->km, viaCount);
}

// The offers

int ScheduledRuns::OfferCount() const {
    return static_cast<int>(std::ranges::count_if(Runs(), IsOffer));
}

int ScheduledRuns::WantedOffers() const {
    return Clamp(context.Rules().scheduleOffered, 0, MostOffers);
}

void ScheduledRuns::EnsureRuns() {
    const std::vector<std::string> stations = Stations();
    // Without a balance or a second station the board is left as it is, not even trimmed.
    if (!context.balance || stations.size() < 2) return;

    auto& board = context.state.schedule;
    // Copies the pointers, not the runs, so the comparison at the end notices runs added or
    // removed. Only then is anyone notified; otherwise each periodic refill would request a save.
    const auto before = board;
    while (OfferCount() > WantedOffers()) board.erase(std::ranges::find_if(board, IsOffer));
    // With two stations there are just the routes A to B and B to A, so a third offer can never be
    // found and only the limit ends the loop.
    for (int attempt = 0; attempt < MostAttempts && OfferCount() < WantedOffers(); ++attempt) {
        const Route route = DrawRoute(stations);
        context.TakeOfferId();  // Moves the seed on, so that a route that is turned down is not drawn again.
        if (!SameRouteOffered(route)) board.push_back(CreateRun(route));
    }
    if (board != before) context.notify();
}

// Takes the stations by value because drawing uses them up.
ScheduledRuns::Route ScheduledRuns::DrawRoute(std::vector<std::string> stations) const {
    RandomGenerator random = context.Rng();
    if (std::ssize(stations) >= ShortestChain && random.Chance(context.Rules().scheduleChainShare))
        return BuildChain(std::move(stations), random);
    // Braces evaluate from left to right, so the origin is drawn first, and the second draw from
    // the reduced pool cannot return it.
    return Route{TakeAny(stations, random), TakeAny(stations, random)};
}

ScheduledRuns::Route ScheduledRuns::BuildChain(std::vector<std::string> stations, RandomGenerator& random) const {
    // Needs at least `ShortestChain` stations, which `DrawRoute` checks. With a maximum of 6 and
    // five stations, the length is drawn from 3 to 5, so the pool cannot run dry below.
    const int longest = Clamp(context.Rules().scheduleChainMaxStops, ShortestChain, static_cast<int>(stations.size()));
    const int length = random.Range(ShortestChain, longest + 1);

    Route chain{TakeAny(stations, random)};
    while (std::ssize(chain) < length) {
        // Sorted anew for every stop, as distances are measured from the latest one. The stable
        // sort keeps ties in a fixed order, so the same seed gives the same chain even where
        // distances are unknown.
        std::ranges::stable_sort(stations, {}, [&](const std::string& station) { return Km(chain.back(), station); });
        const int choices = std::min(NearestChoices, static_cast<int>(stations.size()));
        chain.push_back(TakeAt(stations, random.Range(0, choices)));
    }
    return chain;
}

// Compares the stops in order and includes the accepted run. The same stations in reverse are a
// different route.
bool ScheduledRuns::SameRouteOffered(const Route& route) const {
    return std::ranges::any_of(Runs(), [&](const auto& run) { return Stops(run) == route; });
}

std::shared_ptr<ScheduleRunState> ScheduledRuns::CreateRun(const Route& route) {
    const auto run = std::make_shared<ScheduleRunState>();
    run->id = context.TakeOfferId();
    run->from = route.front();
    run->to = route.back();
    // The route needs at least two stops; with exactly two, `via` stays empty.
    run->via.assign(route.begin() + 1, route.end() - 1);
    PriceRun(run);
    return run;
}

std::shared_ptr<ScheduleRunState> ScheduledRuns::EnsureStarterRun(std::string from) {
    std::vector<std::string> others = Stations();
    // The erase does two jobs: it takes the start out of the candidates, and a count of 0 shows
    // that `from` is no known station. It has to come before the test for `others` being empty.
    if (!context.balance || ActiveRun() || std::erase(others, from) == 0 || others.empty()) return nullptr;
    const Route route{from, std::ranges::min(others, {}, [&](const std::string& other) { return Km(from, other); })};

    // No run is accepted, so the whole board is offers.
    auto& board = context.state.schedule;
    const auto existing = std::ranges::find_if(board, [&](const auto& run) { return Stops(run) == route; });
    if (existing == board.end()) {
        // A full board gives up its last offer first, because `EnsureRuns` trims surplus offers
        // from the front, where the starter is about to stand.
        if (!board.empty() && OfferCount() >= WantedOffers()) board.pop_back();
        board.insert(board.begin(), CreateRun(route));
    } else if (existing != board.begin()) {
        // Moves the found run to the front and shifts those before it back by one: A, B, S, C
        // becomes S, A, B, C.
        std::rotate(board.begin(), existing, existing + 1);
    } else {
        // Already first, so nothing changed and nobody is notified.
        return *existing;
    }
    const auto starter = board.front();
    context.notify();
    return starter;
}

void ScheduledRuns::RecalculateRuns() {
    if (!context.balance) return;
    for (const auto& run : Runs()) {
        // An accepted run keeps the price it was taken at, unless it has no length yet.
        if (IsOffer(run) || run->km <= 0) PriceRun(run);
    }
    context.notify();
}

Outcome ScheduledRuns::TryRefreshRuns() {
    // The gems are taken before the board is touched, so a refusal leaves the offers as they were.
    if (!wallet.TrySpend(Currency::Gems, context.Rules().orderRefreshGems, "schedule_refresh"))
        return Answers::NotEnoughGems();
    std::erase_if(context.state.schedule, IsOffer);
    EnsureRuns();
    // `EnsureRuns` compares against the board already emptied of offers and stays silent if it
    // adds none, so the removal is announced here.
    context.notify();
    return Outcome::Done();
}

// The accepted run

Outcome ScheduledRuns::TryAccept(std::shared_ptr<ScheduleRunState> run) {
    // Matches by pointer: the run must be the very object on the board. One that has since been
    // replaced is refused.
    if (std::ranges::count(Runs(), run) == 0 || run->accepted) return Outcome::Refused();
    if (!Unlocks::Open(Feature::ScheduleRuns)) return Answers::Locked(Feature::ScheduleRuns);
    if (ActiveRun()) return Answers::Refused("schedule.one_at_a_time");
    if (RunsLeftToday() <= 0) return Answers::Refused("schedule.limit_today", RunsPerDay());

    run->accepted = true;
    run->departedUnix = 0;
    run->stage = 0;
    run->throughPassengerOrigin.clear();
    // The reset above comes first because `CurrentLeg` reads `departedUnix` to settle on the first
    // leg. If nobody suitable is aboard, the clock waits for `OnBoarded` or `TryStartWaitingRun`.
    if (AssignOnboardPassenger(run)) run->departedUnix = context.clock.Now();
    context.notify();
    return HasDeparted(*run) ? Answers::Done("schedule.ready", SiteName(CurrentLeg(run).to))
                             : Answers::Done("schedule.accepted");
}

void ScheduledRuns::TryStartWaitingRun() {
    const auto run = ActiveRun();
    // The departure test comes before the assignment, so a run under way is not given another
    // passenger here.
    if (!run || HasDeparted(*run) || !AssignOnboardPassenger(run)) return;
    run->departedUnix = context.clock.Now();
    context.notify();
}

void ScheduledRuns::Cancel(std::shared_ptr<const ScheduleRunState> run) {
    if (!run) return;
    std::erase(context.state.schedule, run);
    EnsureRuns();
    // Removing the accepted run leaves the number of offers unchanged, so `EnsureRuns` may have
    // had nothing to report. The daily count stays as it is, since only `Finish` raises it.
    context.notify();
}

bool ScheduledRuns::AssignOnboardPassenger(const std::shared_ptr<ScheduleRunState>& run) {
    if (!CargoManager::Instance) return false;
    const Leg leg = CurrentLeg(run);
    const auto origin = CargoManager::Instance->TryAssignRunPassenger(leg.from, leg.to);
    // Remembers a passenger who boarded somewhere other than the start of this leg, so that
    // `OnDelivered` recognises the delivery. Empty means that they boarded at the start.
    if (origin) run->throughPassengerOrigin = *origin == leg.from ? "" : *origin;
    return origin.has_value();
}

// The subscriptions refer to this object, so `UnbindRuns` must be called before it goes away.
void ScheduledRuns::BindRuns() {
    GameEvents::Subscribe(this, &ScheduledRuns::OnBoarded);
    GameEvents::Subscribe(this, &ScheduledRuns::OnDelivered);
}

void ScheduledRuns::UnbindRuns() {
    GameEvents::UnsubscribeAll(this);
}

void ScheduledRuns::OnBoarded(const PassengersBoarded& boarded) {
    const auto run = ActiveRun();
    // Only boarding at the very first stop starts the clock; once departed, the run moves on
    // through deliveries alone.
    if (!run || HasDeparted(*run) || boarded.station != run->from || boarded.count <= 0) return;
    run->stage = 0;
    run->departedUnix = context.clock.Now();
    context.notify();
}

void ScheduledRuns::OnDelivered(const PassengersDelivered& delivered) {
    const auto run = ActiveRun();
    if (!run || !HasDeparted(*run) || run->stage > std::ssize(run->via)) return;
    const Leg leg = CurrentLeg(run);
    // A reference to the run's own field, so it has to be compared before the field is cleared
    // below.
    const std::string& through = run->throughPassengerOrigin;
    const bool rodeThisLeg = delivered.fromSite == leg.from || (!through.empty() && delivered.fromSite == through);
    if (delivered.count <= 0 || delivered.toSite != leg.to || !rodeThisLeg) return;

    run->throughPassengerOrigin.clear();
    // With one intermediate stop, the first delivery gives stage 1 and announces the second leg;
    // the next gives 2, past the last leg, and finishes the run.
    run->stage = std::max(0, run->stage) + 1;
    if (run->stage <= std::ssize(run->via))
        AnnounceNextLeg(run);
    else
        Finish(run);
    context.notify();
}

void ScheduledRuns::AnnounceNextLeg(const std::shared_ptr<ScheduleRunState>& run) {
    const Leg leg = CurrentLeg(run);
    // The stage has already been raised, so this is the new leg. The condition also does the
    // assigning: a passenger aboard makes the leg ready, otherwise the player is told which
    // station to start from.
    TrainInteraction::Post(AssignOnboardPassenger(run)
                               ? Loc::T("schedule.ready", SiteName(leg.to))
                               : Loc::T("schedule.stage", SiteName(leg.from), SiteName(leg.to)));
}

void ScheduledRuns::Finish(const std::shared_ptr<ScheduleRunState>& run) {
    const GameBalance& rules = context.Rules();
    const Route stops = Stops(run);
    // The run must have departed, or `SecondsLeft` has no value; `OnDelivered` sees to that. At
    // 120 seconds late and a penalty of 0.25 per minute the share is 0.5, so a reward of 1000 pays
    // 500, unless `scheduleMinPayout` is higher.
    const std::int64_t late = std::max<std::int64_t>(0, SaturatingSubtract<std::int64_t>(0, *SecondsLeft(run)));
    const float share =
        std::max(rules.scheduleMinPayout, 1 - static_cast<float>(late) / 60 * rules.schedulePenaltyPerMinute);
    const auto coins = TruncateToInt<std::int64_t>(share * static_cast<float>(run->reward));
    const float km = run->km > 0 ? run->km : RouteKm(stops);

    wallet.Add(Currency::Coins, coins, "schedule_run");
    context.progression.AddXp(RoundToInt<std::int64_t>(share * km * rules.xpPerScheduleKm), "schedule");
    // Lateness lowers coins and XP but not pass points: three stops give 30 either way.
    context.progression.Grant({.bpPoints = PassPointsPerStop * static_cast<int>(stops.size())}, "schedule");

    GameState& state = context.state;
    const int today = context.Today();
    // A run counts for the day it is finished, not the day it was accepted.
    state.scheduleDoneToday = state.scheduleDay == today ? SaturatingAdd(state.scheduleDoneToday, 1) : 1;
    state.scheduleDay = today;
    // The caller's own pointer keeps the run alive for the event below. Taking it off the board
    // first also lets `EnsureRuns` offer the same route again.
    std::erase(state.schedule, run);
    GameEvents::Publish(ScheduleRunCompleted{run->id, coins, late});
    EnsureRuns();
}

}  // namespace Railway::Game
