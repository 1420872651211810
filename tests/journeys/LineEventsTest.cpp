/*
 * Plays the player's train against events and AI trains put at exact distances along its track,
 * and checks the messages, the fines and what is left on the line afterwards. The fixture first
 * brings the train onto an empty line and notes the balance. Each test then spawns something
 * relative to the train's front, drives at a dictated speed or waits, and compares the last
 * message and the coins lost since the noted balance. Many waits sit just below and just above the
 * moment when something should happen, so a change of timing in the game shows up here.
 */
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/track/TrackNavigator.h"
#include "game/traffic/AiTraffic.h"
#include "game/traffic/TrackEvents.h"
#include "game/trains/DerailService.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/SpeedLimits.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainManager.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/screens/RailwayUI.h"
#include "journeys/Player.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using Type = TrackEvents::Type;

/// A player past the lesson, alone on the line at East. The train's speed is dictated, to meet things precisely.
class OnTheLine : public testing::Test {
protected:
    // The balance is noted last, so that coins moved while the journey starts do not count as
    // fines.
    void SetUp() override {
        player.StartAloneInTheCab();
        player.Until([] { return AiTraffic::Instance->Trains().empty(); }, 10, "an empty line");
        Roll(10, 150);
        coinsBefore = Coins();
    }

    static std::int64_t Coins() { return Player::TheGame().Wallet().Coins(); }
    static bool FrontIsA() { return TrainSpawner::DeployedLocomotive()->ForceSign() > 0; }
    static void SetSpeed(float speed) { TrainSpawner::DeployedConsist()->SetSpeedToward(FrontIsA(), speed); }
    // Measured along the track from the front coupler; negative metres give a place behind the
    // front.
    static TrackCursor Ahead(float metres) {
        TrackCursor place = TrainSpawner::DeployedConsist()->EndCouplerCursor(FrontIsA());
        TrackNavigator::Move(place, metres);
        return place;
    }

    // Dictates the speed anew at each poll, until the condition holds. It does not stop the train:
    // that is left to Roll or to the caller.
    void RollUntil(float speed, const std::function<bool()>& condition, float seconds) {
        player.Until([&] { return condition() || (SetSpeed(speed), false); }, seconds, "the end of the run");
    }
    /// Ends standing.
    void Roll(float speed, float metres) {
        // The distance is kept by the clock: 150 metres at a speed of 10 last 15 seconds, and the
        // wait gives up 20 seconds after that.
        const float end = Time::Now() + metres / speed;
        RollUntil(
            speed, [&] { return Time::Now() >= end; }, metres / speed + 20);
        SetSpeed(0);
    }
    void Horn(float seconds) { play.Hold(Key::Space, seconds); }
    // Compares the whole text of the latest message, so a key whose text takes arguments needs a
    // comparison of its own.
    static bool Told(std::string_view key) { return Scene::Find<TrainInteraction>()->LastMessage() == Loc::T(key); }
    void UntilTold(std::string_view key, float seconds) {
        player.Until([&] { return Told(key); }, seconds, key);
    }
    // The net loss since coinsBefore; coins earned in between would hide a fine. A test that
    // counts several fines resets coinsBefore before each.
    std::int64_t Fined() const { return coinsBefore - Coins(); }

    /// An AI train that is coming at the player on their track: it is put there running away, and turned back.
    Ref<AiTrain> SendOncomingTrain(float metres) {
        AiTraffic::SetCount(1);
        const Ref<AiTrain> train = AiTraffic::Instance->Spawn(AiTrain::Kind::Freight, Ahead(metres));
        player.Until([&] { return train->HasRoute(); }, 20, "a route");
        // A positive direction leads away from the player, so the train is told to yield and turns
        // back. A negative cab speed then means that it is coming.
        if (train->Loco()->Direction() > 0) train->YieldWay();
        player.Until([&] { return train->Loco()->CabSpeed() < -1; }, 20, "the train to turn back");
        return train;
    }

    Playtest play;
    Player player{play};
    std::int64_t coinsBefore = 0;
};

