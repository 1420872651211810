#include "game/trains/RailSignals.h"
#include "engine/render/MeshRenderer.h"
#include "game/track/RuntimeMaterials.h"
#include "game/traffic/LevelCrossing.h"
#include "game/trains/SignalLook.h"
#include "game/trains/TrainManager.h"
#include "support/TrackLayout.h"

#include <gtest/gtest.h>

namespace Railway {
namespace {

using enum SignalAspect;

/// A line of 2 km in two segments, with signals at 200, 700 and 1200 m.
class RailSignalsTest : public testing::Test {
protected:
    Scene scene;
    TrackLayout track;
    TrackSegment& near = track.Straight(1000);
    TrackSegment& far = track.Extend(*near.EndNode(), 1000);
    RailSignal& first = track.Signal(near, 200);
    RailSignal& second = track.Signal(near, 700);
    RailSignal& third = track.Signal(far, 200);

    RailVehicle& Park(TrackSegment& segment, float distance) {
        auto& wagon = Object::Create("Wagon").AddWith<RailVehicle>([&](auto& made) {
            made.SetStart({segment, distance, 1});
        });
        TrainManager::Instance->ProcessPending();
        return wagon;
    }
    void Wait(float seconds) {
        for (int i = 0; i < RoundToInt(seconds * 20); ++i) scene.RunFrame(0.05f);
    }
    std::vector<SignalAspect> Aspects() {
        Wait(1);
        return {first.Aspect(), second.Aspect(), third.Aspect()};
    }
};

TEST_F(RailSignalsTest, AspectsFollowTheOccupiedBlock) {
    RailSignal& opposing = track.Signal(near, 900, -1);
    EXPECT_EQ(Aspects(), (std::vector{Green, Green, Green})) << "a dead end is no danger";

    RailVehicle& wagon = Park(far, 500);
    EXPECT_EQ(Aspects(), (std::vector{Green, Yellow, Red}));
    EXPECT_EQ(third.RedCause(), wagon.Consist());
    EXPECT_EQ(opposing.Aspect(), Green);
    EXPECT_EQ(second.lampYellow->GetMaterial(), SignalLook::LampMaterial(Yellow, true));
    EXPECT_EQ(second.lampGreen->GetMaterial(), SignalLook::LampMaterial(Green, false));

    Park(far, 800);
    EXPECT_EQ(Aspects(), (std::vector{Green, Yellow, Red}));
    EXPECT_FALSE(third.RedCause()) << "two consists share the block";

    Park(near, 700);
    EXPECT_EQ(Aspects(), (std::vector{Red, Red, Red})) << "a wagon astride a signal is in both blocks";
}

TEST_F(RailSignalsTest, ABlockFollowsTheSwitches) {
    const auto turnout = track.Fork(*far.EndNode(), 100, 8);
    Park(turnout.diverging, 70);
    EXPECT_EQ(Aspects().back(), Green);
    turnout.railSwitch.Toggle();
    EXPECT_EQ(Aspects().back(), Red);

    turnout.railSwitch.SetEnabled(false);
    EXPECT_EQ(Aspects(), (std::vector{Red, Red, Red})) << "a blocked way within reach counts beyond the block";
    EXPECT_FALSE(third.RedCause());
}

TEST_F(RailSignalsTest, ADiamondIsGuardedOnBothTracks) {
    TrackSegment& across = track.Straight(200, {-100, 0, 400}, 90);
    RailSignal& acrossSignal = track.Signal(across, 10);
    RailSignals::Instance->crossings.push_back({near, 400, across, 100});

    RailVehicle& wagon = Park(near, 370);
    Wait(1);
    EXPECT_EQ(acrossSignal.Aspect(), Green);
    wagon.Consist()->Shift(10);
    Wait(1);
    EXPECT_EQ(acrossSignal.Aspect(), Red);

    wagon.Owner().DestroyNow();
    Park(across, 115);
    EXPECT_EQ(Aspects(), (std::vector{Red, Green, Green}));
}

TEST_F(RailSignalsTest, ATrainMustStopAtEveryRedButItsOwn) {
    const auto train = Park(near, 50).Consist();
    const auto ahead = Park(far, 500).Consist();
    Wait(1);
    TrackPathWalker walk;
    walk.Walk({near, 100, 1}, 1500);
    EXPECT_NEAR(TrainManager::ExtraStopDistance(*train, walk), 1100, 0.1f);
    EXPECT_EQ(TrainManager::ExtraStopDistance(*ahead, walk), Infinity);
    RailSignals::NoAutoStop = [](const TrainConsist&) { return true; };
    EXPECT_EQ(TrainManager::ExtraStopDistance(*train, walk), Infinity);

    EXPECT_EQ(RailSignals::Instance->NextSignal({near, 199.8f, 1}, 600).signal, &second);
    EXPECT_FALSE(RailSignals::Instance->NextSignal({near, 900, -1}, 900));
    second.SetEnabled(false);
    EXPECT_EQ(RailSignals::Instance->NextSignal({near, 300, 1}, 2000).signal, &third);
}

TEST_F(RailSignalsTest, RunningPastARedSignalIsReportedOnce) {
    std::vector<RailSignal*> passed;
    RailSignals::RedPassed.Add([&](TrainConsist&, RailSignal& signal) { passed.push_back(&signal); });
    Park(far, 100);
    const auto runaway = Park(near, 150).Consist();
    runaway->SetSpeed(25);
    Wait(29);
    ASSERT_GT(runaway->EndCouplerCursor(true).distance, 720);
    EXPECT_EQ(passed, std::vector{&second});
}

TEST_F(RailSignalsTest, ACrossingClosesForAVehicleNearbyAndOpensBehindIt) {
    Object& site = Object::Create("Crossing");
    site.SetPosition({0, 0, 500});
    auto& crossing = site.Add<LevelCrossing>();
    Object& arm = site.AddChild("Arm", {5.5f, 1, 0});
    Object& plate = site.AddChild("Plate");
    crossing.arms = {site.AddChild("Arm", {-4, 1, 0}), arm};
    crossing.blockers = {plate};
    crossing.lamps = {site.AddChild("Lamp").Add<MeshRenderer>(), site.AddChild("Lamp").Add<MeshRenderer>()};
    crossing.lampOn = RuntimeMaterials::Unlit({1, 0, 0});
    crossing.lampOff = RuntimeMaterials::Lit(Color::Black);
    EXPECT_EQ(crossing.BarrierDistance(), 5.5f);

    const auto train = Park(near, 329).Consist();
    Wait(3);
    EXPECT_FALSE(crossing.IsClosed());
    EXPECT_GT(arm.Forward().y, 0.98f) << "the arm stands up";

    train->Shift(20);
    Wait(2.5f);
    EXPECT_TRUE(crossing.IsClosed());
    EXPECT_EQ(plate.Forward().y, 0) << "plates wait for the arms";
    EXPECT_NE(crossing.lamps[0]->GetMaterial(), crossing.lamps[1]->GetMaterial());
    Wait(2.5f);
    EXPECT_EQ(arm.Forward().y, 0);
    EXPECT_NEAR(Angle(plate.Forward(), Axis::Up), 55, 0.01f);

    train->Shift(330);
    Wait(4);
    EXPECT_FALSE(crossing.IsClosed());
    EXPECT_EQ(plate.Forward().y, 0);
    EXPECT_EQ(crossing.lamps[0]->GetMaterial(), crossing.lampOff);
}

}  // namespace
}  // namespace Railway
