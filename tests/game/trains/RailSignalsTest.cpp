/*
 * Runs the signal system on a small track and compares the aspects, lamps and stopping points it
 * produces with the expected ones. Most tests place wagons, let scene frames pass so that
 * occupancy reaches the signals, and then read the aspects. Changes to a wagon, switch or diamond
 * are therefore checked after a wait, while a signal's cursor and the NextSignal() search are read
 * straight after a change. The same frames drive the report of a red signal passed and the closing
 * of a level crossing.
 */
#include "game/trains/RailSignals.h"
#include "engine/render/Mesh.h"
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

    // ProcessPending() lets the manager take up the new wagon at once, so callers can use
    // Consist() without running a frame first.
    RailVehicle& Park(TrackSegment& segment, float distance) {
        auto& wagon = Object::Create("Wagon").AddWith<RailVehicle>([&](auto& made) {
            made.SetStart({segment, distance, 1});
        });
        TrainManager::Instance->ProcessPending();
        return wagon;
    }
    void Wait(float seconds) {
        // Wait(2.5f) runs 50 frames of 0.05 s. Rounding keeps a product that falls just below a
        // whole number from losing a frame.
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

    // The wagon stands 1500 m along the line, past the third signal at 1200 m. That one turns red,
    // the second warns of it with yellow and the first, two blocks back, stays green.
    RailVehicle& wagon = Park(far, 500);
    EXPECT_EQ(Aspects(), (std::vector{Green, Yellow, Red}));
    EXPECT_EQ(third.RedCause(), wagon.Consist());
    EXPECT_EQ(opposing.Aspect(), Green);
    EXPECT_EQ(second.lampYellow->GetMaterial(), SignalLook::LampMaterial(Yellow, true));
    EXPECT_EQ(second.lampGreen->GetMaterial(), SignalLook::LampMaterial(Green, false));

    Park(far, 800);
    EXPECT_EQ(Aspects(), (std::vector{Green, Yellow, Red}));
    EXPECT_FALSE(third.RedCause()) << "two consists share the block";

    // Position 700 is exactly where the second signal stands, so the wagon occupies the first
    // signal's block as well as the second's. The third is still red from the two wagons on the
    // far segment.
    Park(near, 700);
    EXPECT_EQ(Aspects(), (std::vector{Red, Red, Red})) << "a wagon astride a signal is in both blocks";
}

TEST_F(RailSignalsTest, EachKindStandsBesideTheTrackWithItsLampsAndTheHaloOfItsAspect) {
    struct Case {
        bool dwarf;
        float yellow, green, red, lampZ, lampSize, haloSize;
    };
    for (const Case& kind :
         {Case{true, 1.22f, 0.94f, 0.66f, 0.15f, 0.2f, 0.75f}, Case{false, 6.92f, 6.47f, 6.02f, 0.16f, 0.27f, 1.15f}}) {
        SCOPED_TRACE(kind.dwarf ? "dwarf" : "mast");
        // Governs travel toward the start node, so it faces +z and stands on the track's left (x < 0).
        RailSignal& signal = track.Signal(far, 300, -1, kind.dwarf);
        // Only the dwarf case starts with a lamp already assigned, so the checks below must hold
        // for a lamp set beforehand as well as for a signal that begins with none.
        if (kind.dwarf) signal.lampYellow = Object::Create("Designer's lamp").Add<MeshRenderer>();
        scene.RunFrame(0.05f);
        // The aspect is set by hand after the frame, and no other frame runs before the checks, so
        // the signal system cannot replace it with the aspect of the empty track.
        signal.SetAspect(Yellow);

        const Vec3 foot = far.GetPosition(300) + Vec3(-2.7f, -0.4f, 0);
        const auto expectLamp = [&](MeshRenderer* lamp, float height) {
            // A failed ASSERT leaves only this lambda, not the whole test.
            ASSERT_TRUE(lamp);
            EXPECT_NEAR(Distance(lamp->Owner().Position(), foot + Vec3(0, height, kind.lampZ)), 0, 1e-3f);
            EXPECT_NEAR(lamp->Owner().WorldScale().z, 0.4f * kind.lampSize, 1e-4f);
            EXPECT_EQ(lamp->shadows, ShadowCasting::Off);
        };
        expectLamp(signal.lampYellow, kind.yellow);
        expectLamp(signal.lampGreen, kind.green);
        expectLamp(signal.lampRed, kind.red);
        EXPECT_EQ(signal.lampYellow->GetMaterial(), SignalLook::LampMaterial(Yellow, true));
        EXPECT_EQ(signal.lampRed->GetMaterial(), SignalLook::LampMaterial(Red, false));

        Object* visual = signal.Owner().Find("Signal visual");
        ASSERT_TRUE(visual);
        const Object* halo = visual->Find("Yellow halo");
        ASSERT_TRUE(halo);
        EXPECT_TRUE(halo->IsActiveSelf());
        EXPECT_FALSE(visual->Find("Red halo")->IsActiveSelf());
        // The halo hangs 0.12 m in front of its lamp, on the side the signal faces. For the dwarf
        // that is 0.15 + 0.12 = 0.27 m from the foot.
        EXPECT_NEAR(Distance(halo->Position(), foot + Vec3(0, kind.yellow, kind.lampZ + 0.12f)), 0, 1e-3f);
        EXPECT_NEAR(halo->WorldScale().x, kind.haloSize, 1e-4f);
        EXPECT_LT(halo->Forward().z, -0.99f) << "the quad's face looks at the approaching train";

        const auto* body = visual->Find("Body")->Get<MeshRenderer>();
        EXPECT_EQ(body->GetMesh(), SignalLook::BodyMesh(kind.dwarf));
        EXPECT_EQ(body->GetMesh()->SubMeshCount(), 3);
        EXPECT_EQ(body->materials, SignalLook::BodyMaterials());
        EXPECT_EQ(body->shadows, kind.dwarf ? ShadowCasting::Off : ShadowCasting::On);

        signal.SetVisible(false);
        EXPECT_FALSE(visual->IsActiveSelf());
    }
    // The bodies stand on footings that reach 0.3 m and 0.15 m below their foot; the mast's head ends at 7.35 m.
    const Bounds mast = SignalLook::BodyMesh(false)->LocalBounds();
    EXPECT_NEAR(mast.min.y, -0.3f, 1e-4f);
    EXPECT_NEAR(mast.max.y, 7.35f, 1e-4f);
    EXPECT_NEAR(SignalLook::BodyMesh(true)->LocalBounds().min.y, -0.15f, 1e-4f);
}

