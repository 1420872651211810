/*
 * Follows the player's input to its effect on the train, the switches and the player's own body.
 * The first tests use Cab, where keys move the lever in the hub and TrainInteraction passes it on
 * to the locomotive that is being driven. The later ones use Walking, a body without the driving
 * controls, to check movement, falling and the cursor lock. Both step 60 frames a second, so the
 * durations in the tests are whole numbers of frames.
 */
#include "Cab.h"
#include "engine/canvas/Ui.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/localisation/Loc.h"
#include "game/trains/DemoPlayerController.h"

namespace Railway {
namespace {

using Controls = Cab;

TEST_F(Controls, HeldKeyStepsTheLeverThroughCruiseOnRealTime) {
    // With game time stopped, the lever can only step if the key repeat runs on real time.
    Time::Scale = 0;
    InputFeed::SetKey(Key::W, true);
    // Each duration adds to the ones before, so the lever is read after 0.3, 0.4, 0.55, 0.7 and
    // 1.7 s. Level 9 is cruise, which lies between 0 and 1, and holding on past 3 changes nothing.
    for (const auto& [seconds, level] : {std::pair(0.3f, 9), {0.1f, 1}, {0.15f, 2}, {0.15f, 3}, {1.f, 3}}) {
        Run(seconds);
        EXPECT_EQ(hub.TouchLever(), level);
    }
    InputFeed::SetKey(Key::W, false);
    // Coming down, the lever passes cruise again between 1 and 0, then stops at -3 however often
    // the key is tapped.
    for (const int level : {2, 1, 9, 0, -1, -2, -3, -3}) {
        Tap(Key::S);
        EXPECT_EQ(hub.TouchLever(), level);
    }

    InputFeed::SetKey(Key::Space, true);
    Frame();
    EXPECT_TRUE(hub.TyphonHeld());
    // Space is still down and no frame follows, so disabling the keyboard must itself let go of
    // the horn.
    keyboard.SetEnabled(false);
    EXPECT_FALSE(hub.HornHeld());
}

TEST_F(Controls, LeverAndPedalsReachTheLocomotive) {
    Board(track.Straight(2000), 100);
    struct Case {
        int lever;
        bool accelerate, brake;
        float throttle, braking;
    };
    // Each lever step is worth a third: 2 gives 2/3 throttle and -1 gives 1/3 brake, while 7 is
    // limited to full throttle. The accelerator overrides cruise with full throttle, and with both
    // pedals down the brake wins and the throttle closes.
    for (const Case& c : {Case{2, false, false, 2 / 3.f, 0},
                          {7, false, false, 1, 0},
                          {-1, false, false, 0, 1 / 3.f},
                          {9, true, false, 1, 0},
                          {3, true, true, 0, 1},
                          {0, false, false, 0, 0}}) {
        hub.SetTouchLever(c.lever);
        hub.SetTouchState(c.accelerate, c.brake);
        Run(0.6f);
        EXPECT_FLOAT_EQ(loco->Throttle(), c.throttle) << c.lever;
        EXPECT_FLOAT_EQ(loco->Brake(), c.braking) << c.lever;
    }
}

TEST_F(Controls, CruiseHoldsAStandingTrainAndTheSpeedOnAGrade) {
    Board(track.Straight(4000, {}, 0, 0.015f), 100, 2);
    hub.SetTouchLever(TrainInputHub::LeverAuto);
    Run(2);
    // Cruise with no speed to keep holds the train with 0.3 brake, or it would roll on the 1.5 %
    // grade.
    EXPECT_FLOAT_EQ(loco->Brake(), 0.3f);
    EXPECT_EQ(loco->CabSpeed(), 0);

    // The pedal takes the train out of that standing hold. Once it is released, cruise keeps the
    // speed it finds.
    hub.SetTouchState(true, false);
    Run(1);
    hub.SetTouchState(false, false);
    SetCabSpeed(15);
    Run(60);
    // The message gives km/h: 15 m/s * 3.6 = 54.
    EXPECT_EQ(interaction.LastMessage(), Loc::T("msg.cruise_on", 54));
    EXPECT_NEAR(loco->CabSpeed(), 15, 0.1f);
}

TEST_F(Controls, SuppressedInputIsReportedInsteadOfApplied) {
    Board(track.Straight(500), 100);
    int touches = 0;
    interaction.InputSuppressed = true;
    interaction.ManualInputDetected.Add([&] { ++touches; });
    hub.SetTouchLever(3);
    Run(1);
    // The lever stays at 3 for 60 frames, yet the event comes once and not once a frame.
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(loco->Throttle(), 0);
}

TEST_F(Controls, KeysReverseUncoupleAndCouple) {
    Board(track.Straight(500), 100, 2);
    // The consist is looked up at each call, so no reference to it is kept across uncoupling and
    // coupling.
    const auto count = [&] { return loco->Vehicle()->Consist()->Count(); };
    Tap(Key::R);
    EXPECT_EQ(interaction.LastMessage(), Loc::T("msg.direction", Loc::T("dir.backward")));
    Tap(Key::V);
    EXPECT_EQ(count(), 2);
    Tap(Key::C);
    EXPECT_EQ(count(), 3);
    Tap(Key::T);
    EXPECT_EQ(interaction.LastMessage(), Loc::T("msg.no_switch_ahead"));

    // At 5 m/s the reverser key is refused, and the player gets a message that the train must
    // stand first.
    SetCabSpeed(5);
    Tap(Key::R);
    EXPECT_EQ(interaction.LastMessage(), Loc::T("loco.reverse_stopped"));
}

TEST_F(Controls, TrainKeepsToTheRightLineUnlessTheDriverSaysOtherwise) {
    TrackSegment& approach = track.Straight(300);
    const auto fork = track.Fork(*approach.EndNode(), 60, 8);
    // Traffic beyond the straight branch runs against the train, while the diverging branch is
    // open in its direction. That makes the diverging one the right line.
    track.Extend(*fork.straight.EndNode(), 100).trafficDirection = -1;
    fork.diverging.trafficDirection = 1;
    Board(approach, 100);
    EXPECT_EQ(interaction.SwitchAhead().direction, BranchDirection::Right);
    // The fork is 200 m from the locomotive's position (300 - 100). The reported distance is 9.4 m
    // less, so it isn't counted from that position.
    EXPECT_NEAR(interaction.SwitchAhead().distance, 190.6f, 0.1f);
    EXPECT_EQ(RailSwitch::Focused, &fork.railSwitch);

    Tap(Key::T);
    // The driver's own choice holds for about 90 seconds while the train waits. After that the
    // switch goes back to the right line.
    Run(89);
    EXPECT_EQ(fork.railSwitch.ActiveBranch(), &fork.straight);
    Run(2);
    EXPECT_EQ(fork.railSwitch.ActiveBranch(), &fork.diverging);

    Tap(Key::R);
    // The approach begins behind the train and has no switch, so reversing leaves nothing ahead.
    EXPECT_FALSE(interaction.SwitchAhead().Exists());
}

TEST_F(Controls, SecondSwitchIsLinkedReportedOrIgnoredByItsDistance) {
    struct Case {
        float gap;
        bool reported, linked;
    };
    // At 35 m the second switch is reported and set along with the first, at 45 m it is only
    // reported, and at 130 m it is ignored.
    for (const Case& c : {Case{35, true, true}, {45, true, false}, {130, false, false}}) {
        // Each case gets track of its own, set apart sideways at x 350, 450 and 1300.
        TrackSegment& approach = track.Straight(300, {c.gap * 10, 0, 0});
        const auto second = track.Fork(*track.Fork(*approach.EndNode(), c.gap, 6).straight.EndNode(), 60, -8);
        // The second switch is thrown the wrong way first, so that finding it on the straight
        // branch shows it was linked.
        second.railSwitch.Toggle();
        interaction.ExitLocomotive();
        Board(approach, 100);
        EXPECT_EQ(interaction.SwitchAhead().HasNext(), c.reported) << c.gap;
        EXPECT_EQ(second.railSwitch.ActiveBranch() == &second.straight, c.linked) << c.gap;
    }
}

TEST_F(Controls, PlayerWalksUpBoardsAndStepsDown) {
    Object::Create("Ground").Add<BoxCollider>(Vec3(0, -1, 0), Vec3(500, 1, 500));
    MakeTrain(track.Straight(200), 100);
    auto& walking = player.Add<DemoPlayerController>();
    interaction.disableWhileDriving = {walking};
    // The player stands 12 m to the side and faces the track. At z 95 they are behind the
    // locomotive's middle at 100, which is why the rear end is the one looked at later.
    player.SetPose({12, 0, 95}, Euler(0, -90, 0));
    Frame();
    EXPECT_EQ(interaction.LookedVehicle(), nullptr);

    InputFeed::SetKey(Key::W, true);
    // Four seconds of walking would cover more than the 12 m, so it is the locomotive's side that
    // stops the player at x 1.85.
    Run(4);
    InputFeed::SetKey(Key::W, false);
    EXPECT_NEAR(player.Position().x, 1.85f, 0.1f);
    EXPECT_EQ(interaction.LookedLocomotive(), loco);
    EXPECT_EQ(interaction.LookedVehicleEnd(), RailVehicle::End::Rear);

    // W also steps the lever while the player is on foot. Without the reset the locomotive would
    // be boarded with the lever up.
    hub.ResetLever();
    Tap(Key::F);
    ASSERT_TRUE(loco->IsControlledBy(&interaction));
    EXPECT_FALSE(walking.IsEnabled() || eyes.IsEnabled() || player.Get<CharacterController>()->IsEnabled());
    EXPECT_TRUE(loco->cabCamera->IsEnabled());

    interaction.allowWalking = false;
    // With walking not allowed, the key that normally lets the player out has no effect.
    Tap(Key::F);
    EXPECT_TRUE(interaction.IsDriving());
    interaction.allowWalking = true;
    Tap(Key::F);
    EXPECT_FALSE(loco->IsControlled() || loco->cabCamera->IsEnabled());
    EXPECT_TRUE(walking.IsEnabled() && eyes.IsEnabled());
    EXPECT_LT(Distance(player.Position(), loco->exitPoint->Position()), 0.1f);
}

TEST_F(Controls, SwitchIsThrownOnFootUnlessBehindAWall) {
    const auto fork = track.Fork(*track.Straight(100).EndNode(), 60, 8);
    // As a trigger the sphere can be looked at but doesn't stand in the player's way.
    fork.railSwitch.Owner().AddChild("Pick").Add<SphereCollider>(Vec3(0, 1, 0), 2.5f).isTrigger = true;
    player.SetPosition({0, 0, 94});
    Tap(Key::F);
    EXPECT_EQ(fork.railSwitch.ActiveBranch(), &fork.diverging);

    // The wall is at z 96, between the player at 94 and the switch at 100.
    Object::Create("Wall").Add<BoxCollider>(Vec3(0, 1, 96), Vec3(4, 4, 0.2f));
    Frame();
    EXPECT_EQ(interaction.LookedSwitch(), nullptr);
}

TEST_F(Controls, BusyLocomotiveIsRefusedAndAVanishingOneLeavesThePlayerBehind) {
    MakeTrain(track.Straight(200), 100);
    // The hub serves as another holder of the controls. Boarding fails until that same holder
    // releases them.
    loco->TryAcquireControl(&hub);
    EXPECT_FALSE(interaction.EnterLocomotive(loco));
    loco->ReleaseControl(&hub);
    ASSERT_TRUE(interaction.EnterLocomotive(loco));
    Tap(Key::Tab);

    // Unlike the fixture's plain reference, a Ref can be asked whether the player outlived the
    // locomotive.
    const Ref<Object> survivor = player;
    loco->Owner().Destroy();
    Run(0.1f);
    ASSERT_TRUE(survivor);
    EXPECT_TRUE(interaction.IsRunning() && cameras.IsRunning() && eyes.IsRunning());
    EXPECT_FALSE(interaction.IsDriving() || cameras.chaseCamera->IsEnabled());
    EXPECT_NEAR(player.Position().z, 105, 0.1f);
}

/// A body on foot, with no driving controls beside it unless a test adds them.
class Walking : public testing::Test {
protected:
    ~Walking() override {
        InputFeed::Reset();
        // The walking body locks the cursor, and a lock left on would carry over into later tests.
        Input::SetCursorLocked(false);
    }