TEST_F(OnTheLine, AnEventComesOfDrivingNotOfStandingAndGoesOnceItIsPassed) {
    TrackEvents::Instance->Spawn(Type::Cows, Ahead(-100));
    // Brackets the lifetime of an event while the train stands: still there after 29 seconds, gone
    // after 31.
    player.Wait(29);
    EXPECT_TRUE(TrackEvents::HasEvent());
    player.Wait(2);
    EXPECT_FALSE(TrackEvents::HasEvent());

    RollUntil(15, TrackEvents::HasEvent, 450);
    // A straight line between two points, which on a curve is shorter than the way along the
    // track.
    const float away = Distance(TrackEvents::CurrentFocus(), Ahead(0).Position());
    EXPECT_THAT(away, testing::AllOf(testing::Gt(500), testing::Lt(1450)));
}

TEST_F(OnTheLine, CowsLeaveForTheHornOrForAPatientDriver) {
    TrackEvents::Instance->Spawn(Type::Cows, Ahead(420));
    // At 420 metres the horn leaves the cows where they are; 30 metres nearer, a shorter one sends
    // them off.
    Horn(1);
    EXPECT_TRUE(Told("event.cows"));
    Roll(10, 30);
    Horn(0.3f);
    EXPECT_TRUE(Told("event.cows_gone"));

    TrackEvents::Instance->Spawn(Type::Cows, Ahead(25));
    player.Wait(1);
    player.Look("cows");
    EXPECT_TRUE(Told("event.cows_near"));
    UntilTold("event.cows_gone", 2.5f);
    Roll(10, 40);
    EXPECT_EQ(Fined(), 0);
}

TEST_F(OnTheLine, AStalledCarStartsTwiceAsSoonForTheHorn) {
    TrackEvents::Instance->Spawn(Type::StuckCar, Ahead(25));
    player.Wait(5.5);
    player.Look("car");
    EXPECT_TRUE(Told("event.car_wait"));
    UntilTold("event.car_gone", 1);

    TrackEvents::Instance->Spawn(Type::StuckCar, Ahead(25));
    // About half of the six seconds or so that the car took above without the horn.
    Horn(3.3f);
    EXPECT_TRUE(Told("event.car_gone"));
    Roll(5, 40);
    EXPECT_FALSE(TrackEvents::CurrentRoot()->Find("Stuck car")->IsActive());
    EXPECT_EQ(Fined(), 0);
}

TEST_F(OnTheLine, ATractorTakesTheFallenTreeAway) {
    TrackEvents::Instance->Spawn(Type::FallenTree, Ahead(25));
    // Taken while the tree still lies there, to see at the end that this same log is gone.
    const Ref<Object> log = TrackEvents::CurrentRoot()->Find("Fallen tree/Log 1");
    UntilTold("event.tree_tractor", 2);
    player.Wait(11);
    player.Look("tree");
    player.Wait(7);
    player.Look("tree loading");
    UntilTold("event.tree_clear", 2.5f);
    player.Wait(14.5);
    EXPECT_FALSE(log->IsActive());
    Roll(10, 40);
    EXPECT_EQ(Fined(), 0);
}

TEST_F(OnTheLine, RunningIntoAnObstacleIsFinedOnceUnlessFinesAreOff) {
    for (const auto& [type, fine] : {std::pair{Type::Cows, 150}, {Type::StuckCar, 300}, {Type::FallenTree, 250}}) {
        coinsBefore = Coins();
        TrackEvents::Instance->Spawn(type, Ahead(40));
        Roll(10, 60);
        EXPECT_EQ(Fined(), fine) << ToString(type);
    }
    // Leaves exactly 200 coins, less than the car's fine of 300, so the fine takes 200 and empties
    // the wallet.
    Player::TheGame().Wallet().TrySpend(Currency::Coins, Coins() - 200, "shop");
    coinsBefore = Coins();
    TrackEvents::Instance->Spawn(Type::StuckCar, Ahead(40));
    Roll(10, 60);
    EXPECT_EQ(Fined(), 200);
    EXPECT_EQ(Scene::Find<TrainInteraction>()->LastMessage(),
              Loc::T("event.car_hit_fine", Wallet::WithIcon(Currency::Coins, 200)))
        << "the driver reads of the coins that were taken";

    coinsBefore = Coins();
    Player::TheGame().State().settings.speedPenalties = false;
    TrackEvents::Instance->Spawn(Type::Cows, Ahead(40));
    Roll(10, 45);
    EXPECT_TRUE(Told("event.cows_hit"));
    EXPECT_EQ(Fined(), 0);
}

