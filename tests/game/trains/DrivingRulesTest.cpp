/*
 * Moves a deployed train along a 4 km line and checks speed limits, warnings and fines. Each test
 * lays out zones, signals or wagons, then either puts the train at a spot or rolls it at a fixed
 * speed, and reads the limit in force, the next one, the driver's last message and the coins lost.
 * Fines are measured against the 10,000 coins at the start, so other spending has to come after
 * that comparison.
 */
#include "engine/sound/AudioSource.h"
#include "game/core/GamePause.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/trains/SignalRules.h"
#include "game/trains/SpeedLimits.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSpawner.h"
#include "support/TestGame.h"
#include "support/TestTrain.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using testing::HasSubstr;
using Kind = SpeedLimits::Kind;

/// An experienced player's train, 100 m into a straight line of 4 km.
class DrivingRulesTest : public testing::Test {
protected:
    TestGame game;
    TrackLayout track;
    TrackSegment& line = track.Straight(4000);
    Object& rules = Object::Create("Rules");
    SpeedLimits& limits = rules.Add<SpeedLimits>();
    TrainInteraction& driver = Object::Create("Player").Add<TrainInteraction>();
    std::shared_ptr<TrainConsist> train;

    void SetUp() override {
        game->State().onboarding.allOpen = true;
        limits.warningClip = AudioClip::Create("Beep", std::vector<float>(1000));
        rules.Add<SignalRules>();
        rules.Add<TrainSpawner>().enterCabOnDeploy = false;
        // The spawner sets its Instance when it is added, so it has to exist before the depot and
        // the departure point can be given.
        TrainSpawner::Instance->depotDeadEnds = {line.StartNode()};
        TrainSpawner::DepartAt = [this] { return TrackCursor(line, 100, 1); };
        ASSERT_TRUE(TrainSpawner::Instance->TryDeploy());
        game.Run(0.5f);
        train = TrainSpawner::DeployedConsist();
        ASSERT_TRUE(train);
        // The consist may lie the other way round on the line. The helpers below rely on positive
        // speeds and shifts leading to greater distances.
        if (train->EndCouplerCursor(true).direction < 0) train->ReverseOrientation();
    }

