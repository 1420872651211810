#pragma once

#include "game/Prelude.h"
#include "game/core/EconomyRecords.h"

namespace Railway::Game {

struct FactoryDefinition;
struct GameCatalog;
struct GameState;
struct Recipe;
struct UpgradeTrack;
class GameClock;
class RealTimeJobs;
class SaveSystem;
class Wallet;

/// The economic life of every site (stock, production, prices, ownership) and the player's central warehouse.
///
/// Nothing runs by the frame: a site is caught up to the wall clock whenever it is touched and every two seconds, which
/// is also how it produces while the game is closed. An unknown site or good gets a neutral answer and changes nothing.
class FactoryService {
public:
    static constexpr const char* StorageKey = "storage";
    static constexpr const char* SpeedKey = "speed";
    static constexpr const char* UpgradeJob = "upgrade_factory";
    /// These two stand where a site's id would.
    static constexpr const char* WarehouseSite = "warehouse";
    static constexpr const char* MarketSite = "market";

    static constexpr float MinCycles = 0.00001f;  ///< a line that can run no more than this is blocked
    static constexpr float PressureTau = 1200;    ///< seconds in which a trade's memory falls to 37 %
    static constexpr float PressureRef = 300;     ///< units traded that bring 63 % of the full effect
    static constexpr float MaxBuyFactor = 1.6f;
    static constexpr float MinSellFactor = 0.55f;
    static constexpr float DemandMult = 1.8f;
    static constexpr float GlutMult = 0.55f;
    static constexpr float SaleMult = 0.7f;
    static constexpr float ShortageMult = 1.6f;
    static constexpr std::int64_t EventSeconds = 900;

    /// The site's id, or `WarehouseSite`.
    Event<const std::string&> FactoryChanged;
    /// The event and its announcement.
    Event<const PriceEvent&, const std::string&> PriceEventStarted;
    /// Units of each good. Set by the base.
    std::function<float()> WarehouseCapacityProvider;
    /// Of a good's base price. Set by the exchange.
    std::function<float(std::string_view)> MarketMultiplierProvider;

    FactoryService(GameState& state, const GameCatalog* catalog, GameClock& clock, Wallet& wallet, RealTimeJobs& jobs,
                   SaveSystem& save, std::int64_t maxOfflineSeconds);

    // Stock and production
    std::shared_ptr<FactoryState> State(std::string_view id) const;
    std::shared_ptr<FactoryDefinition> Def(std::string_view id) const;
    /// In the player's language; the id of a site that the catalog lacks.
    std::string SiteName(std::string_view id) const;
    bool IsOwned(std::string_view id) const;
    /// Units of each good.
    float StorageLimit(std::string_view id) const;
    float SpeedMultiplier(std::string_view id) const;
    float Stock(std::string_view id, std::string_view goodId) const;
    float FreeSpace(std::string_view id, std::string_view goodId) const;
    /// The full rates, whatever stock and storage allow.
    float OutputPerMinute(std::string_view id, std::string_view goodId) const;
    float InputPerMinute(std::string_view id, std::string_view goodId) const;
    /// Whether a line stands still because this output's store is full, or because this input has run out.
    bool StockBlocksRecipe(const FactoryDefinition& factory, std::string_view goodId, bool output) const;
    /// Whether the site takes the good from the player.
    bool Accepts(std::string_view id, std::string_view goodId) const;
    bool MakesPassengers(const Recipe& recipe) const;
    /// How busy a station is, by its size and the time of day.
    static float PassengerFactor(std::string_view id);
    static float TimeFactor();

    /// The amount of a good in any stock list, and a change to it that stops at 0.
    static float Get(const std::vector<StockEntry>& list, std::string_view goodId);
    static void Add(std::vector<StockEntry>& list, std::string_view goodId, float delta);

    /// Both return the amount that really moved, and count it as a trade.
    float Take(std::string_view id, std::string_view goodId, float amount);
    float Put(std::string_view id, std::string_view goodId, float amount);
    void Changed(std::string_view id);

    void Simulate(std::string_view id);
    void SimulateAll();
    void Tick(float realDelta);

    // Prices, in coins per unit. An owned site neither charges nor pays.
    float PriceToPlayer(std::string_view id, std::string_view goodId);
    float PriceFromPlayer(std::string_view id, std::string_view goodId);
    /// What recent trades and a running event do to those two.
    float BuyFactor(std::string_view id, std::string_view goodId);
    float SellFactor(std::string_view id, std::string_view goodId);
    /// Passengers are outside the market.
    bool Dynamic(std::string_view goodId) const;
    /// The site's memory of recent trades in the good, faded to this moment.
    std::shared_ptr<TradePressure> Pressure(std::string_view id, std::string_view goodId, bool create);
    void NoteTrade(std::string_view id, std::string_view goodId, float sold, float bought);
    /// Rich text to follow a price: the one charged `toPlayer`, or the one paid. Empty when nothing moves it.
    std::string PriceNote(std::string_view id, std::string_view goodId, bool toPlayer);

    /// A `demand` event moves what the site pays; any other, what it charges.
    std::shared_ptr<PriceEvent> ActiveEvent(std::string_view id, std::string_view goodId, bool demand) const;
    std::vector<std::shared_ptr<PriceEvent>> ActivePriceEvents() const;
    /// At least 1; 0 for none.
    int MinutesLeft(const std::shared_ptr<const PriceEvent>& event) const;
    /// "demand", "glut", "sale" or "shortage".
    static std::string_view EventKind(const PriceEvent& event);
    static std::string EventKey(std::string_view prefix, const PriceEvent& event);
    void UpdatePriceEvents();

    // Ownership. An upgrade's key is `StorageKey` or `SpeedKey`.
    Outcome TryBuy(std::string_view id);
    const UpgradeTrack* Track(std::string_view id, std::string_view key) const;
    int Level(std::string_view id, std::string_view key) const;
    std::shared_ptr<JobRecord> UpgradeJobFor(std::string_view id, std::string_view key) const;
    Outcome TryStartUpgrade(std::string_view id, std::string_view key);

    // The warehouse. Its capacity holds for each good by itself.
    float BaseWarehouseCapacity() const;
    float WarehouseCapacity() const;
    const std::vector<StockEntry>& Warehouse() const;
    float WarehouseAmount(std::string_view goodId) const;
    float WarehouseFree(std::string_view goodId) const;
    /// Both return the amount that really moved.
    float WarehousePut(std::string_view goodId, float amount);
    float WarehouseTake(std::string_view goodId, float amount);
    /// What the market pays for one unit.
    float MarketPrice(std::string_view goodId) const;
    /// Sells whole units and returns the coins.
    std::int64_t SellFromWarehouse(std::string goodId, float amount);

private:
    std::string_view PassengersGoodId() const;
    bool RunRecipe(FactoryState& site, const Recipe& recipe, float minutes);

    void ForgetOldPressure(std::int64_t now);
    std::vector<PriceEvent> PriceEventCandidates() const;
    void StartPriceEvent(PriceEvent event);

    void OnUpgradeFinished(const JobRecord& job);

    GameState& state;
    const GameCatalog* catalog;
    GameClock& clock;
    Wallet& wallet;
    RealTimeJobs& jobs;
    SaveSystem& save;
    std::int64_t maxOfflineSeconds;  ///< the longest stretch that one catch-up simulates
    float simulateTimer = 0;
};

}  // namespace Railway::Game
