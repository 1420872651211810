/*
 * Sets up a running game on one straight test line and gives station tests the verbs to drive it:
 * depart from a site, move to another, set stock, run a transfer. The game gets Build as its
 * callback, which lays the track, zones and platforms, adds the services and subscribes the record
 * vectors to events. The helpers then reach the live objects through singletons and the scene.
 * DepartFrom comes first in a test, because MoveTo, Wagon and Train need a deployed train. Helpers
 * that move the train or start work also run the game, so that the services can react before the
 * result is checked.
 */
#pragma once

#include "content/GameScene.h"
#include "content/vehicles/VehicleModels.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/support/LogCapture.h"
#include "game/core/GameData.h"
#include "game/core/GameEvents.h"
#include "game/core/Wallet.h"
#include "game/economy/FactoryService.h"
#include "game/economy/Fleet.h"
#include "game/localisation/Loc.h"
#include "game/stations/CargoManager.h"
#include "game/stations/PassengerCabin.h"
#include "game/stations/WagonCargo.h"
#include "game/traffic/CityWalkers.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSpawner.h"
#include "support/TestGame.h"
#include "support/TrackLayout.h"

#include <gmock/gmock.h>

namespace Railway::Game {

/// The shipped catalog and vehicles on one straight line along +z, with a site every 500 m. Each passenger station has
/// a platform to the right of the track, and a street behind it.
///
/// Nothing is produced, so that whatever moves was moved by the train.
class StationFixture : public testing::Test {
protected:
    static constexpr float SiteSpacing = 500;
    // The order here is the order along the line, and a name that begins with "stop_" also gets a
    // platform in Build.
    static constexpr std::array Sites{"forest",    "wood_plant", "player_base", "stop_east",
                                      "stop_lake", "stop_pines", "ore_plant"};

    // The destructor's body runs before the members go, so it sees what was logged up to the end
    // of the test, with the game still standing.
    ~StationFixture() override { EXPECT_THAT(errors.lines, testing::IsEmpty()); }

    static CargoManager& Service() { return *CargoManager::Instance; }
    static WagonCargo& Wagon(int index = 0) { return *Service().TrainWagons().at(index); }
    static TrainConsist& Train() { return *TrainSpawner::DeployedConsist(); }
    static const std::string& LastMessage() { return Scene::Find<TrainInteraction>()->LastMessage(); }
    // The first site stands one spacing in, not at 0: stop_east has index 3, so it lies at 500 * 4
    // = 2000. An unknown id is not reported but gives 500 * 8 = 4000, the far end of the line.
    static float SiteZ(std::string_view id) { return SiteSpacing * (std::ranges::find(Sites, id) - Sites.begin() + 1); }
    static PlatformCrowd& Platform(const std::string& id) {
        return *Scene::FindObject(id + " platform")->Get<PlatformCrowd>();
    }

    /// Sends the starter locomotive out with these wagons, in the middle of a site's zone.
    void DepartFrom(std::string_view site, const std::vector<std::string>& wagons) {
        // A fixed seed lets each run of a test draw the same random numbers.
        Random::Seed(7);
        // The train is stored as uids of owned wagons, so each wagon joins the fleet first.
        // Clearing the list leaves exactly the wagons asked for, in their order.
        game->State().train.wagons.clear();
        for (const std::string& id : wagons)
            game->State().train.wagons.push_back(game->Fleet().AddWagon(game->Catalog()->Wagon(id))->uid);
        TrainSpawner::DepartAt = [&] { return TrackCursor(*line, SiteZ(site), 1); };
        const Outcome departure = TrainSpawner::Instance->TryDeploy();
        ASSERT_TRUE(departure) << departure.message;
        // The hook refers to this call's own site, so it is dropped as soon as the train stands.
        TrainSpawner::DepartAt = nullptr;
        game.Run(0.1f);
    }

