/*
 * Brings a site's stock up to the wall clock and moves goods in and out of it. Simulate measures
 * the time since the site's last catch-up and gives it to RunRecipe for one recipe after another;
 * Take and Put call Simulate first, so they work on current stock. Plain queries such as Stock and
 * FreeSpace read what the last catch-up left and change nothing. Once stock has moved, Changed
 * requests a save and tells the listeners. The sites themselves live in the shared GameState and
 * are looked up by id.
 */
#include "game/economy/FactoryService.h"

#include "game/core/FindShared.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameClock.h"
#include "game/core/GameState.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/SaveSystem.h"
#include "game/economy/Every.h"
#include "game/world/TimeOfDay.h"

namespace Railway::Game {
namespace {

constexpr float SimulateInterval = 2;     ///< real seconds
constexpr float SmallestStock = 0.0001f;  ///< less than this is what float arithmetic left of nothing

constexpr float CentralStationFactor = 1.1f;
constexpr float SmallStopFactor = 0.45f;
constexpr float OtherStationFactor = 0.8f;
// Indexed by the value of TimeOfDay::Current, so the order must match that enumeration.
constexpr std::array TimeOfDayFactors{1.3f, 1.0f, 1.2f, 0.35f};  ///< morning, day, evening, night

// A recipe without inputs still runs; one without outputs would use up goods for nothing and is
// skipped.
bool Runs(const Recipe& recipe) {
    return recipe.cyclesPerMinute > 0 && !recipe.outputs.empty();
}

bool Is(const GoodAmount& item, std::string_view goodId) {
    return item.good && item.good->id == goodId;
}

// A good that is listed twice on one side counts with both amounts.
float PerMinute(const Recipe& recipe, const std::vector<GoodAmount>& side, std::string_view goodId) {
    float rate = 0;
    for (const GoodAmount& item : side) {
        if (Is(item, goodId)) rate += recipe.cyclesPerMinute * item.amount;
    }
    return rate;
}

}  // namespace

FactoryService::FactoryService(GameState& state, const GameCatalog* catalog, GameClock& clock, Wallet& wallet,
                               RealTimeJobs& jobs, SaveSystem& save, std::int64_t maxOfflineSeconds)
    : state(state), catalog(catalog), clock(clock), wallet(wallet), jobs(jobs), save(save),
      maxOfflineSeconds(maxOfflineSeconds) {
    // The handler captures this, so the service must stay at its address for as long as a job can
    // finish.
    jobs.RegisterHandler(UpgradeJob, [this](const JobRecord& job) { OnUpgradeFinished(job); });
}

std::shared_ptr<FactoryState> FactoryService::State(std::string_view id) const {
    return FindShared(state.factories, &FactoryState::defId, id);
}

std::shared_ptr<FactoryDefinition> FactoryService::Def(std::string_view id) const {
    return catalog ? catalog->Factory(id) : nullptr;
}

std::string FactoryService::SiteName(std::string_view id) const {
    const auto definition = Def(id);
    return definition ? definition->LocalizedName() : std::string(id);
}

bool FactoryService::IsOwned(std::string_view id) const {
    const auto site = State(id);
    return site && site->owned;
}

// A site whose track has no levels keeps the definition's base storage. The limit holds for each
// good by itself, not for the sum.
float FactoryService::StorageLimit(std::string_view id) const {
    const auto definition = Def(id);
    const auto site = State(id);
    if (!definition || !site) return 0;
    const UpgradeTrack& track = definition->storageUpgrades;
    return track.levels.empty() ? definition->baseStorage : track.ValueAt(site->storageLevel);
}

float FactoryService::SpeedMultiplier(std::string_view id) const {
    const auto definition = Def(id);
    const auto site = State(id);
    if (!definition || !site || definition->speedUpgrades.levels.empty()) return 1;
    return definition->speedUpgrades.ValueAt(site->speedLevel);
}

float FactoryService::Stock(std::string_view id, std::string_view goodId) const {
    const auto site = State(id);
    return site ? Get(site->stock, goodId) : 0;
}

float FactoryService::FreeSpace(std::string_view id, std::string_view goodId) const {
    // Stock above the limit counts as no free space rather than a negative amount.
    return std::max(0.f, StorageLimit(id) - Stock(id, goodId));
}

// PassengerFactor scales the whole recipe, as in RunRecipe, so other goods made along with
// passengers follow the time of day too.
float FactoryService::OutputPerMinute(std::string_view id, std::string_view goodId) const {
    const auto definition = Def(id);
    if (!definition) return 0;
    float rate = 0;
    for (const Recipe& recipe : definition->recipes)
        rate += PerMinute(recipe, recipe.outputs, goodId) * (MakesPassengers(recipe) ? PassengerFactor(id) : 1);
    return rate * SpeedMultiplier(id);
}

float FactoryService::InputPerMinute(std::string_view id, std::string_view goodId) const {
    const auto definition = Def(id);
    if (!definition) return 0;
    float rate = 0;
    for (const Recipe& recipe : definition->recipes) rate += PerMinute(recipe, recipe.inputs, goodId);
    return rate * SpeedMultiplier(id);
}

// Uses the same threshold as RunRecipe, but for one good. With 2 units per cycle and 0.00001 units
// available, 0.000005 cycles are possible, which is below MinCycles, so the line counts as
// blocked. It does not call Simulate first.
bool FactoryService::StockBlocksRecipe(const FactoryDefinition& factory, std::string_view goodId, bool output) const {
    const float available = output ? FreeSpace(factory.id, goodId) : Stock(factory.id, goodId);
    const auto blocks = [&](const GoodAmount& item) {
        return Is(item, goodId) && item.amount > 0 && available / item.amount <= MinCycles;
    };
    return std::ranges::any_of(factory.recipes, [&](const Recipe& recipe) {
        return Runs(recipe) && std::ranges::any_of(output ? recipe.outputs : recipe.inputs, blocks);
    });
}

bool FactoryService::Accepts(std::string_view id, std::string_view goodId) const {
    const auto definition = Def(id);
    if (!definition) return false;
    // The player's base takes anything; other sites take just the inputs of their recipes.
    return definition->kind == FactoryKind::PlayerBase ||
           FindShared(definition->InputGoods(), &GoodDefinition::id, goodId) != nullptr;
}

std::string_view FactoryService::PassengersGoodId() const {
    return catalog ? std::string_view(catalog->passengersGoodId) : "passengers";
}

bool FactoryService::MakesPassengers(const Recipe& recipe) const {
    return std::ranges::any_of(recipe.outputs, [this](const GoodAmount& item) { return Is(item, PassengersGoodId()); });
}

// Size and time of day multiply: a stop in the evening gets 0.45 * 1.2 = 0.54, the central station
// in the morning 1.1 * 1.3 = 1.43.
float FactoryService::PassengerFactor(std::string_view id) {
    if (id == "central_station") return CentralStationFactor * TimeFactor();
    return (id.starts_with("stop_") ? SmallStopFactor : OtherStationFactor) * TimeFactor();
}

float FactoryService::TimeFactor() {
    const auto time = static_cast<std::size_t>(TimeOfDay::Current());
    return time < TimeOfDayFactors.size() ? TimeOfDayFactors[time] : 1;
}

float FactoryService::Get(const std::vector<StockEntry>& list, std::string_view goodId) {
    const auto entry = std::ranges::find(list, goodId, &StockEntry::good);
    return entry == list.end() ? 0 : entry->amount;
}

// An entry that runs out stays in the list with amount 0. Taking from a good that has no entry
// does nothing. There is no upper limit here, so callers must compare with the free space first.
void FactoryService::Add(std::vector<StockEntry>& list, std::string_view goodId, float delta) {
    if (goodId.empty() || delta == 0) return;
    if (const auto entry = std::ranges::find(list, goodId, &StockEntry::good); entry != list.end()) {
        const float amount = entry->amount + delta;
        // Also catches results below 0: 0.3 less 0.29995 leaves about 0.00005, which becomes 0.
        entry->amount = amount < SmallestStock ? 0 : amount;
    } else if (delta > 0) {
        list.push_back({std::string(goodId), delta});
    }
}

float FactoryService::Take(std::string_view id, std::string_view goodId, float amount) {
    const auto site = State(id);
    if (amount <= 0 || !site) return 0;
    // Production up to this moment must be in the stock before the amount is capped, or the caller
    // would get less than the site has by now. Asking for 50 with 30 in stock then moves 30.
    Simulate(id);
    const float taken = std::min(amount, Get(site->stock, goodId));
    Add(site->stock, goodId, -taken);
    NoteTrade(id, goodId, 0, taken);
    Changed(id);
    return taken;
}

float FactoryService::Put(std::string_view id, std::string_view goodId, float amount) {
    const auto site = State(id);
    if (amount <= 0 || !site) return 0;
    // The catch-up can use up inputs and so make room for the delivery; the free space is
    // therefore read after it.
    Simulate(id);
    const float stored = std::min(amount, FreeSpace(id, goodId));
    Add(site->stock, goodId, stored);
    NoteTrade(id, goodId, stored, 0);
    Changed(id);
    return stored;
}

void FactoryService::Changed(std::string_view id) {
    save.RequestSave();
    FactoryChanged.Raise(std::string(id));
}

// The first call for a site just sets its starting mark, since there is no earlier time to count
// from. A clock that was set back gives from > now: nothing is made and the mark follows the
// clock.
void FactoryService::Simulate(std::string_view id) {
    const auto site = State(id);
    if (!site) return;
    const std::int64_t now = clock.Now();
    // The mark moves before anything is produced. A FactoryChanged handler that calls Simulate
    // again in the same second then finds no time left, so nothing is produced twice and the calls
    // do not recurse without end.
    const std::int64_t last = std::exchange(site->simulatedUntilUnix, now);
    // Time beyond the cap is lost, not saved up: with a cap of 3600 and a last mark 10000 seconds
    // ago, 60 minutes are simulated.
    const std::int64_t from = std::max(last, now - maxOfflineSeconds);
    const auto definition = Def(id);
    if (last < 1 || from >= now || !definition) return;

    // One after the other on the same stock, so a later recipe can use what an earlier one has just made.
    const float minutes = static_cast<float>(now - from) / 60;
    bool produced = false;
    // The |= runs each recipe even after one has produced; a short-circuiting || would skip the
    // rest.
    for (const Recipe& recipe : definition->recipes) produced |= RunRecipe(*site, recipe, minutes);
    if (produced) Changed(id);
}

// Finds how many cycles, fractions included, the time, the inputs and the free space allow, and
// runs the smallest number. Two minutes at speed 1.5 and 4 cycles per minute give 12 cycles; 10
// units of an input that needs 2 allow 5; 9 free units for an output of 3 allow 3. So 3 cycles
// run, using 6 and making 9.
bool FactoryService::RunRecipe(FactoryState& site, const Recipe& recipe, float minutes) {
    if (!Runs(recipe)) return false;

    float cycles = minutes * (SpeedMultiplier(site.defId) * recipe.cyclesPerMinute);
    // Read once, so the present time of day applies to the whole stretch.
    if (MakesPassengers(recipe)) cycles *= PassengerFactor(site.defId);
    for (const auto& [good, amount] : recipe.inputs) {
        // An amount of 0 sets no limit and must not be divided by.
        if (good && amount > 0) cycles = std::min(cycles, Get(site.stock, good->id) / amount);
    }
    for (const auto& [good, amount] : recipe.outputs) {
        if (good && amount > 0) cycles = std::min(cycles, FreeSpace(site.defId, good->id) / amount);
    }
    // Nothing has been touched yet, so a blocked recipe causes neither a save nor an event.
    if (cycles <= MinCycles) return false;

    for (const auto& [good, amount] : recipe.inputs) {
        if (good) Add(site.stock, good->id, -(amount * cycles));
    }
    for (const auto& [good, amount] : recipe.outputs) {
        if (good) Add(site.stock, good->id, amount * cycles);
    }
    return true;
}

void FactoryService::SimulateAll() {
    // Simulate can raise FactoryChanged inside this loop, so its handlers must not add or remove
    // sites.
    for (const auto& site : state.factories) Simulate(site->defId);
}

void FactoryService::Tick(float realDelta) {
    if (!Every(SimulateInterval, simulateTimer, realDelta)) return;
    // Stock comes first, then the price events, which are therefore checked no more often than the
    // sites.
    SimulateAll();
    UpdatePriceEvents();
}

}  // namespace Railway::Game