    DemoPlayerController& Body(Vec3 at, bool withHub = false) {
        Object& body = Object::Create("Walker");
        // The body is put together while inactive, so the head and the hub are already there when
        // the controller starts. Whether there is a hub decides if it takes the cursor.
        body.SetActive(false);
        body.SetPosition(at);
        body.AddChild("Head", {0, 1.7f, 0}).Add<Camera>();
        if (withHub) body.Add<TrainInputHub>();
        auto& walking = body.Add<DemoPlayerController>();
        body.SetActive(true);
        return walking;
    }
    void Frame() {
        InputFeed::BeginFrame();
        scene.RunFrame(1.f / 60);
    }
    void Hold(std::initializer_list<Key> keys, float seconds) {
        for (const Key key : keys) InputFeed::SetKey(key, true);
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) Frame();
        for (const Key key : keys) InputFeed::SetKey(key, false);
        // One more frame lets the release be seen. Hold with no keys for 1 s therefore runs 61
        // frames, which the fall below counts on.
        Frame();
    }
    void Click() {
        for (const bool down : {true, false}) {
            InputFeed::SetMouseButton(MouseButton::Left, down);
            Frame();
        }
    }
    float Yaw(const DemoPlayerController& walking) const {
        const Vec3 forward = walking.Owner().Forward();
        // Zero is along +z and 90 degrees along +x.
        return std::atan2(forward.x, forward.z) * 180 / Pi;
    }

