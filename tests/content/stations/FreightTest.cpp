/*
 * Drives the cargo service through loading, hauling and unloading on the fixture's small line,
 * then compares three views of the result: the stock and the wagons, the coins, and the recorded
 * events and messages. Tests put the train at a site with DepartFrom or MoveTo, set the stock, and
 * either let Transfer carry the work out or start it with Begin and step the clock to catch it
 * halfway. Purchases, deliveries and payments pile up in the fixture's lists, so a test clears a
 * list when only later entries matter.
 */
#include "StationFixture.h"
#include "game/core/Progression.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/RailCar.h"

namespace Railway::Game {
namespace {

using namespace testing;
using Freight = StationFixture;
using enum CargoOpType;

TEST_F(Freight, WoodIsBoughtHauledAndSold) {
    // The coach in the middle can't take wood, which shows that loading passes over it and goes on
    // with the next timber car.
    DepartFrom("forest", {"timber_car", "coach", "timber_car"});
    SetStock("forest", "wood", 100.5f);
    SetStock("wood_plant", "wood", 0);
    const std::int64_t start = Coins();

    ASSERT_TRUE(Service().Begin(Load, "wood"));
    game.Run(2.05f);
    // 2.05 s at 7.5 a second is 15.4, of which 15 whole units are moved. The coach counts towards
    // the rate although it carries none of the wood.
    EXPECT_EQ(Service().Current().totalUnits, 15) << "2.5 a second for each of three wagons";
    RunUntil([] { return !Service().IsBusy(); });
    EXPECT_THAT(LastMessage(),
                AllOf(StartsWith("Loaded 100 t of Wood for "), EndsWith("\n" + Loc::T("cargo.source_empty"))));
    EXPECT_EQ(Wagon(0).Amount(), 60);
    EXPECT_EQ(Wagon(2).Amount(), 40);
    EXPECT_EQ(Wagon(2).Car().CargoMass(), 40 * game->Catalog()->Good("wood")->unitMass);
    // Goods move in whole units: of 100.5 the wagons take 60 and 40, and the half stays behind.
    EXPECT_EQ(Stock("forest", "wood"), 0.5f);
    EXPECT_THAT(purchases, ElementsAre(FieldsAre("wood", 100, start - Coins(), "forest")));

    MoveTo("wood_plant");
    payments.clear();
    Transfer(Unload, "wood");
    std::int64_t revenue = 0;
    for (const CurrencyChanged& payment : payments) revenue += payment.reason == "sell_wood" ? payment.delta : 0;
    EXPECT_THAT(deliveries, ElementsAre(FieldsAre("wood", 100, revenue, "forest", "wood_plant")));
    EXPECT_GT(revenue, purchases[0].cost);
    EXPECT_EQ(Stock("wood_plant", "wood"), 100);
    EXPECT_THAT(Service().GoodsInZone(), IsEmpty());
    // The sum rises whether the experience gained stays as points or has already become a level.
    EXPECT_GT(game->State().profile.xp + game->Progression().Level(), 1);
}

// Every ordinary transfer ends with the step that finds nothing more to move, so its report shares the line with that
// reason: shown one after the other, the report would be replaced before it was ever drawn.
TEST_F(Freight, EachLimitEndsTheTransferWithItsReasonBelowItsReport) {
    DepartFrom("forest", {"timber_car"});
    SetStock("forest", "wood", 200);
    // Money for three and a half units: at a price of 10 that is 35 coins, which buy three and
    // leave too little for a fourth. The stock of 200 is well above the wagon's 60, so it is not
    // the limit here.
    game->Wallet().SetStart(CeilToInt(game->Factories().PriceToPlayer("forest", "wood") * 3.5f), 0);
    Transfer(Load, "wood");
    EXPECT_EQ(Wagon().Amount(), 3);
    EXPECT_THAT(LastMessage(), AllOf(StartsWith("Loaded 3 t of Wood for "), HasSubstr("Wood plant · 0.5 km"),
                                     EndsWith("\n" + Loc::T("common.not_enough_money"))));

    game->Wallet().SetStart(100'000, 0);
    Transfer(Load, "wood");
    EXPECT_THAT(LastMessage(),
                AllOf(StartsWith("Loaded 57 t of Wood for "), EndsWith("\n" + Loc::T("cargo.wagons_full"))));

    MoveTo("player_base");
    // Cleared so that the last check sees just what was paid for at the base.
    payments.clear();
    Transfer(Unload, "wood");
    EXPECT_THAT(LastMessage(),
                AllOf(StartsWith("Unloaded 25 t of Wood"), EndsWith("\n" + Loc::T("cargo.storage_full"))));
    EXPECT_EQ(game->Factories().WarehouseAmount("wood"), 25);
    // The 25 units put into the warehouse come back out and fill the wagon to 60 again.
    Transfer(Load, "wood");
    EXPECT_EQ(Wagon().Amount(), 60);
    EXPECT_THAT(payments, Each(Field(&CurrencyChanged::reason, Not(EndsWith("_wood"))))) << "the base is free";
}

TEST_F(Freight, MovingOffReportsWhatWasDone) {
    DepartFrom("forest", {"timber_car"});
    SetStock("forest", "wood", 50);
    std::vector<std::string> said;
    Service().Message.Add([&](const std::string& text) { said.push_back(text); });
    Service().Begin(Load, "wood");
    // One wagon loads 2.5 a second, so 2.1 s gives 5 whole units.
    game.Run(2.1f);
    Train().SetSpeed(1);
    game.Run(0.04f);

    EXPECT_FALSE(Service().CurrentStation());
    EXPECT_FALSE(Service().Begin(Load, "wood"));
    const std::string buyer = game->Factories().SiteName("wood_plant") + " · 0.5 km";
    // An interrupted transfer gives its report and its reason as two messages, in this order, not
    // as two lines of one.
    EXPECT_THAT(said, ElementsAre(AllOf(StartsWith("Loaded 5 t"), HasSubstr(buyer)), Loc::T("cargo.stopped_moving")));
}

// Boards are made at the plant and taken in by no site, so the base's warehouse is the only place for them.
TEST_F(Freight, AGoodThatNoSiteTakesIsSentToTheBaseWarehouse) {
    DepartFrom("wood_plant", {"boxcar"});
    for (const auto& [language, line] :
         {std::pair{"en", "\nTake the Boards to your base warehouse — sell it on the exchange there\n"},
          {"ru", "\n«Доски» отвезите на склад базы — там его можно продать на бирже\n"}}) {
        Loc::SetLanguage(language);
        SetStock("wood_plant", "boards", 2);
        Transfer(Load, "boards");
        EXPECT_THAT(LastMessage(), HasSubstr(line));
    }
    // Each language's turn loaded 2.
    EXPECT_EQ(Wagon().Amount(), 4);
    EXPECT_THAT(RouteGuide::Selected(), IsEmpty()) << "no site to lead the way to";
}

TEST_F(Freight, ARestartInTheMiddleNeitherLosesNorRepeatsAnything) {
    DepartFrom("forest", {"timber_car"});
    SetStock("forest", "wood", 40);
    const std::int64_t start = Coins();
    Service().Begin(Load, "wood");
    game.Run(5);
    const CargoOperation before = Service().Current();

    game.Restart();
    EXPECT_EQ(Service().Current().type, Load);
    EXPECT_EQ(Service().Current().totalUnits, before.totalUnits);
    // A purchase is recorded once for the whole operation, at its end, so the restart must not
    // record the part done so far.
    EXPECT_THAT(purchases, IsEmpty());

    // Killed, it falls back to the last save as a whole.
    game.Run(9);
    game.Kill();
    game.Start();
    RunUntil([] { return !Service().IsBusy(); });
    EXPECT_EQ(Wagon().Amount(), 40);
    EXPECT_EQ(Stock("forest", "wood"), 0);
    // One purchase of 40 whose cost equals all the coins spent: units and money went back
    // together.
    EXPECT_THAT(purchases, ElementsAre(FieldsAre("wood", 40, start - Coins(), "forest")));
}

TEST_F(Freight, WorkSavedAtAnotherStationIsReportedAndDropped) {
    DepartFrom("forest", {"timber_car"});
    // The saved work belongs to wood_plant while the train stands at the forest. Its 7 units are
    // reported as delivered with an empty origin, and the operation isn't continued.
    Service().ResumeTripService({.serviceStation = "wood_plant",
                                 .operation = {.type = Unload, .goodId = "wood", .totalUnits = 7, .totalMoney = 140}});
    EXPECT_FALSE(Service().IsBusy());
    EXPECT_THAT(deliveries, ElementsAre(FieldsAre("wood", 7, 140, "", "wood_plant")));
}

TEST_F(Freight, AWagonHoldsOneGoodAndItsShareOfTheCost) {
    DepartFrom("forest", {"boxcar"});
    const auto good = [&](const char* id) { return game->Catalog()->Good(id).get(); };
    WagonCargo& boxcar = Wagon();
    EXPECT_FALSE(boxcar.CanLoad(good("wood")));
    // 60 are offered for 120 but 50 fit, so the wagon takes on 50 units at 2 each. Unloading 15 of
    // them then carries away 30 of the cost.
    EXPECT_EQ(boxcar.Load(*good("boards"), 60, 120, "wood_plant"), 50);
    EXPECT_THAT(boxcar.Unload(15), FieldsAre(15, FloatEq(30)));
    EXPECT_FALSE(boxcar.CanLoad(good("metal")));
    // 0.005 of a unit is left. The wagon treats such a remainder as empty: the cost drops to
    // exactly zero and another good may be loaded.
    boxcar.Unload(34.995f);
    EXPECT_EQ(boxcar.Cost(), 0);
    EXPECT_TRUE(boxcar.CanLoad(good("metal")));
}

}  // namespace
}  // namespace Railway::Game
