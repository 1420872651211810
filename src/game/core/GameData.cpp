/*
 * Turns catalog.json and balance.json into a GameCatalog with its GameBalance, and
 * update_notes.json into UpdateNotes. A Describe overload ties the keys of one kind of record to
 * its fields, and DataEntry::Read starts from the overload for the whole catalog or balance, which
 * leads on to the nested records. The catalog must be filled before the balance, because tasks and
 * missions look up their goods in it. Problems found on the way are gathered in a list and logged
 * once parsing is over. A new field needs a line in its record's description to be read from the
 * data.
 */
#include "game/core/GameData.h"

#include "engine/system/DataFile.h"
#include "game/Prelude.h"
#include "game/core/DataEntry.h"
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/UpdateNotes.h"

namespace Railway::Game {

// The descriptions are `static`, not in an unnamed namespace, because DataEntry finds them by their arguments.

static void Describe(DataEntry& entry, Price& price) {
    entry.Value("currency", price.currency);
    entry.Number("amount", price.amount);
}

static void Describe(DataEntry& entry, Reward& reward) {
    reward = {};  // A reward that is written out is the whole reward, not a change to the default one.
    entry.Number("coins", reward.coins, 0);
    entry.Number("gems", reward.gems, 0);
    entry.Number("science", reward.science, 0);
    entry.Number("xp", reward.xp, 0);
    entry.Number("bpPoints", reward.bpPoints, 0);
}

static void Describe(DataEntry& entry, UpgradeLevel& level) {
    entry.Nested("cost", level.cost);
    entry.Number("durationSeconds", level.durationSeconds, 0);
    entry.Value("value", level.value);
}

// A track lists its two names itself instead of calling DescribeTexts, as its data has no
// description or icon.
static void Describe(DataEntry& entry, UpgradeTrack& track) {
    entry.Value("key", track.key);
    entry.Value("displayName", track.displayName);
    entry.Value("displayNameEn", track.displayNameEn);
    entry.Value("baseValue", track.baseValue);
    entry.List("levels", track.levels);
}

// The shared parts of a record have names of their own, not further Describe overloads. An
// overload for a base type would also accept each type derived from it, so a derived type without
// its own description would compile and lose its other fields.
static void DescribeTexts(DataEntry& entry, Described& item) {
    entry.Value("displayName", item.displayName);
    entry.Value("displayNameEn", item.displayNameEn);
    entry.Value("description", item.description);
    entry.Value("descriptionEn", item.descriptionEn);
    entry.Value("icon", item.icon);
}

// The catalog

static void DescribeItem(DataEntry& entry, CatalogItem& item) {
    entry.Value("id", item.id);
    DescribeTexts(entry, item);
    // Runs when only the id and the texts have been read, so it cannot yet rely on the fields that
    // a particular kind of item adds afterwards.
    item.OnValidate();
}

static void Describe(DataEntry& entry, GoodDefinition& good) {
    DescribeItem(entry, good);
    entry.Value("cargoClass", good.cargoClass);
    entry.Value("unit", good.unit);
    entry.Value("unitEn", good.unitEn);
    entry.Number("basePrice", good.basePrice);
    entry.Number("unitMass", good.unitMass);
    entry.Value("uiColor", good.uiColor);
}

static void DescribeVehicle(DataEntry& entry, VehicleDefinition& vehicle) {
    DescribeItem(entry, vehicle);
    entry.Value("prefabResource", vehicle.prefabResource);
    entry.Value("prefabSourceGuid", vehicle.prefabSourceGuid);
    entry.Value("premiumProductId", vehicle.premiumProductId);
    entry.Number("requiredLevel", vehicle.requiredLevel);
}

static void Describe(DataEntry& entry, LocomotiveDefinition& loco) {
    DescribeVehicle(entry, loco);
    entry.Value("type", loco.type);
    entry.Value("soundModel", loco.soundModel);
    entry.Nested("price", loco.price);
    // The number after a field is its lower limit. Speed, acceleration, braking and tank size have
    // limits above zero, unlike figures such as the repair cost, for which zero makes sense.
    entry.Number("maxSpeedKmh", loco.maxSpeedKmh, 1);
    entry.Number("acceleration", loco.acceleration, 0.01f);
    entry.Number("brakeDeceleration", loco.brakeDeceleration, 0.05f);
    entry.Number("maxWagons", loco.maxWagons);
    entry.Number("fuelCapacity", loco.fuelCapacity, 1);
    entry.Number("fullPowerConsumption", loco.fullPowerConsumption);
    entry.Value("carriesPassengers", loco.carriesPassengers);
    entry.Number("passengerCapacity", loco.passengerCapacity);
    entry.Value("rearCab", loco.rearCab);
    entry.Value("twinSection", loco.twinSection);
    entry.Number("fullRepairCost", loco.fullRepairCost);
    entry.Number("fullRepairSeconds", loco.fullRepairSeconds);
    entry.List("upgrades", loco.upgrades);
}

static void Describe(DataEntry& entry, WagonDefinition& wagon) {
    DescribeVehicle(entry, wagon);
    entry.Value("cargoClass", wagon.cargoClass);
    entry.Number("capacity", wagon.capacity, 1);
    entry.Nested("price", wagon.price);
    entry.Number("fullRepairCost", wagon.fullRepairCost);
    entry.Number("fullRepairSeconds", wagon.fullRepairSeconds);
}

static void Describe(DataEntry& entry, GoodAmount& item) {
    // The data holds an id, and the field gets the definition that GameCatalog::Good finds for it
    // in the catalog given to DataEntry::Read. If the field ends up null, GameCatalog::Validate
    // reports an empty input or output for the factory's recipe.
    entry.Reference("good", item.good, &GameCatalog::Good);
    entry.Number("amount", item.amount, 0);
}

static void Describe(DataEntry& entry, Recipe& recipe) {
    entry.List("inputs", recipe.inputs);
    entry.List("outputs", recipe.outputs);
    entry.Number("cyclesPerMinute", recipe.cyclesPerMinute, 0);
}

static void Describe(DataEntry& entry, FactoryDefinition& site) {
    DescribeItem(entry, site);
    entry.Value("kind", site.kind);
    entry.Value("siteId", site.siteId);
    entry.List("recipes", site.recipes);
    entry.Number("baseStorage", site.baseStorage, 1);
    entry.Number("sellToPlayerMultiplier", site.sellToPlayerMultiplier);
    entry.Number("buyFromPlayerMultiplier", site.buyFromPlayerMultiplier);
    entry.Value("purchasable", site.purchasable);
    entry.Nested("purchasePrice", site.purchasePrice);
    entry.Number("requiredLevel", site.requiredLevel);
    entry.Value("announcement", site.announcement);
    entry.Value("announcementEn", site.announcementEn);
    entry.Nested("storageUpgrades", site.storageUpgrades);
    entry.Nested("speedUpgrades", site.speedUpgrades);
    // DescribeItem has validated once already, but before the site's own fields were read. This
    // second call has to stay at the end to see their final values.
    site.OnValidate();
}

static void Describe(DataEntry& entry, GameCatalog& catalog) {
    // The order of these calls matters. Recipes in the factories refer to goods, and the starter
    // lists refer to locomotives and wagons, all looked up in the very catalog that is being
    // filled, so each list must be read before the entries that point into it.
    entry.List("goods", catalog.goods);
    entry.List("locomotives", catalog.locomotives);
    entry.List("wagons", catalog.wagons);
    entry.List("factories", catalog.factories);
    entry.Number("marketSellMultiplier", catalog.marketSellMultiplier);
    entry.Number("passengerFarePerKm", catalog.passengerFarePerKm);
    entry.Number("warehouseCapacity", catalog.warehouseCapacity);
    entry.Number("loadUnitsPerSecond", catalog.loadUnitsPerSecond);
    entry.Number("loadUnitsPerWagonPerSecond", catalog.loadUnitsPerWagonPerSecond, 0.1f);
    entry.References("starterLocomotives", catalog.starterLocomotives, &GameCatalog::Locomotive);
    entry.References("starterWagons", catalog.starterWagons, &GameCatalog::Wagon);

    // Read into a copy, so that the new id can be compared with the one the catalog started with.
    // An id that differs and matches no good is noted as a problem but still taken over; the
    // unchanged default is not looked up. The goods must have been read by now, or every new id
    // would count as unknown.
    std::string passengers = catalog.passengersGoodId;
    entry.Value("passengersGoodId", passengers);
    if (passengers != catalog.passengersGoodId && !catalog.Good(passengers))
        entry.Note("passengersGoodId", Format("неизвестный id \"{0}\"", passengers));
    catalog.passengersGoodId = passengers;
}

// The balance

static void Describe(DataEntry& entry, NamedUpgrade& upgrade) {
    DescribeTexts(entry, upgrade);
    // The key stands inside the nested track, and GameBalance::BaseUpgrade searches by that one.
    // The texts read above belong to the upgrade itself and are separate from the names in the
    // track.
    entry.Nested("track", upgrade.track);
}

static void Describe(DataEntry& entry, StaffDef& staff) {
    DescribeTexts(entry, staff);
    entry.Value("kind", staff.kind);
    entry.Nested("hireCost", staff.hireCost);
    entry.Number("costGrowth", staff.costGrowth, 1);
    entry.Number("maxCount", staff.maxCount, 1);
    entry.Number("effectPerUnit", staff.effectPerUnit);
}

static void Describe(DataEntry& entry, ResearchNode& node) {
    DescribeTexts(entry, node);
    entry.Value("key", node.key);
    // The key and the field differ in name because `requires` is a keyword in C++20 and cannot
    // name a member.
    entry.Value("requires", node.prerequisite);
    entry.Number("scienceCost", node.scienceCost);
    entry.Number("seconds", node.seconds);
    entry.Value("effect", node.effect);
    entry.Value("value", node.value);
}

static void Describe(DataEntry& entry, TaskTemplate& task) {
    entry.Value("kind", task.kind);
    entry.Reference("good", task.good, &GameCatalog::Good);
    entry.Number("minTarget", task.minTarget);
    entry.Number("maxTarget", task.maxTarget);
    entry.Number("step", task.step);
    entry.Nested("reward", task.reward);
}

static void Describe(DataEntry& entry, AchievementDef& achievement) {
    DescribeTexts(entry, achievement);
    entry.Value("key", achievement.key);
    entry.Value("statKey", achievement.statKey);
    entry.Number("target", achievement.target);
    entry.Nested("reward", achievement.reward);
    entry.Value("secret", achievement.secret);
}

static void Describe(DataEntry& entry, BattlePassConfig& pass) {
    entry.Number("seasonDays", pass.seasonDays, 1);
    entry.Number("pointsPerLevel", pass.pointsPerLevel, 1);
    entry.List("freeRewards", pass.freeRewards);
    entry.List("premiumRewards", pass.premiumRewards);
}

static void Describe(DataEntry& entry, MissionDef& mission) {
    DescribeTexts(entry, mission);
    entry.Value("key", mission.key);
    entry.Value("kind", mission.kind);
    entry.Reference("good", mission.good, &GameCatalog::Good);
    entry.Value("toSite", mission.toSite);
    entry.Number("target", mission.target);
    entry.Nested("reward", mission.reward);
}

static void DescribeRates(DataEntry& entry, GameBalance& balance) {
    entry.Number("xpPerLevel", balance.xpPerLevel);
    entry.Number("coinsPerXp", balance.coinsPerXp);
    entry.Number("xpBase", balance.xpBase, 1);
    // XpForLevel raises the level to this power. From 1 upwards the XP grows at least in
    // proportion to the level; at the upper limit of 2 and with the default xpBase, level 50 takes
    // 800 × 2500 = 2,000,000 XP.
    entry.Number("xpExponent", balance.xpExponent, 1, 2);
    entry.Number("xpPerPassenger", balance.xpPerPassenger);
    entry.Number("xpPerCargoUnit", balance.xpPerCargoUnit);
    entry.Number("xpPerMarketUnit", balance.xpPerMarketUnit);
    entry.Number("xpPerScheduleKm", balance.xpPerScheduleKm);
    entry.Number("fuelPricePerLiter", balance.fuelPricePerLiter);
    entry.Number("fuelConsumptionMultiplier", balance.fuelConsumptionMultiplier, 0.1f);
    entry.Number("wearMultiplier", balance.wearMultiplier, 0.1f);
    entry.Number("repairCostMultiplier", balance.repairCostMultiplier, 0.1f);
    entry.Number("balanceRevision", balance.balanceRevision);
}

static void DescribeBase(DataEntry& entry, GameBalance& balance) {
    entry.List("baseUpgrades", balance.baseUpgrades);
    entry.List("staff", balance.staff);
    entry.List("research", balance.research);
    entry.Number("maxPassiveHours", balance.maxPassiveHours);
    entry.Number("offlineRewardMinSeconds", balance.offlineRewardMinSeconds);
}

static void DescribeShop(DataEntry& entry, GameBalance& balance) {
    entry.Number("rewardedSkipSeconds", balance.rewardedSkipSeconds, 60);
    entry.Number("tripDoubleAdsPerDay", balance.tripDoubleAdsPerDay);
    entry.Number("skipAdsPerDay", balance.skipAdsPerDay);
    entry.Number("coinAdsPerDay", balance.coinAdsPerDay);
    entry.Number("coinsPerAdBase", balance.coinsPerAdBase);
    entry.Number("coinsPerAdPerLevel", balance.coinsPerAdPerLevel);
    // Read as a plain value without a limit, because zero and negative figures have a meaning
    // here: no cap.
    entry.Value("coinsPerAdMax", balance.coinsPerAdMax);
    entry.Number("coinsPerGem", balance.coinsPerGem, 1);
    // Packs and bonuses are paired by position, so the two lists must be edited together.
    // PackBonus gives 0 % to a pack with no bonus at its position: a fifth pack beside four
    // bonuses earns nothing extra.
    entry.Value("coinGemPacks", balance.coinGemPacks);
    entry.Value("coinGemBonusPercent", balance.coinGemBonusPercent);
    entry.Number("sciencePerGem", balance.sciencePerGem, 1);
    entry.Value("scienceGemPacks", balance.scienceGemPacks);
    entry.Value("scienceGemBonusPercent", balance.scienceGemBonusPercent);
}

static void DescribeObjectives(DataEntry& entry, GameBalance& balance) {
    entry.Number("dailyTaskCount", balance.dailyTaskCount, 1);
    entry.List("dailyTasks", balance.dailyTasks);
    entry.List("dailyRewards", balance.dailyRewards);
    entry.List("achievements", balance.achievements);
    entry.List("missions", balance.missions);
    entry.Nested("battlePass", balance.battlePass);
}

static void DescribeTrade(DataEntry& entry, GameBalance& balance) {
    entry.Number("ordersOffered", balance.ordersOffered);
    entry.Number("orderGoodsMax", balance.orderGoodsMax, 1);
    entry.Number("orderAmountMin", balance.orderAmountMin);
    entry.Number("orderAmountMax", balance.orderAmountMax);
    entry.Number("orderRewardMultiplier", balance.orderRewardMultiplier, 1);
    entry.Number("orderLifetimeHours", balance.orderLifetimeHours);
    entry.Number("orderRefreshGems", balance.orderRefreshGems);
    entry.Number("exchangePeriodMinutes", balance.exchangePeriodMinutes, 1);
    // The volatility is a share of the price in both directions. Its upper limit of 0.9 lets a
    // price fall by 90 % at most, so 100 coins become no less than 10 and the price stays above
    // zero.
    entry.Number("exchangeVolatility", balance.exchangeVolatility, 0, 0.9f);
    // With a spread of at least 1 the buying price is not below the selling price, so buying and
    // selling back at the same quote brings no profit.
    entry.Number("exchangeBuySpread", balance.exchangeBuySpread, 1);
}

static void DescribeSchedule(DataEntry& entry, GameBalance& balance) {
    entry.Number("scheduleOffered", balance.scheduleOffered);
    entry.Number("scheduleRunsPerDay", balance.scheduleRunsPerDay);
    entry.Number("scheduleChainShare", balance.scheduleChainShare, 0, 1);
    // The first and last stops are counted, so 3 is the smallest number that leaves room for an
    // intermediate one.
    entry.Number("scheduleChainMaxStops", balance.scheduleChainMaxStops, 3);
    entry.Number("scheduleChainBonus", balance.scheduleChainBonus);
    entry.Number("scheduleSpeedKmh", balance.scheduleSpeedKmh, 5);
    entry.Number("scheduleSlackMinutes", balance.scheduleSlackMinutes);
    entry.Number("scheduleCoinsPerKm", balance.scheduleCoinsPerKm);
    entry.Number("schedulePenaltyPerMinute", balance.schedulePenaltyPerMinute, 0, 1);
    entry.Number("scheduleMinPayout", balance.scheduleMinPayout, 0, 1);
}

// The groups may be read in any order: the references in them lead to goods in the finished
// catalog, not to other parts of the balance. Research prerequisites are kept as plain keys and
// are not resolved here.
static void Describe(DataEntry& entry, GameBalance& balance) {
    DescribeRates(entry, balance);
    DescribeBase(entry, balance);
    DescribeShop(entry, balance);
    DescribeObjectives(entry, balance);
    DescribeTrade(entry, balance);
    DescribeSchedule(entry, balance);
}

namespace GameData {
namespace {

void Warn(std::string_view file, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems)
        Log::Warning(file.empty() ? "[Railway] Каталог: " + problem
                                  : Format("[Railway] Каталог: {0}: {1}", file, problem));
}

// Parses one file and logs its problems under the file's name. A JsonError becomes a FileError
// that carries the path, so callers have a single type to catch. In that case the problems
// gathered so far are not logged, because Warn runs only after a complete parse.
template <class Parse> auto ParseFile(const std::string& folder, std::string_view file, Parse parse) {
    const std::string path = Paths::Join(folder, file);
    std::vector<std::string> problems;
    try {
        auto parsed = parse(Files::Read(path), problems);
        Warn(file, problems);
        return parsed;
    } catch (const JsonError& error) {
        throw FileError(path + ": " + error.what());
    }
}

/// A file that cannot be read at all is no asset: the warning says why, and the game goes on without it.
template <class Parse> auto ParseAsset(const std::string& folder, std::string_view file, Parse parse) {
    try {
        return ParseFile(folder, file, parse);
    } catch (const FileError& error) {
        Log::Warning(Format("[Railway] Каталог: {0}: {1}", file, error.what()));
        // The decltype does not call ParseFile again; it only names the result type. For the
        // shared pointers used here, a default-constructed result is null, which callers take as
        // "no asset".
        return decltype(ParseFile(folder, file, parse))();
    }
}

}  // namespace

std::shared_ptr<GameCatalog> LoadCatalog() {
    // Takes the folder of the catalog file itself, so balance.json is read from beside the catalog
    // that was found.
    return LoadCatalog(Paths::FolderOf(Paths::Data("catalog.json")));
}

std::shared_ptr<GameCatalog> LoadCatalog(const std::string& folder) {
    // The lambda selects the ParseCatalog overload that takes a problem list; the bare name of an
    // overloaded function could not be passed to the template.
    const auto catalog = ParseAsset(folder, "catalog.json",
                                    [](std::string_view json, auto& problems) { return ParseCatalog(json, problems); });
    // Without a catalog the balance is not attempted, as its goods could not be looked up. If just
    // the balance fails, the catalog is still returned with a null balance, for which
    // GameBalance::OrDefault supplies the built-in figures.
    if (!catalog) return nullptr;
    catalog->balance = ParseAsset(folder, "balance.json", [&](std::string_view json, auto& problems) {
        return ParseBalance(json, *catalog, problems);
    });
    return catalog;
}

std::shared_ptr<UpdateNotes> LoadUpdateNotes() {
    // This does not go through ParseAsset, so an exception from ReadDataFile would reach the
    // caller instead of becoming a null result.
    return std::make_shared<UpdateNotes>(ReadDataFile<UpdateNotes>("update_notes.json"));
}

std::shared_ptr<GameCatalog> ParseCatalog(std::string_view json, std::vector<std::string>& problems) {
    const auto catalog = std::make_shared<GameCatalog>();
    // The catalog is passed twice: first as the place where references are looked up, then as the
    // record to fill. The temporary JsonDocument lives until the end of this statement, so nothing
    // in the catalog may go on pointing into it.
    DataEntry::Read(JsonDocument(json).Root(), *catalog, problems, *catalog);
    return catalog;
}

std::shared_ptr<GameBalance> ParseBalance(std::string_view json, const GameCatalog& catalog,
                                          std::vector<std::string>& problems) {
    // Starts from the default figures declared in GameBalance. The catalog is used for lookups and
    // is not changed.
    const auto balance = std::make_shared<GameBalance>();
    DataEntry::Read(JsonDocument(json).Root(), catalog, problems, *balance);
    return balance;
}

// For JSON text that comes without a file. The problems are logged without a file name, and a
// JsonError goes to the caller as it is, since the conversion to FileError happens in ParseFile.
std::shared_ptr<GameCatalog> ParseCatalog(std::string_view json) {
    std::vector<std::string> problems;
    auto catalog = ParseCatalog(json, problems);
    Warn({}, problems);
    return catalog;
}

std::shared_ptr<GameBalance> ParseBalance(std::string_view json, const GameCatalog& catalog) {
    std::vector<std::string> problems;
    auto balance = ParseBalance(json, catalog, problems);
    Warn({}, problems);
    return balance;
}

}  // namespace GameData
}  // namespace Railway::Game