    /// Fast, but in steps that the window does not take for a new train.
    void MoveTo(std::string_view site) {
        // The way is counted from the site where the service has the train now, so the train must
        // already be at one.
        const float way = SiteZ(site) - SiteZ(Service().StationId());
        // A positive shift goes toward end A, so the sign depends on which way that end points.
        // From forest to player_base the way is 1000; if A points to -z, the train takes 40 shifts
        // of -25.
        const float towardA = Train().EndVehicle(true)->TowardA().z;
        for (float done = 0; done < std::abs(way); done += 25) {
            Train().Shift(25 * Sign(way * towardA));
            for (const auto& vehicle : Train().Vehicles()) vehicle->ApplyPose(true);
            game.Run(0.25f, 0.25f);
        }
        game.Run(0.5f);
        ASSERT_EQ(Service().StationId(), site);
    }

    void SetStock(std::string_view site, std::string_view good, float amount) {
        // Add takes a change, not a total: with 4 in stock and 10 wanted it adds 6, and a lower
        // target gives a negative amount.
        FactoryService::Add(game->Factories().State(site)->stock, good, amount - Stock(site, good));
    }
    float Stock(std::string_view site, std::string_view good) const { return game->Factories().Stock(site, good); }
    std::int64_t Coins() const { return game->Wallet().Coins(); }

    template <class Test> void RunUntil(Test done) {
        // The condition is tested before each step, so one that already holds costs no time. After
        // 1000 steps of 0.1 s the check below fails instead of waiting forever.
        for (int step = 0; step < 1000 && !done(); ++step) game.Run(0.1f, 0.05f);
        ASSERT_TRUE(done());
    }
    void Transfer(CargoOpType type, const std::string& good) {
        ASSERT_TRUE(Service().Begin(type, good));
        RunUntil([] { return !Service().IsBusy(); });
    }
    void ServePassengers() {
        Service().OpenDoors();
        RunUntil([] { return Service().PassengerServiceComplete(); });
    }

    LogCapture errors;
    Ref<TrackSegment> line;
    std::vector<CargoPurchased> purchases;
    std::vector<CargoDelivered> deliveries;
    std::vector<PassengersBoarded> boardings;
    std::vector<PassengersDelivered> arrivals;
    std::vector<CurrencyChanged> payments;
    // Declared last on purpose: Build writes to the line and hands out references to the vectors
    // above, so those must exist before the game and outlive it.
    TestGame game{{.catalog = IdleCatalog(), .build = [this](RailwayGame&) { Build(); }}};

private:
    static std::shared_ptr<GameCatalog> IdleCatalog() {
        const auto catalog = GameData::LoadCatalog();
        for (const auto& site : catalog->factories)
            for (Recipe& recipe : site->recipes) recipe.cyclesPerMinute = 0;
        return catalog;
    }

    template <class Record> static void Keep(std::vector<Record>& records) {
        // The subscriber keeps a reference, so the vector must stay where it is for as long as
        // events can arrive.
        GameEvents::Subscribe<Record>([&records](const Record& record) { records.push_back(record); });
    }

    void Build() {
        TrackLayout track(Graphics::IsAvailable() ? TrackLayout::Look::Built : TrackLayout::Look::Bare);
        // One spacing more than there are sites: the line is 4000 long and the last site stands at
        // 3500, with track left beyond it.
        line = track.Straight(SiteSpacing * (Sites.size() + 1));
        // The copy into a std::string is needed, since the array holds plain character pointers
        // and the body joins and searches the name.
        for (const std::string site : Sites) {
            track.Zone(site, *line, SiteZ(site));
            if (!site.starts_with("stop_")) continue;
            Object& platform = Object::Create(site + " platform");
            platform.SetPosition({3.9f, 1.2f, SiteZ(site)});
            auto& crowd = platform.Add<PlatformCrowd>();
            crowd.factoryId = site;
            crowd.width = 4;
            // The track runs at x = 0 and the platform stands at x = 3.9, so the track is on its
            // negative side.
            crowd.trackSide = -1;
        }
        auto& town = Object::Create("Town").Add<CityWalkers>();
        town.points = {{20, 0, 0}, {20, 0, line->Length()}};
        town.starts = {0};

        Object::Create("Depot").Add<TrainSpawner>().depotDeadEnds = {line->StartNode()};
        Content::RegisterVehicleModels();
        Content::BuildPlayer();
        Content::BuildStationService();
        // Subscribing comes last, so nothing raised while the scene is being built gets into the
        // records.
        Keep(purchases), Keep(deliveries), Keep(boardings), Keep(arrivals), Keep(payments);
    }
};

}  // namespace Railway::Game