    float Front() const { return train->EndCouplerCursor(true).distance; }
    float TrainLength() const { return Front() - train->EndCouplerCursor(false).distance; }
    std::int64_t Fined() const { return 10'000 - game->Wallet().Coins(); }

    void StandAt(float front) {
        train->SetSpeed(0);
        train->Shift(front - Front());
        game.Run(0.2f);
    }
    void Roll(float kmh, float seconds) {
        for (int step = 0; step < RoundToInt(seconds / Time::FixedStep); ++step) {
            // Set again before every fixed step, so that brakes and resistance cannot change the
            // speed during the roll.
            train->SetSpeed(kmh / 3.6f);
            game.Run(Time::FixedStep);
        }
    }
    void Limit(float from, float to, int kmh, Kind kind) {
        limits.zones.push_back({line, from, to, kmh, kind});
        limits.Rebuild();
    }
};

TEST_F(DrivingRulesTest, AZoneLimitsTheTrainFromItsFrontEnteringToItsRearLeaving) {
    Limit(200, 300, 10, Kind::Curve);
    Limit(500, 600, 60, Kind::Bridge);
    StandAt(250);
    // The front is inside the curve zone with its limit of 10, yet the general 120 holds: this
    // kind of zone does not bind the train here.
    EXPECT_EQ(SpeedLimits::CurrentKmh(), 120);
    EXPECT_FALSE(SpeedLimits::CurrentKind());
    EXPECT_EQ(SpeedLimits::NextKmh(), 60);
    EXPECT_NEAR(SpeedLimits::NextDistance(), 250, 0.1f);

    StandAt(501);
    EXPECT_EQ(SpeedLimits::CurrentKind(), Kind::Bridge);
    EXPECT_EQ(SpeedLimits::NextKmh(), 120);
    // The bridge ends at 600, but the limit lasts until the rear is off it: from 501 that is 99 m
    // plus the length of the train.
    EXPECT_NEAR(SpeedLimits::NextDistance(), 99 + TrainLength(), 0.1f);

    StandAt(599 + TrainLength());
    EXPECT_EQ(SpeedLimits::CurrentKmh(), 60);
    GamePause::Set(this, true);
    game.Run(0.2f);
    EXPECT_FALSE(SpeedLimits::TrainOn(Kind::Bridge));
    EXPECT_TRUE(SpeedLimits::TrainWasOn(Kind::Bridge));
    GamePause::Set(this, false);

    StandAt(601 + TrainLength());
    EXPECT_EQ(SpeedLimits::CurrentKmh(), 120);
    // Zero means that no further limit lies ahead.
    EXPECT_EQ(SpeedLimits::NextKmh(), 0);
}

TEST_F(DrivingRulesTest, IndustriesAndRepairWorksSetLimitsButStationsDoNot) {
    track.Zone("stop_east", line, 400);
    track.Zone("forest", line, 1000);
    StandAt(200);
    EXPECT_EQ(SpeedLimits::NextKmh(), 40);
    // The limit around the industry begins 95 m before its zone at 1000, so 705 m remain from 200.
    // The station at 400 would have come first if it had one.
    EXPECT_NEAR(SpeedLimits::NextDistance(), 1000 - 95 - 200, 0.1f);

    // The cursor points backwards, so the 70 m stretch from 260 to 190 and includes the front at
    // 200.
    const auto works = limits.AddTemporary({line, 260, -1}, 70, 25, Kind::Repair);
    game.Run(0.2f);
    EXPECT_EQ(SpeedLimits::CurrentKmh(), 25);
    limits.RemoveTemporary(works);
    game.Run(0.2f);
    EXPECT_EQ(SpeedLimits::CurrentKmh(), 120);
}

TEST_F(DrivingRulesTest, AYellowSignalLimitsTheFrontUntilTheNextSignal) {
    track.Signal(line, 500);
    track.Signal(line, 1000);
    // The wagon makes the signal at 1000 red, which turns the one at 500 yellow.
    const TestTrain blocker = TestTrain::Wagons({line, 2000, 1}, 1);
    game.Run(1);
    StandAt(490);
    EXPECT_EQ(SpeedLimits::NextKmh(), 60);
    StandAt(510);
    blocker.Vehicle(0).Owner().DestroyNow();
    game.Run(1);
    StandAt(995);
    // The line ahead is clear by now, but the limit taken on at the yellow signal stays until the
    // front passes the next one.
    EXPECT_EQ(SpeedLimits::CurrentKind(), Kind::Signal);
    StandAt(1002);
    EXPECT_EQ(SpeedLimits::CurrentKmh(), 120);
}

TEST_F(DrivingRulesTest, ALowerLimitIsAnnouncedInTimeToBrake) {
    Limit(800, 900, 40, Kind::Tunnel);
    StandAt(200);
    // 90 km/h is 25 m/s: after 2 seconds 550 m are left and nothing is said yet, while the
    // announcement comes at a little over 540 m.
    Roll(90, 2);
    EXPECT_THAT(driver.LastMessage(), testing::Not(HasSubstr("Speed limit")));
    Roll(90, 1);
    EXPECT_THAT(driver.LastMessage(), testing::ContainsRegex("Speed limit 40 km/h in 54[0-3] m"));
}

TEST_F(DrivingRulesTest, LastingSpeedingIsFinedEveryEightSeconds) {
    limits.defaultKmh = 40;
    Roll(45, 4);
    EXPECT_TRUE(SpeedLimits::Over());
    EXPECT_TRUE(rules.Get<AudioSource>()->IsPlaying());
    Roll(50, 2);
    // Dropping to 41 for a moment silences the beep and starts the count anew, so the two
    // stretches of 2 seconds at 50 do not add up to a fine.
    Roll(41, 0.1f);
    EXPECT_FALSE(rules.Get<AudioSource>()->IsPlaying());
    Roll(50, 2);
    EXPECT_EQ(Fined(), 0);

    Roll(50, 8);
    EXPECT_EQ(Fined(), 70);
    EXPECT_EQ(driver.LastMessage(), "Speeding (limit 40 km/h)! Fine " + Wallet::WithIcon(Currency::Coins, 70));
    game->Wallet().TrySpend(Currency::Coins, game->Wallet().Coins() - 25, "shop");
    Roll(50, 1);
    EXPECT_EQ(game->Wallet().Coins(), 0) << "the player pays what there is";
    ASSERT_EQ(game.Sent("fine").size(), 2u);
    EXPECT_THAT(game.Sent("fine").back(), HasSubstr(R"("amount":25)"));
    EXPECT_EQ(driver.LastMessage(), Loc::T("speed.fine", 40, Wallet::WithIcon(Currency::Coins, 25)))
        << "the message tells what was taken, not what was due";
}

TEST_F(DrivingRulesTest, LearnersAndThoseWhoTurnedFinesOffAreOnlyTold) {
    limits.defaultKmh = 20;
    game->State().onboarding.allOpen = false;
    Roll(40, 3);
    EXPECT_EQ(driver.LastMessage(), Loc::T("speed.warn", 20, 3));

    game->State().settings.speedPenalties = false;
    track.Signal(line, 200);
    TestTrain::Wagons({line, 2000, 1}, 1);
    // At about 11 m/s the front gets from 133 to about 244 and so passes the red signal at 200.
    Roll(40, 10);
    EXPECT_EQ(driver.LastMessage(), Loc::T("signal.red_passed_nofine", Loc::T("fine.off_settings")));
    EXPECT_FALSE(rules.Get<AudioSource>()->IsPlaying());
    EXPECT_EQ(Fined(), 0);
}

TEST_F(DrivingRulesTest, OnlyRunningPastARedSignalIsFined) {
    track.Signal(line, 300);
    TestTrain::Wagons({line, 2000, 1}, 1);
    StandAt(270);
    // 10 m/s for 2.5 seconds takes the front to 295, 5 m before the signal: near enough for the
    // warning, but not past it.
    Roll(36, 2.5f);
    EXPECT_EQ(driver.LastMessage(), Loc::T("signal.red_ahead"));
    EXPECT_FALSE(train->AutoBrakeActive());
    Roll(-36, 2);
    EXPECT_EQ(Fined(), 0) << "backing away";

    Roll(36, 10);
    EXPECT_EQ(Fined(), 150);
    EXPECT_EQ(game.Sent("signal_passed_red").size(), 1u);
}

}  // namespace
}  // namespace Railway::Game