TEST_F(RailSignalsTest, ASignalsPlaceKeepsToItsSegment) {
    struct Case {
        float distance;
        int direction;
        float placed;
        int governs;
    };
    // A distance is clamped to the 1000 m segment, so 1500 becomes 1000 and -5 becomes 0. A
    // direction keeps only its sign, so 3 governs as 1 and -2 as -1.
    for (const auto& [distance, direction, placed, governs] :
         {Case{1500, 1, 1000, 1}, Case{-5, -1, 0, -1}, Case{300, 3, 300, 1}, Case{300, -2, 300, -1}}) {
        first.distance = distance;
        first.direction = direction;
        EXPECT_EQ(first.Cursor().distance, placed) << distance;
        EXPECT_EQ(first.Cursor().direction, governs) << direction;
    }
}

TEST_F(RailSignalsTest, ABlockFollowsTheSwitches) {
    const auto turnout = track.Fork(*far.EndNode(), 100, 8);
    // The switch starts on its straight branch, so a wagon on the diverging one is outside the
    // third signal's block until the switch is toggled.
    Park(turnout.diverging, 70);
    EXPECT_EQ(Aspects().back(), Green);
    turnout.railSwitch.Toggle();
    EXPECT_EQ(Aspects().back(), Red);

    turnout.railSwitch.SetEnabled(false);
    EXPECT_EQ(Aspects(), (std::vector{Red, Red, Red})) << "a blocked way within reach counts beyond the block";
    // The red comes from the disabled switch and not from a train, so there is no consist to name.
    EXPECT_FALSE(third.RedCause());
}

TEST_F(RailSignalsTest, ADiamondIsGuardedOnBothTracks) {
    // This track runs along x from -100 to 100 at z = 400, so its 100 m mark meets the near
    // segment at 400 m. Those are the two distances entered in the crossing record.
    TrackSegment& across = track.Straight(200, {-100, 0, 400}, 90);
    RailSignal& acrossSignal = track.Signal(across, 10);
    RailSignals::Instance->crossings.push_back({near, 400, across, 100});

    // At 370 m the wagon is still clear of the diamond. Shifted to 380 m it counts as occupying it
    // and turns the signal on the other track red.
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
    // The walk starts at 100 m and the red signal stands at 1200 m, which leaves 1100 m. The green
    // and yellow signals on the way set no stop.
    EXPECT_NEAR(TrainManager::ExtraStopDistance(*train, walk), 1100, 0.1f);
    // The consist that is itself the cause of the red is not stopped by it. Otherwise a train
    // would be held by its own occupancy.
    EXPECT_EQ(TrainManager::ExtraStopDistance(*ahead, walk), Infinity);
    RailSignals::NoAutoStop = [](const TrainConsist&) { return true; };
    EXPECT_EQ(TrainManager::ExtraStopDistance(*train, walk), Infinity);

    // The signal at 200 m is only 0.2 m ahead and counts as reached already, so the search goes on
    // to the one at 700 m.
    EXPECT_EQ(RailSignals::Instance->NextSignal({near, 199.8f, 1}, 600).signal, &second);
    EXPECT_FALSE(RailSignals::Instance->NextSignal({near, 900, -1}, 900));
    second.SetEnabled(false);
    EXPECT_EQ(RailSignals::Instance->NextSignal({near, 300, 1}, 2000).signal, &third);
}

TEST_F(RailSignalsTest, RunningPastARedSignalIsReportedOnce) {
    std::vector<RailSignal*> passed;
    RailSignals::RedPassed.Add([&](TrainConsist&, RailSignal& signal) { passed.push_back(&signal); });
    // This wagon at 1100 m turns only the second signal red. The first goes red behind the
    // runaway, when that enters its block, and this must not be reported.
    Park(far, 100);
    const auto runaway = Park(near, 150).Consist();
    runaway->SetSpeed(25);
    // At 25 m/s, 29 s cover at most 725 m, so the runaway cannot get as far as the wagon at 1100
    // m. The ASSERT below makes sure it went at least 20 m past the signal.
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
    // The arms hang 5.5 m and 4 m to either side, and the larger offset counts.
    EXPECT_EQ(crossing.BarrierDistance(), 5.5f);

    const auto train = Park(near, 329).Consist();
    Wait(3);
    EXPECT_FALSE(crossing.IsClosed());
    EXPECT_GT(arm.Forward().y, 0.98f) << "the arm stands up";

    // The move from 329 m to 349 m brings the wagon within the closing range of the crossing at
    // 500 m.
    train->Shift(20);
    Wait(2.5f);
    EXPECT_TRUE(crossing.IsClosed());
    EXPECT_EQ(plate.Forward().y, 0) << "plates wait for the arms";
    // While the crossing is closed the lamps alternate, so at one moment one is lit and the other
    // dark.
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
