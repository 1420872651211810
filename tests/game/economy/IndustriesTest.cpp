/*
 * Checks what sites produce, how trade and events move their prices, and what the warehouse and
 * the exchange pay. Production is caught up on a restart, so those cases compare the stock before
 * and after one. The price cases feed trades or timestamps into the state and read the factors and
 * notes that come out.
 */
#include "EconomyFixture.h"

#include "game/core/GameClock.h"
#include "game/economy/ExchangeService.h"

namespace Railway::Game {
namespace {

using namespace testing;
using Industries = EconomyFixture;

TEST(Production, IsCaughtUpForEightHoursAtMost) {
    TestGame game;
    // With room for 10'000 the store cannot fill up, so the limit on the time caught up is what
    // stops the wood: 8 hours at 60 an hour, not 20.
    game.options.catalog->Factory("forest")->baseStorage = 10'000;
    const float before = game->Factories().Stock("forest", "wood");
    game.Restart(20 * Hour);
    EXPECT_NEAR(game->Factories().Stock("forest", "wood") - before, 8 * 60, 0.1);
    EXPECT_FLOAT_EQ(game->Factories().Stock("stop_east", "passengers"), 100) << "the store is full";
}

TEST(Production, StopsWhenAnInputRunsOut) {
    TestGame game;
    EXPECT_EQ(game->Factories().Put("wood_plant", "wood", 5), 5);
    game.Restart(Hour);
    FactoryService& sites = game->Factories();
    // Two units of wood make one board, so 5 wood end as 2.5 boards although the hour had time
    // left.
    EXPECT_FLOAT_EQ(sites.Stock("wood_plant", "boards"), 2.5f);
    EXPECT_TRUE(sites.StockBlocksRecipe(*sites.Def("wood_plant"), "wood", false));
    EXPECT_FLOAT_EQ(sites.Take("wood_plant", "boards", 10), 2.5f);
    EXPECT_FLOAT_EQ(sites.Put("wood_plant", "wood", 500), 100);
}

TEST_F(Industries, TradeMovesPricesAndIsForgotten) {
    Sites().NoteTrade("forest", "wood", 0, 300);
    Sites().NoteTrade("wood_plant", "wood", 40, 0);
    // The same number is shown rounded in the note: a factor of 1.379 reads as +38%. Buying raises
    // the price at the seller, and selling lowers it at the buyer.
    EXPECT_NEAR(Sites().BuyFactor("forest", "wood"), 1.379, 0.001);
    EXPECT_EQ(Sites().PriceNote("forest", "wood", true), " <color=#ff9a7a>▲ +38%</color>");
    EXPECT_EQ(Sites().PriceNote("wood_plant", "wood", false), " <color=#ff9a7a>▼ -6%</color>");
    game.Restart(1200);
    // Trade fades exponentially: after 1200 seconds 300 / e, about 110.4, is left.
    EXPECT_NEAR(Sites().Pressure("forest", "wood", false)->bought, 110.4, 0.5);

    ASSERT_TRUE(Sites().TryBuy("forest"));
    // The goods of an owned site are free to its owner, so there is no price change to note.
    EXPECT_EQ(Sites().PriceToPlayer("forest", "wood"), 0);
    EXPECT_EQ(Sites().PriceNote("forest", "wood", true), "");
}

TEST_F(Industries, OnlySpentOldMemoriesOfTradeAreForgottenAndOnlyPastSixtyFour) {
    const std::int64_t now = game->Clock().Now();
    auto& records = game->State().tradePressure;
    const auto remember = [&](std::string good, float sold, std::int64_t ago) {
        records.push_back(
            std::make_shared<TradePressure>(TradePressure{"forest", std::move(good), sold, 0, now - ago}));
    };
    remember("spent", 0.9f, 3601);
    remember("weighty", 1, 3601);
    remember("recent", 0.9f, 3599);
    // Three records and 61 fillers make exactly 64, the number up to which nothing is dropped.
    for (int filler = 0; filler < 61; ++filler) remember(Format("filler{0}", filler), 0, 3601);
    ASSERT_EQ(records.size(), 64u);
    Sites().UpdatePriceEvents();
    EXPECT_EQ(records.size(), 64u) << "sixty-four are kept whatever they hold";

    // The 65th record sets off the clearing. A record goes when it is older than an hour and holds
    // less than one unit, so the heavy one and the one of 3599 seconds remain.
    remember("spent again", 0.9f, 3601);
    Sites().UpdatePriceEvents();
    const auto kept = [&](std::string_view good) {
        return std::ranges::count(records, good, [](const auto& record) { return std::string_view(record->good); }) > 0;
    };
    EXPECT_TRUE(kept("weighty") && kept("recent"));
    EXPECT_FALSE(kept("spent") || kept("spent again") || kept("filler0"));
    EXPECT_EQ(records.size(), 2u);
}

TEST_F(Industries, TwoPriceEventsRunAtMostAndEachMovesOneSide) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        // A moment long past makes the next event due at once, so four are asked for and two are
        // granted.
        game->State().nextPriceEventUnix = 1;
        Sites().UpdatePriceEvents();
    }
    ASSERT_THAT(Sites().ActivePriceEvents(), SizeIs(2));
    // A copy, so it does not depend on the list of active events.
    const PriceEvent event = *Sites().ActivePriceEvents()[0];
    EXPECT_EQ(Sites().SellFactor(event.factory, event.good), event.demand ? event.mult : 1);
    EXPECT_EQ(Sites().BuyFactor(event.factory, event.good), event.demand ? 1 : event.mult);
    EXPECT_THAT(Sites().PriceNote(event.factory, event.good, !event.demand), HasSubstr("(15 min)"));
    game.Restart(FactoryService::EventSeconds);
    EXPECT_THAT(Sites().ActivePriceEvents(), IsEmpty());
}

TEST_F(Industries, TheWarehouseSellsWholeUnitsAtTheExchangePrice) {
    EXPECT_EQ(Sites().WarehousePut("boards", 100), 25);
    const std::int64_t before = Coins();
    // Less than a whole unit sells nothing. From 2.9 two units are sold, which leaves 23 of the
    // 25.
    EXPECT_EQ(Sites().SellFromWarehouse("boards", 0.9f), 0);
    EXPECT_EQ(Sites().SellFromWarehouse("boards", 2.9f), RoundToInt(2 * game->Exchange().SellPrice("boards")));
    EXPECT_EQ(Coins() - before, RoundToInt(2 * game->Exchange().Multiplier("boards") * 44 * 1.15));
    EXPECT_EQ(Sites().WarehouseAmount("boards"), 23);
}

TEST(Exchange, NoiseIsTheSameEverywhere) {
    // Dividing by 32767.5 and taking off 1 maps 0 to 65535 onto -1 to 1, so 47'991 becomes about
    // 0.46.
    EXPECT_FLOAT_EQ(ExchangeService::Noise("", 0, 1), 47'991 / 32767.5f - 1);
    // As UTF-16 code units, 1 * 31 + 0x410 equals 0 * 31 + 0x42F; as bytes they differ.
    EXPECT_EQ(ExchangeService::Noise("\1А", 7, 2), ExchangeService::Noise(std::string_view("\0Я", 3), 7, 2));
}

}  // namespace
}  // namespace Railway::Game
