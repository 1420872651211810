/*
 * Checks which camera is on and where it stands while the player drives: the views Tab steps
 * through, dragging, the rear cab, suspension and the cinematic shots. The fixture builds on Cab
 * and fixes everything that would make positions vary. Tests board a train, give input, step
 * frames and then compare the camera's pose with one worked out from the track. Since the trains
 * stand on or run along straight track in the z direction in most tests, a distance of 200 is also
 * z = 200.
 */
#include "Cab.h"
#include "engine/base/Random.h"
#include "engine/canvas/Ui.h"
#include "engine/physics/Collider.h"
#include "engine/system/Screen.h"
#include "game/localisation/Loc.h"
#include "game/trains/RearCab.h"

#include <set>

namespace Railway {
namespace {

class Cameras : public Cab {
protected:
    Cameras() {
        // Drags are given in pixels, shots are picked at random and obstacles pull the camera in.
        // Fixing the size and the seed and turning avoidance off makes the expected positions
        // repeatable.
        Screen::SetSize(1920, 1080);
        Random::Seed(7);
        cameras.avoidObstacles = false;
    }
    ~Cameras() override { Screen::Reset(); }

    Object& Chase() const { return cameras.chaseCamera->Owner(); }
    void Drag(Vec2 from, Vec2 by) {
        // The finger goes down, moves the whole way in one frame and then lifts at the same spot,
        // so a drag takes three frames.
        for (const auto& [position, down] : {std::pair(from, true), {from + by, true}, {from + by, false}}) {
            InputFeed::SetFinger(0, position, down);
            Frame();
        }
    }
};

TEST_F(Cameras, CycleKeepsExactlyOneCameraOn) {
    Board(track.Straight(500), 200, 2);
    const Vec3 behind{0, 10, -16}, first = loco->Owner().Position(), last = wagons.back()->Owner().Position();
    // The centre view backs off with the length of the train. With the ends at z 200 and 168, half
    // is 16 and back is 1.1 * 16 + 8 = 25.6, which puts the camera at z 158.4 and height 14.8.
    const float half = (first.z - last.z) / 2, back = 1.1f * half + 8;
    const std::tuple<const char*, Vec3> views[] = {
        {"msg.cam_loco", first + behind},
        {"msg.cam_center", {0, 2 + back / 2, first.z - half - back}},
        {"msg.cam_last", last + behind},
    };
    for (const auto& [key, position] : views) {
        Tap(Key::Tab);
        EXPECT_EQ(interaction.LastMessage(), Loc::T(key));
        EXPECT_LT(Distance(Chase().Position(), position), 0.05f) << key;
        EXPECT_FALSE(loco->cabCamera->IsEnabled() || eyes.IsEnabled());
    }
    // The cinematic view films with the same chase camera, so its field of view has to be back as
    // it was once that view is left.
    const float fieldOfView = cameras.chaseCamera->fieldOfView;
    Tap(Key::Tab);
    EXPECT_EQ(cameras.Mode(), ViewMode::Cinematic);
    Tap(Key::Tab);
    EXPECT_TRUE(loco->cabCamera->IsEnabled());
    EXPECT_FALSE(cameras.chaseCamera->IsEnabled());
    EXPECT_EQ(cameras.chaseCamera->fieldOfView, fieldOfView);

    Tap(Key::Tab);
    Tap(Key::F);
    EXPECT_TRUE(eyes.IsEnabled());
    EXPECT_FALSE(loco->cabCamera->IsEnabled() || cameras.chaseCamera->IsEnabled());
}

TEST_F(Cameras, ChaseViewSwingsWithTheReverserAndStaysOutOfWalls) {
    Board(track.Straight(500), 200);
    Tap(Key::Tab);
    Tap(Key::R);
    Run(0.467f);
    // Halfway through the swing the camera is level with the locomotive, 16 m to one side. Either
    // side will do, hence the absolute value.
    EXPECT_NEAR(std::abs(Chase().Position().x), 16, 0.1f);
    Run(0.6f);
    // The swing ends on the opposite side, at 200 + 16.
    EXPECT_NEAR(Chase().Position().z, 216, 0.05f);

    cameras.avoidObstacles = true;
    Object::Create("Wall").Add<BoxCollider>(Vec3(0, 5, 212.5f), Vec3(20, 20, 1));
    Frame();
    // The wall's near face is at 212.5 - 0.5 = 212, and the camera stops a little short of it
    // instead of staying at 216.
    EXPECT_NEAR(Chase().Position().z, 211.43f, 0.05f);
}

TEST_F(Cameras, DragTurnsTheHeadOrOrbitsUnlessItStartsOnTheInterface) {
    Board(track.Straight(500), 200);
    cameras.cabYawLimit = 80;
    Drag({200, 500}, {300, 0});
    Run(0.2f);
    EXPECT_NEAR(Yaw(loco->cabCamera->Owner().Forward()), 35, 0.01f);

    Tap(Key::Tab);
    // Leaving the cab view turns the head straight again.
    EXPECT_NEAR(Yaw(loco->cabCamera->Owner().Forward()), 0, 0.01f);
    Drag({200, 500}, {360, 0});
    // 360 pixels make a quarter turn about the locomotive, from 16 m behind it to 16 m beside it.
    EXPECT_LT(Distance(Chase().Position(), {-16, 10, 200}), 0.05f);
    EXPECT_LT(Angle(Chase().Forward(), Vec3(16, -8, 0)), 0.5f);

    Ui::Box(Object::Create("Hud").Add<Canvas>(), "Panel", At::Fill(), {});
    Frame();
    Drag({200, 500}, {360, 0});
    // The panel fills the screen, so the same drag now begins on the interface. Had it counted,
    // the camera would have gone another quarter turn.
    EXPECT_LT(Distance(Chase().Position(), {-16, 10, 200}), 0.05f);
}

TEST_F(Cameras, AMouseDragGoesOnWhenTheOtherButtonIsPressedOverTheInterface) {
    Board(track.Straight(500), 200);
    Tap(Key::Tab);
    Input::SetCursorLocked(true);  // so that the left button is no finger
    InputFeed::MoveMouse({200, 500});
    Frame();
    InputFeed::SetMouseButton(MouseButton::Right, true);
    Frame();
    // The panel appears only after the right button has started the drag, so the left press lands
    // on the interface while the drag is under way.
    Ui::Box(Object::Create("Hud").Add<Canvas>(), "Panel", At::Fill(), {});
    Frame();
    InputFeed::SetMouseButton(MouseButton::Left, true);
    Frame();
    InputFeed::MoveMouse({560, 500}, {360, 0});
    Frame();
    EXPECT_LT(Distance(Chase().Position(), {-16, 10, 200}), 0.05f);
    Input::SetCursorLocked(false);
}

TEST_F(Cameras, ReversingMovesTheViewToTheTailCab) {
    Board(track.Straight(500), 200, 2);
    auto& cab = wagons.back()->Owner().Add<RearCab>();
    cab.cameraPoint = cab.Owner().AddChild("Point", {0, 3, -6}, Euler(0, 180, 0));
    const Object& view = loco->cabCamera->Owner();
    const Vec3 front = view.Position();

    // While the wagon isn't the tail, reversing leaves the view in the front cab. Once isTail is
    // set, a single frame moves it, with no new key press.
    cab.isTail = false;
    Tap(Key::R);
    EXPECT_EQ(view.Position(), front);
    cab.isTail = true;
    Frame();
    EXPECT_EQ(view.Position(), cab.cameraPoint->Position());
    Tap(Key::R);
    EXPECT_EQ(view.Position(), front);
}

TEST_F(Cameras, SwitchedOffAndOnAgainDuringADriveTheViewIsNotStartedAnew) {
    // Without this the second drive could open in the remembered view, and the last check would
    // say nothing about the start view.
    cameras.rememberMode = false;
    Board(track.Straight(500), 200);
    Tap(Key::Tab);
    cameras.SetEnabled(false);
    EXPECT_FALSE(cameras.chaseCamera->IsEnabled());
    // Switching the controller off hands the picture to the cab camera, but the chosen mode is
    // kept for when it is switched on again.
    EXPECT_TRUE(loco->cabCamera->IsEnabled());
    Frame();
    cameras.SetEnabled(true);
    Frame();
    EXPECT_EQ(cameras.Mode(), ViewMode::AboveLocomotive);
    interaction.ExitLocomotive();
    Frame();
    interaction.EnterLocomotive(loco);
    Frame();
    EXPECT_EQ(cameras.Mode(), ViewMode::Cab) << "a new drive starts from the start view";
}

TEST_F(Cameras, SuspensionLastsAsLongAsItsOwnerRuns) {
    Board(track.Straight(500), 200);
    TrainCameraController::Suspend(&keyboard, true);
    Tap(Key::Tab);
    EXPECT_EQ(cameras.Mode(), ViewMode::Cab);
    // Nobody calls Suspend with false here: the end of the owner alone has to lift the suspension.
    keyboard.DestroyNow();
    EXPECT_FALSE(TrainCameraController::Suspended());
}

TEST_F(Cameras, FilmUsesEveryShotAndKeepsTheTrainInThePicture) {
    Board(*track.Loop(900).front(), 200, 3);
    cameras.SetMode(ViewMode::Cinematic);
    for (int second = 0; second < 60; ++second) {
        Run(1);
        ASSERT_FALSE(IsFixed(*cameras.CurrentShot())) << "nobody waits for a standing train";
    }

    std::set<Shot> seen;
    hub.SetTouchLever(3);
    SetCabSpeed(20);
    for (int second = 0; second < 900; ++second) {
        Run(1);
        const Shot shot = *cameras.CurrentShot();
        seen.insert(shot);
        // This starts at 180, the widest angle there is, and takes the smallest over the vehicles.
        // One vehicle near the middle of the picture is therefore enough.
        float offCenter = 180;
        for (const auto& vehicle : loco->Vehicle()->Consist()->Vehicles())
            offCenter = std::min(offCenter, Angle(Chase().Forward(), vehicle->Owner().Position() - Chase().Position()));
        ASSERT_LT(offCenter, 50) << static_cast<int>(shot);
    }
    // Fifteen minutes of driving leave time for each of the ten shots to come up at least once.
    EXPECT_EQ(seen.size(), 10u);

    loco->Vehicle()->Consist()->SetDerailed(true);
    const Vec3 held = Chase().Position();
    Run(30);
    // After a derailment the camera holds its place exactly, even over 30 seconds in which shots
    // would otherwise change.
    EXPECT_EQ(Chase().Position(), held);
}

TEST_F(Cameras, NoShotIsTakenFromBehindAWall) {
    Board(track.Straight(9000), 200);
    // The walls run along both sides of the line, 4 m from its middle and 200 m high. They hide
    // the train from a fixed camera standing beyond them, which leaves the overpass as the only
    // fixed shot.
    for (const Vec3 center : {Vec3(-4, 0, 0), Vec3(4, 0, 0)})
        Object::Create("Wall").Add<BoxCollider>(center, Vec3(0.5f, 200, 20'000));
    cameras.SetMode(ViewMode::Cinematic);
    hub.SetTouchLever(3);
    SetCabSpeed(20);
    std::set<Shot> fixed;
    for (int second = 0; second < 300; ++second) {
        Run(1);
        if (IsFixed(*cameras.CurrentShot())) fixed.insert(*cameras.CurrentShot());
    }
    EXPECT_EQ(fixed, std::set{Shot::Overpass});
}

}  // namespace
}  // namespace Railway
