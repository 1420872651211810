/*
 * Plays the station services on the full map with the vehicle models, where distances, platforms
 * and footpaths come from the map itself. The fixture deploys a train at a chosen zone, steps the
 * game until a condition holds and lets the autopilot do the driving. Errors logged along the way
 * are collected and fail the test when the fixture is destroyed.
 */
#include "../map/MapGame.h"
#include "content/vehicles/VehicleModels.h"
#include "engine/support/LogCapture.h"
#include "game/core/Wallet.h"
#include "game/economy/FactoryService.h"
#include "game/economy/Fleet.h"
#include "game/stations/CargoManager.h"
#include "game/stations/PassengerCabin.h"
#include "game/stations/StationFootpath.h"
#include "game/stations/WagonCargo.h"
#include "game/track/CargoStation.h"
#include "game/trains/Autopilot.h"
#include "game/trains/TrainSpawner.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

class StationsOnTheMap : public testing::Test {
protected:
    ~StationsOnTheMap() override { EXPECT_THAT(errors.lines, testing::IsEmpty()); }

    static CargoManager& Service() { return *CargoManager::Instance; }
    static CargoStation& Zone(const std::string& id) {
        // The result of the search is dereferenced at once, so the id must belong to an existing
        // zone.
        return **std::ranges::find_if(CargoStation::All(), [&](const auto& zone) { return zone->factoryId == id; });
    }

    void DepartFrom(const CargoStation& zone, const std::string& wagon) {
        // A train left from an earlier call is taken back first, which lets a test depart from one
        // zone after another.
        if (TrainSpawner::Instance->IsDeployed()) TrainSpawner::Instance->TryReturn(true);
        game->State().train.wagons = {game->Fleet().AddWagon(game->Catalog()->Wagon(wagon))->uid};
        TrainSpawner::DepartAt = [&] { return zone.Cursor(); };
        ASSERT_TRUE(TrainSpawner::Instance->TryDeploy());
        // The hook is static and its lambda refers to this call's zone, so it is removed once the
        // train is out.
        TrainSpawner::DepartAt = nullptr;
        game.Run(0.1f);
    }
    template <class Test> void RunUntil(Test done) {
        // At most 1500 s of game time in steps of 0.25 s. The condition is looked at once a
        // second, so the game may run up to a second past the moment it came true.
        for (int second = 0; second < 1500 && !done(); ++second) game.Run(1, 0.25f);
        ASSERT_TRUE(done());
    }
    void DriveTo(const std::string& site) {
        const Outcome start = Autopilot::Instance->TryStart(&Zone(site));
        ASSERT_TRUE(start) << start.message;
        RunUntil([] { return !Autopilot::Instance->Active(); });
        game.Run(1);
        ASSERT_EQ(Service().StationId(), site);
    }

    // Declared before the game, so it already listens while the game starts and is destroyed after
    // it.
    LogCapture errors;
    TestGame game{Content::OnTheMap([](Object&) {
        Content::RegisterVehicleModels();
        Content::BuildPlayer();
        Content::BuildStationService();
    })};
};

TEST_F(StationsOnTheMap, EveryPassengerZoneHasAPlatformAndEveryPlatformAWayToTheStreet) {
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        if (zone->Kind() != FactoryKind::Station) continue;
        DepartFrom(*zone, "coach");
        EXPECT_LT(Service().ZoneWagons().at(0)->Cabin()->BoardingDistance(zone->factoryId), 400)
            << zone->Owner().Path();
    }
    for (PlatformCrowd* crowd : Scene::FindAll<PlatformCrowd>()) {
        // A crowd without a factoryId belongs to no site, so no way to the street is asked of it.
        if (!crowd->factoryId.empty()) {
            EXPECT_TRUE(StationFootpath::Build(*crowd)) << crowd->Owner().Path();
        }
    }
}

TEST_F(StationsOnTheMap, WoodFromTheForestPaysAtThePlant) {
    // DriveTo relies on the autopilot, so the locomotive gets the upgrade before it is deployed.
    game->State().locomotives.at(0)->upgrades.push_back({"autopilot", 1});
    FactoryService::Add(game->Factories().State("forest")->stock, "wood", 60);
    DepartFrom(Zone("forest"), "timber_car");
    // Taken before the wood is paid for, so ending above it means the sale covered the purchase.
    const std::int64_t start = game->Wallet().Coins();
    Service().Begin(CargoOpType::Load, "wood");
    RunUntil([] { return !Service().IsBusy(); });
    EXPECT_EQ(Service().TrainWagons().at(0)->Amount(), 60);

    DriveTo("wood_plant");
    Service().Begin(CargoOpType::Unload, "wood");
    RunUntil([] { return !Service().IsBusy(); });
    EXPECT_TRUE(Service().TrainWagons().at(0)->IsEmpty());
    EXPECT_GT(game->Wallet().Coins(), start);
}

}  // namespace
}  // namespace Railway::Game