TEST_F(OnTheLine, RepairWorksFineOnlySpeedingAndTakeTheirLimitWithThem) {
    TrackEvents::Instance->Spawn(Type::Repair, Ahead(42));
    player.Wait(3);
    player.Look("repair");
    // 6 m/s is 21.6 km/h, under the limit of 25; the 15 m/s below is 54 km/h and is fined.
    Roll(6, 60);
    player.Look("workers");
    EXPECT_EQ(SpeedLimits::CurrentKmh(), 25);
    EXPECT_EQ(Fined(), 0);
    Roll(15, 100);
    EXPECT_GT(Fined(), 0);
    player.Wait(31);
    EXPECT_GT(SpeedLimits::CurrentKmh(), 25);
}

TEST_F(OnTheLine, AnOncomingTrainGivesWayToTheHorn) {
    const Ref<AiTrain> train = SendOncomingTrain(400);
    UntilTold("hint.yield_horn", 1);
    player.Wait(15);
    Horn(0.5f);
    EXPECT_TRUE(Told("hint.yield_done"));
    // The way that it picks may be held ahead of it: a train that stands for a minute gives its route up and plans
    // anew, and then needs a few seconds to plan and some ten to reach the speed. Once it has stopped for the horn it
    // never comes on at the player again, however it crept as it stopped.
    constexpr double StuckReplanSeconds = 60, PlanAndStartSeconds = 25;
    bool stopped = false, cameOn = false;
    player.Until(
        [&] {
            const float speed = train->Loco()->CabSpeed();
            stopped = stopped || std::abs(speed) < 0.1f;
            // Counts only after a stop: speeds of -3, 0 and then -0.6 set it, while creeping at
            // -0.3 does not.
            cameOn = cameOn || (stopped && speed < -0.5f);
            return speed > 5;
        },
        StuckReplanSeconds + PlanAndStartSeconds, "the train to leave");
    EXPECT_FALSE(cameOn);
}

TEST_F(OnTheLine, ACrashWithAnAiTrainIsRepairedOrEndsTheTrip) {
    // Hands back the AI train, so that the caller can check that its Ref has emptied once the
    // wreck is cleared.
    const auto crash = [&] {
        const Ref<AiTrain> train = SendOncomingTrain(250);
        RollUntil(12, DerailService::PlayerDerailed, 30);
        EXPECT_TRUE(train->Consist()->Derailed());
        player.Wait(2);
        player.Look("crash");
        player.UntilShown("Train derailed!", 7);
        player.Wait(1);
        player.Look("derailed");
        return train;
    };
    const Ref<AiTrain> first = crash();
    player.Tap("DerailPopup/Window/Double");
    player.Until([] { return !DerailService::PlayerDerailed(); }, 60, "the repair");
    // Takes back the count of 1 that SendOncomingTrain set; the second crash sets it again.
    AiTraffic::SetCount(0);
    player.Wait(3);
    player.Look("repaired");
    EXPECT_FALSE(first);
    EXPECT_FALSE(TrainSpawner::DeployedConsist()->Derailed());
    EXPECT_NEAR(TrainSpawner::DeployedLocomotive()->Condition(), 100, 0.1);

    const Ref<AiTrain> second = crash();
    player.TapLabel("To menu");
    player.Wait(2);
    EXPECT_FALSE(second);
    EXPECT_FALSE(TrainSpawner::Instance->IsDeployed());
}

}  // namespace
}  // namespace Railway::Game
