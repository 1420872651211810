/*
 * Holds the shipped catalog and balance to what the code relies on: ids that must exist, names
 * that would clash, and trade that must pay. LapCost prices one lap of a locomotive and Haul the
 * profit of a load, and the last test compares the two for each chain from raw material to
 * product. An edit of the data that breaks such a link fails here with the id concerned.
 */
#include "EconomyFixture.h"

#include "game/core/FindShared.h"
#include "game/trains/LocomotiveController.h"

namespace Railway::Game {
namespace {

using namespace testing;

/// What the code and its texts take for granted about data/catalog.json and data/balance.json.
class ShippedData : public EconomyFixture {
protected:
    const GameCatalog& catalog = *game->Catalog();
    // Bound through catalog, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    const GameBalance& balance = *catalog.balance;

    // Gives the first wagon of the matching class. The result may be null, which the test of
    // reserved names rules out for all shipped goods.
    std::shared_ptr<WagonDefinition> WagonFor(const GoodDefinition& good) const {
        return FindShared(catalog.wagons, &WagonDefinition::cargoClass, good.cargoClass);
    }

    /// Fuel and repairs for one lap of the main line, at full power all the way.
    float LapCost(const LocomotiveDefinition& locomotive) const {
        // 17 km at 50 km/h take 0.34 hours, a little over 20 minutes.
        constexpr float Km = 17, Hours = Km / 50;
        // A controller with its default values supplies the idle consumption and the wear rates,
        // so changing those defaults changes the result here.
        const LocomotiveController engine;
        const float litres = (engine.idleConsumption + locomotive.fullPowerConsumption) * Hours;
        const float wear = (engine.wearPerKm * Km + engine.wearPerFullPowerHour * Hours) * balance.wearMultiplier;
        const float fuel = litres * balance.fuelConsumptionMultiplier * balance.fuelPricePerLiter;
        // Locomotives other than diesels pay no fuel here, just their wear. Wear is a percentage,
        // hence the division by 100 before it is multiplied by the cost of a full repair.
        return (locomotive.type == LocomotiveType::Diesel ? fuel : 0) +
               wear / 100 * locomotive.fullRepairCost * balance.repairCostMultiplier;
    }