    Scene scene;
};

TEST_F(Walking, OppositeKeysCancelADiagonalIsNoFasterAndNothingHoldsUpAFall) {
    Object::Create("Ground").Add<BoxCollider>(Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
    const Object& body = Body({0, 0, 0}).Owner();
    // Lets the body settle on the ground before its start is measured.
    Hold({}, 0.5f);
    const Vec3 start = body.Position();
    Hold({Key::W, Key::S}, 1);
    EXPECT_LT(Distance(body.Position(), start), 0.01f);

    Hold({Key::W, Key::D}, 1);
    const Vec3 walked = body.Position() - start;
    // Two keys still give 4 m in a second. Adding two full speeds would give about 5.66.
    EXPECT_NEAR(Length(Vec3(walked.x, 0, walked.z)), 4, 0.15f);
    EXPECT_NEAR(walked.x, walked.z, 0.05f);
    EXPECT_NEAR(walked.y, 0, 0.05f);

    const Object& falling = Body({100, 50, 0}).Owner();
    Hold({}, 1);
    const float frames = 61, step = 1.f / 60;  // each frame's fall is at the speed gained by its end
    // The sum 1 + 2 + ... + 61 is 1891, so the drop is 20 / 3600 * 1891, about 10.51 m. The
    // continuous formula would give about 10.34 and miss the tolerance.
    EXPECT_NEAR(50 - falling.Position().y, 20 * step * step * frames * (frames + 1) / 2, 0.01f) << "20 m/s²";
}

TEST_F(Walking, TheMouseTurnsTheBodyOnlyWhileAClickAwayFromTheInterfaceHoldsTheCursor) {
    const DemoPlayerController& walking = Body({0, 0, 0});
    EXPECT_TRUE(Input::CursorLocked());
    Hold({Key::Escape}, 0.1f);
    EXPECT_FALSE(Input::CursorLocked());
    InputFeed::MoveMouse({960, 540}, {100, 0});
    Frame();
    EXPECT_NEAR(Yaw(walking), 0, 1e-3f);

    Object& hud = Object::Create("Hud");
    Ui::Box(hud.Add<Canvas>(), "Panel", At::Fill(), {});
    Frame();
    Click();
    // The click lands on the panel, so it belongs to the interface and doesn't take the cursor.
    EXPECT_FALSE(Input::CursorLocked());
    hud.Destroy();
    // Destroy needs this frame to take effect, or the next click would still meet the panel.
    Frame();
    Click();
    EXPECT_TRUE(Input::CursorLocked());
    InputFeed::MoveMouse({960, 540}, {100, 0});
    Frame();
    // A mouse movement of 100 turns the body by 12 degrees, the same movement that turned nothing
    // while the cursor was free.
    EXPECT_NEAR(Yaw(walking), 12, 0.01f);
}

TEST_F(Walking, BesideTheTouchControlsTheCursorStaysFreeAndTheMouseTurnsNothing) {
    const DemoPlayerController& walking = Body({0, 0, 0}, true);
    EXPECT_FALSE(Input::CursorLocked());
    Click();
    EXPECT_FALSE(Input::CursorLocked());
    InputFeed::MoveMouse({960, 540}, {100, 0});
    Frame();
    EXPECT_NEAR(Yaw(walking), 0, 1e-3f);
}

}  // namespace
}  // namespace Railway