    /// Unit by unit, since every one moves the prices. With no buyer the goods go to the exchange, at its mean price.
    float Haul(const std::string& seller, const GoodDefinition& good, const std::string& buyer, float units) const {
        // Forgets earlier trade, so that each haul starts from undisturbed prices and the order of
        // the calls does not matter.
        game->State().tradePressure.clear();
        float profit = 0;
        // A fraction of a unit counts as a whole one: 2.5 units would run three times.
        for (int unit = 0; unit < units; ++unit) {
            profit -= Sites().PriceToPlayer(seller, good.id);
            profit +=
                buyer.empty() ? good.basePrice * catalog.marketSellMultiplier : Sites().PriceFromPlayer(buyer, good.id);
            // Noted after both prices were read, so a unit is traded at the price left by the
            // units before it. The third argument is what the player sold and the fourth what was
            // bought.
            Sites().NoteTrade(seller, good.id, 0, 1);
            Sites().NoteTrade(buyer, good.id, 1, 0);
        }
        return profit;
    }
};

TEST_F(ShippedData, HasTheIdsThatTheCodeNames) {
    for (const char* id : {"player_base", "central_station", "stop_east", "stop_lake", "forest", "wood_plant", "mine",
                           "ore_plant", "oil_field", "refinery"})
        EXPECT_TRUE(catalog.Factory(id)) << id;
    for (const char* key :
         {BaseService::LocoSlots, BaseService::WagonSlots, BaseService::RepairShop, BaseService::PassengerTerminal,
          BaseService::WarehouseKey, BaseService::ResearchCenter, BaseService::FuelDepot})
        EXPECT_TRUE(balance.BaseUpgrade(key)) << key;
    for (const char* key : {"pax_100", "pax_1000", "pax_10000", "cargo_500", "cargo_5000", "money_50k", "money_1m",
                            "km_100", "km_1000", "orders_10", "runs_10"})
        EXPECT_TRUE(FindShared(balance.achievements, &AchievementDef::key, key)) << key;
    for (const auto& locomotive : catalog.locomotives) {
        for (const char* key : {"max_speed", "acceleration", "brakes", GarageService::Autopilot})
            EXPECT_TRUE(locomotive->FindUpgrade(key)) << locomotive->id << " " << key;
        // The wagon is looked up by a composed id: for a passenger locomotive called er2 it would
        // be er2Vagon. Renaming either one in the data breaks the pair.
        EXPECT_TRUE(!locomotive->carriesPassengers || catalog.Wagon(locomotive->id + "Vagon")) << locomotive->id;
    }
    for (const auto& node : balance.research)
        EXPECT_TRUE(node->prerequisite.empty() || balance.Research(node->prerequisite)) << node->key;
}

TEST_F(ShippedData, KeepsClearOfReservedNamesAndEndlessProfit) {
    for (const auto& good : catalog.goods) {
        // The anchor covers the bracketed group alone: total is barred as a whole id, the other
        // words as beginnings, and _ad anywhere in it.
        EXPECT_THAT(good->id, Not(ContainsRegex("^(total$|loco|wagon|factory|coins|science)|_ad")));
        ASSERT_TRUE(WagonFor(*good)) << good->id;
        EXPECT_LE(WagonFor(*good)->requiredLevel, 6) << "orders may ask for " << good->id;
    }
    for (const auto& site : catalog.factories) {
        SCOPED_TRACE(site->id);
        EXPECT_THAT(site->id, Not(ContainsRegex("^(market|warehouse)$|[|]")));
        // Tested in both directions: extractors and processors must be for sale, and sites of
        // other kinds must not be.
        EXPECT_EQ(site->purchasable, site->kind == FactoryKind::Extractor || site->kind == FactoryKind::Processor);
        EXPECT_EQ(site->kind == FactoryKind::Station, Sites().OutputPerMinute(site->id, "passengers") > 0);
        // A site that took back its own product could be traded with in a circle.
        for (const auto& made : site->OutputGoods()) EXPECT_FALSE(Sites().Accepts(site->id, made->id));
    }
    EXPECT_EQ(game->Base().SciencePerHour(), 0) << "with no research centre";
    EXPECT_LE(std::ranges::count(balance.dailyTasks, TaskKind::Orders, &TaskTemplate::kind), 1);
}

TEST_F(ShippedData, EveryLegOfEveryChainPaysForItsFuelAndWear) {
    // The bar for the weakest case, one wagonload behind the first starter locomotive.
    const float starterLap = LapCost(*catalog.starterLocomotives.at(0));
    for (const auto& [source, plant] :
         {std::pair("forest", "wood_plant"), {"mine", "ore_plant"}, {"oil_field", "refinery"}}) {
        const GoodDefinition& raw = *catalog.Factory(source)->OutputGoods().at(0);
        ASSERT_TRUE(Sites().Accepts(plant, raw.id));
        const float wagonLoad = WagonFor(raw)->capacity;
        EXPECT_GT(Haul(source, raw, plant, wagonLoad), starterLap) << raw.id;
        for (const auto& locomotive : catalog.locomotives) {
            // A train cannot load more than the source stores, so long trains are judged by that
            // limit and not by their number of wagons.
            const float trainLoad = std::min(wagonLoad * locomotive->maxWagons, Sites().StorageLimit(source));
            EXPECT_GT(Haul(source, raw, plant, trainLoad), LapCost(*locomotive)) << raw.id << " " << locomotive->id;
        }
        // Products are sold on the exchange, in loads as large as the warehouse holds before it is
        // extended.
        for (const auto& product : catalog.Factory(plant)->OutputGoods())
            EXPECT_GT(Haul(plant, *product, "", catalog.warehouseCapacity), starterLap) << product->id;
    }
}

}  // namespace
}  // namespace Railway::Game
