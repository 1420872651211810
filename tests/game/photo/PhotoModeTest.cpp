/*
 * Checks photo mode from entry to saved file: its camera, overlay, frame, tasks and grading. The
 * fixture's tests run a whole cab, send keys, taps and fingers through it, step the game, and then
 * read the canvas, the camera and the game's state. The later tests need no cab and try single
 * parts, mostly in a bare scene with distances chosen close to a limit. Screen size, device facts
 * and file operations are shared by the process, so a test that changes them puts them back.
 */
#include "game/photo/PhotoMode.h"

#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/UiRect.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Screen.h"
#include "game/core/GameBalance.h"
#include "game/core/GamePause.h"
#include "game/core/Stats.h"
#include "game/core/Wallet.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/localisation/Loc.h"
#include "game/photo/FreeCamera.h"
#include "game/photo/PhotoChecks.h"
#include "game/photo/PhotoFrame.h"
#include "game/photo/PhotoGrading.h"
#include "game/photo/PhotoOverlay.h"
#include "game/photo/PhotoSaver.h"
#include "game/photo/PhotoTarget.h"
#include "game/photo/PhotoTasks.h"
#include "game/photo/PhotoTasksWindow.h"
#include "game/world/TimeOfDay.h"
#include "support/TestCab.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The train stands at East, and photo mode is unlocked.
class Photo : public testing::Test {
protected:
    TestCab cab{100, [](GameState& state) { state.profile.level = 5; }};

    Photo() {
        cab.game->Owner().Add<PhotoMode>();
        cab.game->Owner().Add<PhotoTasks>();
        // This camera stands 10 m beside the locomotive and 3 m up. It is the one on screen before
        // photo mode is entered, and the one that must return afterwards.
        Object::Create("Driving camera").Add<Camera>().Owner().SetPosition(Loco() + Vec3(10, 3, 0));
    }

    // The camera is looked up at each call because entering and leaving photo mode change which
    // one is on screen.
    static Camera& Lens() { return *Camera::OnScreen(); }
    static Vec3 Eye() { return Lens().Owner().Position(); }
    static Vec3 Loco() { return TestCab::Loco().Owner().Position(); }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const CanvasQuery::VisibleText& shown : CanvasQuery::Texts()) texts.push_back(shown.text);
        return texts;
    }

    // value() throws when no such object can be tapped, so a missing button ends the test instead
    // of letting it go on without the tap.
    void Tap(std::string_view object) { cab.Tap(CanvasQuery::FindTapByName(object).value()); }
    void Hold(Key key, float seconds) {
        InputFeed::SetKey(key, true);
        cab.Run(seconds);
        InputFeed::SetKey(key, false);
        // One more step lets the game see the key released before the test goes on.
        cab.Step();
    }
    // The event is raised directly, without a capture, since there is no screen to take a picture
    // from. The listeners get the lens already in its new pose.
    static void Shoot(Vec3 from, Vec3 at, int time = TimeOfDay::Day) {
        Lens().Owner().SetPose(from, LookRotation(at - from));
        PhotoMode::PhotoTaken.Raise({.timeOfDay = time, .camera = Lens()});
    }
};

TEST_F(Photo, LeavingPutsBackAllThatEnteringChanged) {
    const Camera* driving = Camera::OnScreen();
    const std::vector<std::string> texts = Texts();
    cab.Press(Key::O);
    ASSERT_TRUE(PhotoMode::Active());
    EXPECT_TRUE(GamePause::IsPaused());
    EXPECT_NE(Camera::OnScreen(), driving);
    EXPECT_FALSE(CanvasQuery::FindTapByName("ThrottleLever"));

    Tap("Time");
    EXPECT_EQ(TimeOfDay::Current(), TimeOfDay::Evening);
    Tap("Tasks");
    // Escape closes only the topmost thing: first the tasks window, then, at the next press, photo
    // mode.
    cab.Press(Key::Escape);
    EXPECT_FALSE(PhotoTasksWindow::IsOpen());
    EXPECT_TRUE(PhotoMode::Active());

    cab.Press(Key::Escape);
    EXPECT_FALSE(PhotoMode::Active());
    EXPECT_FALSE(GamePause::IsPaused()) << "the same Escape must not open the pause menu";
    EXPECT_EQ(Camera::OnScreen(), driving);
    EXPECT_EQ(TimeOfDay::Current(), TimeOfDay::Day);
    // The texts are compared after a second of play, so anything that photo mode left behind to
    // appear later would be noticed too.
    cab.Run(1);
    EXPECT_THAT(Texts(), testing::ContainerEq(texts));

    // Outside photo mode Escape opens the pause menu, and photo mode cannot be entered from there.
    cab.Press(Key::Escape);
    EXPECT_FALSE(PhotoMode::CanEnter());
}

TEST_F(Photo, AnInterruptedOrFailedCaptureLeavesTheOverlayAndCountsNothing) {
    cab.Press(Key::O);
    PhotoMode::Instance->Capture();
    // The visit ends before a single step has passed since the capture began. A capture that left
    // the overlay hidden would show in the next visit as a missing Shot button.
    PhotoMode::Toggle();
    cab.Press(Key::O);
    EXPECT_TRUE(CanvasQuery::FindTapByName("Shot"));

    cab.Press(Key::Space);  // there is no screen to capture here
    EXPECT_TRUE(CanvasQuery::ShowsText("Could not save the photo"));
    EXPECT_EQ(cab.game->Stats().Get(PhotoTasks::PhotosStat), 0);

    // Photo mode needs a train; when it goes, the mode ends by itself within two steps.
    TrainSpawner::Instance->Despawn();
    cab.Step(2);
    EXPECT_FALSE(PhotoMode::Active());
}

TEST_F(Photo, TheCameraFliesOnItsLeash) {
    cab.Press(Key::O);
    InputFeed::SetKey(Key::LeftShift, true);
    Hold(Key::E, 8);
    // Both limits are measured from the locomotive and not from where the flight began. The climb
    // stops 150 m above it, and the flight onward stops at 300 m in a straight line.
    EXPECT_NEAR(Eye().y, Loco().y + 150, 0.01f);
    Hold(Key::W, 12);
    EXPECT_NEAR(Distance(Eye(), Loco()), 300, 0.01f);
}

TEST_F(Photo, TheHintNamesTheControlsThatTheDeviceAnswers) {
    // A desktop's mouse is no finger to the free camera: its player is told the keys and the mouse.
    const DeviceFacts desktop = Device::Facts;
    for (const bool mobile : {false, true}) {
        Device::Facts.mobile = mobile;
        // The device is set before each entry, so each visit builds its hint for the device in
        // question.
        cab.Press(Key::O);
        EXPECT_THAT(Texts(), testing::Contains(Loc::T(mobile ? "photo.hint_touch" : "photo.hint_pc"))) << mobile;
        cab.Press(Key::Escape);
    }
    Device::Facts = desktop;
}

TEST_F(Photo, FingersSteerLookAndPinchUnlessTheyLandOnAButton) {
    cab.Press(Key::O);
    Hold(Key::E, 2);
    const Vec3 start = Eye();
    const Vec2 button = CanvasQuery::FindTapByName("Frame").value();
    // The finger lands on a button and is then dragged 300 pixels away. Where it landed decides,
    // so the camera stays put for the whole drag.
    cab.Finger(button, true);
    cab.Finger(button + Vec2(0, -300), true);
    cab.Finger(button + Vec2(0, -300), false);
    EXPECT_EQ(Eye(), start);

    // A finger in the left part of the screen steers and one in the right part looks around; 0.3
    // and 0.6 of the width fall on either side.
    const Vec2 left = Screen::Size() * Vec2(0.3f, 0.4f), right = Screen::Size() * Vec2(0.6f, 0.4f);
    cab.Finger(left, true);
    cab.Finger(left + Vec2(0, 200), true);
    cab.Step(59);
    cab.Finger(left, false);
    // The product with the flattened view direction measures only the way made forward over the
    // ground, whatever the pitch of the camera.
    EXPECT_NEAR(Dot(Eye() - start, Normalized(Flat(Lens().Owner().Forward()))), 12, 0.05f);

    const float yaw = Yaw(Lens().Owner().Forward()), fov = Lens().fieldOfView;
    cab.Finger(right, true);
    // A sixteenth of the screen's width turns the view by 18 degrees. Measuring in widths keeps
    // the expectation independent of the resolution.
    cab.Finger(right + Vec2(Screen::Size().x / 16, 0), true);
    EXPECT_NEAR(DeltaAngle(yaw, Yaw(Lens().Owner().Forward())), 18, 0.01f);
    const Vec2 second = right + Vec2(Screen::Size().x / 16, 50);
    // The first finger is still down, so the second, with index 1, makes a pinch. The gap grows
    // from 50 to 150 pixels, and spreading the fingers narrows the field of view, which zooms in.
    cab.Finger(second, true, 1);
    cab.Finger(second + Vec2(0, 100), true, 1);
    EXPECT_NEAR(Lens().fieldOfView, fov - 8, 0.01f);
}

TEST_F(Photo, TheDistanceSliderKeepsItsStepAndTheLabelShowsWhereTheSliderStands) {
    cab.Press(Key::O);
    Tap("Grading button");
    const auto row = [](const char* part) {
        return Scene::FindObject("Photo mode UI")->Find(std::string("SafeArea/Grading panel/Distance/") + part);
    };
    // The setting is rounded to 1250, while the label repeats the slider's raw 1234. Only when the
    // panel is closed and opened again does the label show the stored value.
    row("Slider")->Get<UiSlider>()->SetValue(1234);
    EXPECT_EQ(GraphicsOptions::DrawDistance(), 1250);
    EXPECT_EQ(row("Text")->Get<UiText>()->Text(), "<b>Draw distance:</b> 1234 m");
    Tap("Grading button");
    Tap("Grading button");
    EXPECT_EQ(row("Text")->Get<UiText>()->Text(), "<b>Draw distance:</b> 1250 m");
    Tap("Reset");
    EXPECT_EQ(GraphicsOptions::DrawDistance(), GraphicsOptions::SettingsDistance());
}

TEST_F(Photo, TheMessageAndTheFlashGoOnFromOneVisitToTheNext) {
    cab.Press(Key::O);
    // This reference is used again after the second entry, so the overlay object has to survive
    // the end of a visit.
    Object& overlay = *Scene::FindObject("Photo mode UI");
    PhotoMode::Instance->Toast("A message", 3);
    overlay.Get<PhotoOverlay>()->Flash();
    cab.Press(Key::Escape);
    // Thirty steps pass outside photo mode and must not use up the message or the flash. At 2.5 a
    // second a flash of opacity 1 would last only 0.4 seconds.
    cab.Step(30);
    cab.Press(Key::O);
    EXPECT_THAT(Texts(), testing::Contains("A message"));
    const UiImage& flash = *overlay.Find("Backdrop/Flash")->Get<UiImage>();
    EXPECT_TRUE(flash.IsEnabled());

    // It fades by 2.5 a second; at an opacity of 0.0005 it is not yet gone, but no longer drawn.
    overlay.Get<PhotoOverlay>()->Advance((flash.GetColor().a - 0.0005f) / 2.5f);
    EXPECT_GT(flash.GetColor().a, 0);
    EXPECT_FALSE(flash.IsEnabled());
}

/// The photo is cut from the screen as it is when the shot is taken, so the bars follow the screen through a visit.
TEST_F(Photo, TheFrameBarsFollowAScreenThatChangesItsSizeDuringAVisit) {
    const Vec2 size = Screen::Size();
    cab.Press(Key::O);
    Tap("Frame");
    const Object& backdrop = *Scene::FindObject("Photo mode UI")->Find("Backdrop");
    // The placement is read anew at each call, because the bars move when the screen changes.
    const auto edge = [&](const char* bar) { return backdrop.Find(bar)->Get<UiRect>()->Placed(); };
    for (const auto [width, height] : {std::pair{1440, 1080}, {1920, 1080}}) {
        Screen::SetSize(width, height);
        cab.Step();
        // A 9:16 picture of full height is 1080 * 9 / 16 = 607.5 wide. On a width of 1440 that is
        // a share of about 0.42, so the left bar ends near 0.29 and the right one begins near
        // 0.71.
        const float share = height * 9.f / 16 / static_cast<float>(width);
        EXPECT_FLOAT_EQ(edge("FrameLeft").anchorMax.x, (1 - share) / 2) << width;
        EXPECT_FLOAT_EQ(edge("FrameRight").anchorMin.x, (1 + share) / 2) << width;
    }
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

// The window's backdrop and panel are its whole content, and both keep clear of the notch.
TEST_F(Photo, TheTasksWindowKeepsItsDimToTheSafeArea) {
    const Vec2 size = Screen::Size();
    const float notch = std::exchange(Device::Facts.notch, 0.05f);
    Screen::SetSize(2400, 1080);
    PhotoTasksWindow::Open();
    cab.Step();
    const Object& window = *Scene::FindObject("Photo tasks window");
    ASSERT_TRUE(window.Find("SafeArea/Dim") && window.Find("SafeArea/Panel"));
    const Rect dim = window.Find("SafeArea/Dim")->Get<UiRect>()->ScreenRect();
    // The notch takes 0.05 of the width, 2400 * 0.05 = 120 pixels on the left, and leaves 2280 for
    // the dim.
    EXPECT_EQ(dim.Min(), Vec2(120, 0));
    EXPECT_EQ(dim.Size(), Vec2(2280, 1080));
    PhotoTasksWindow::Close();
    Device::Facts.notch = notch;
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

TEST_F(Photo, TasksAndAlbumsPayOnce) {
    // This is a reference into the game's state, so it shows what each later shot adds.
    std::vector<std::string>& done = cab.game->State().photoTasksDone;
    done = {"st_stop_lake"};
    cab.Press(Key::O);
    // The camera looks away from the train, so this photo completes no task.
    Shoot(Loco() + Vec3(15, 3, 0), Loco() + Vec3(30, 3, 0));
    EXPECT_THAT(done, ElementsAre("st_stop_lake"));

    Shoot(Loco() + Vec3(15, 3, 0), Loco(), TimeOfDay::Evening);
    // One shot completes the station and the locomotive. With the lake done beforehand, East is
    // the last station missing, so the album follows in the same shot.
    EXPECT_THAT(done, ElementsAre("st_stop_lake", "st_stop_east", "lo_diesel", "album_stations"));
    cab.Step();
    EXPECT_TRUE(CanvasQuery::ShowsText("Album “Every station” complete!"));
    const auto coins = cab.game->Wallet().Coins();
    // The same view again, now by day, completes nothing new: the coins stay as they were and the
    // album is reported only once.
    Shoot(Loco() + Vec3(15, 3, 0), Loco());
    EXPECT_EQ(cab.game->Wallet().Coins(), coins);
    EXPECT_EQ(cab.game.Sent("photo_album").size(), 1u);
    // All three shots count in the statistics, including the one that showed nothing of use.
    EXPECT_EQ(cab.game->Stats().Get(PhotoTasks::PhotosStat), 3);

    const std::size_t achievements = cab.game->Balance()->achievements.size();
    // A second call must find the achievements already there and add no duplicates.
    PhotoTasks::EnsureAchievements(*cab.game->Balance());
    EXPECT_EQ(cab.game->Balance()->achievements.size(), achievements);
}

TEST(FreeCamera, SlidesAlongWallsButGetsOutOfWhatItStartsIn) {
    Scene scene;
    Object::Create("Wall").Add<BoxCollider>(Vec3(0, 0, 10), Vec3(400, 40, 2));
    // The wall's near face is at z = 9. The first step runs into it at 45 degrees, the second
    // almost grazes it, and both must keep their sideways motion: 1000 steps of 0.2 lead from x =
    // -100 to about 100.
    for (const Vec3 step : {Vec3(0.2f, 0, 0.2f), Vec3(0.2f, 0, 0.002f)}) {
        Vec3 at(-100, 0, 8.5f);
        for (int frame = 0; frame < 1000; ++frame) at = FreeCamera::Sweep(at, at + step);
        EXPECT_GT(at.x, 99);
        // The camera comes to rest its own radius plus a gap of 0.05 before the face.
        EXPECT_NEAR(at.z, 9 - FreeCamera::CamRadius - 0.05f, 0.02f);
    }
    // The start lies in the middle of the wall, from z = 9 to 11. That wall does not hold the
    // camera back, or it could never get out.
    EXPECT_EQ(FreeCamera::Sweep({0, 0, 10}, {0, 0, 13}), Vec3(0, 0, 13));
}

// At the end of its leash the camera is pulled back toward the locomotive, which stands lower down: that pull must
// not take it through the roof that it flies over.
TEST(FreeCamera, TheLeashNeverDragsItThroughWhatItFliesOver) {
    Scene scene;
    Object::Create("Roof").Add<BoxCollider>(Vec3(0, 10.25f, 300), Vec3(400, 0.5f, 400));
    Camera& source = Object::Create("Source").Add<Camera>();
    // The roof's top is at 10.25 + 0.25 = 10.5. The start is about 299.7 m from the origin, so the
    // 300 m leash tightens almost at once and the remaining frames pull the camera down against
    // the roof.
    source.Owner().SetPosition({0, 10.8f, 299.5f});
    FreeCamera camera(source);
    for (int frame = 0; frame < 1200; ++frame) camera.Fly({.move = Axis::Forward}, 0.1f, Vec3(0));
    const Vec3 at = camera.Lens().Owner().Position();
    EXPECT_GE(at.y, 10.5f + FreeCamera::CamRadius);
    EXPECT_NEAR(Length(at), 300, 0.01f);
}

TEST(PhotoChecks, ASubjectMustBeNearLargeCentralAndUnobstructed) {
    Scene scene;
    const Camera& camera = Object::Create("Camera").Add<Camera>();
    const auto shows = [&](Vec3 center, float radius) {
        // The last two values are the greatest distance, 300, and the least apparent size, 0.08.
        return PhotoChecks::Visible(camera, center, radius, 300, 0.08f);
    };
    // The point lies 100 m along the ray through the given share of the screen's width, so only
    // its place in the picture changes. The limit at the edge falls between 0.02 and 0.04.
    const auto across = [&](float x) { return camera.ViewportToRay({x, 0.5f}).At(100); };
    EXPECT_TRUE(shows(across(0.04f), 10));
    EXPECT_FALSE(shows(across(0.02f), 10));
    EXPECT_FALSE(shows({0, 0, -100}, 10));
    EXPECT_FALSE(shows({0, 0, 100}, 4));
    // At 60 m of radius this subject looks larger than the one of 10 m at 100 m, so only its
    // distance rules it out.
    EXPECT_FALSE(shows({0, 0, 400}, 60));

    auto& obstacle = Object::Create("Obstacle").Add<BoxCollider>(Vec3(0, 0, 5), Vec3(3, 3, 1));
    // A box on the very line to the subject's centre is not enough to hide it; the same box made 7
    // wide is.
    EXPECT_TRUE(shows({0, 0, 100}, 10));
    obstacle.SetSize({7, 3, 1});
    EXPECT_FALSE(shows({0, 0, 100}, 10));
}

TEST(PhotoChecks, OnlyTheSixteenNearestThingsOnALineOfSightAreLookedAt) {
    Scene scene;
    Object::Create("Wall").Add<BoxCollider>(Vec3(0, 0, 30), Vec3(10, 10, 1));
    // Each round adds one post in front of the wall, at 1 to 16 m. The posts themselves do not
    // count as a view blocked. With 15 the wall is the sixteenth thing and is still found; with 16
    // it is the seventeenth and goes unseen.
    for (int posts = 0; posts <= 16; ++posts) {
        if (posts > 0) Object::Create("Post").Add<BoxCollider>(Vec3(0, 0, static_cast<float>(posts)), Vec3(0.5f));
        EXPECT_EQ(PhotoChecks::Blocked({}, Axis::Forward, 50), posts < 16) << posts << " posts before the wall";
    }
}

TEST(PhotoChecks, ALandmarkCountsAtLeastItsLeastSizeAndReach) {
    Scene scene;
    const Camera& camera = Object::Create("Camera").Add<Camera>();
    PhotoTarget& target = Object::Create("Landmark").Add<PhotoTarget>();
    target.id = "water_tower";
    const struct {
        float radius, maxDistance, ahead;
        bool counts;
    } cases[] = {{4, 300, 30, true}, {0, 300, 10, true}, {-5, 300, 10, true}, {10, 0, 18, true}, {10, 0, 22, false}};
    for (const auto& [radius, maxDistance, ahead, counts] : cases) {
        target.radius = radius;
        target.maxDistance = maxDistance;
        target.Owner().SetPosition({0, 0, ahead});
        EXPECT_EQ(PhotoChecks::LandmarkInFrame(camera, "water_tower", 0.08f), counts)
            << radius << " m round, " << maxDistance << " m of reach, " << ahead << " m ahead";
    }
}

TEST(PhotoGrading, AddsToTheGamesLookWithinTheScale) {
    const Grade grade{.brightness = 0.5f, .contrast = 50, .saturation = -20, .exposure = 1};
    // Exposure adds up, 0.25 + 1 = 1.25. Contrast would be 130 and stops at 100, and saturation
    // becomes 10 - 20 = -10. Brightness multiplies red, green and blue by 1.5 and leaves alpha
    // alone.
    EXPECT_EQ(grade.Over({0.25f, 80, 10, {1, 0.5f, 1, 1}}),
              (ColorAdjustments{1.25f, 100, -10, {1.5f, 0.75f, 1.5f, 1}}));
}

TEST(PhotoFrame, CutsTheMiddleOfWideScreensOnly) {
    Scene scene;
    PhotoFrame::Vertical = true;
    Image wide(2400, 1080);
    // The cut is 1080 * 9 / 16 = 607.5 wide, rounded to 608, and starts at (2400 - 608) / 2 = 896.
    // The white pixel there must become the first of the result.
    wide.At(896, 0) = Color::White;
    const Image cut = PhotoFrame::Cut(wide);
    EXPECT_EQ(cut.width, 608);
    EXPECT_EQ(cut.At(0, 0), Color32(Color::White));
    // A height of 240 would allow a width of 135. The image has only 108, so nothing is cut off.
    EXPECT_EQ(PhotoFrame::Cut(Image(108, 240)).width, 108);
}

/// A disk that fills up halfway through every write.
struct FullDisk : FileOperations {
    // Half of the bytes really reach the file before the error is thrown, so the saver has a
    // partial file to clear away.
    void Write(OutputFile& file, std::string_view bytes) override {
        FileOperations::Write(file, bytes.substr(0, bytes.size() / 2));
        throw FileError(file.Path() + ": no space left on device");
    }
};

TEST(PhotoSaver, NeverOverwritesAndReportsFailure) {
    TestGame game;
    // A plain file stands where the folder is needed, so the folder cannot be made, and Save must
    // return false rather than throw.
    Files::Write(Paths::User("Pictures"), "a file in the gallery's place");
    EXPECT_FALSE(PhotoSaver::Save("lost", "shot"));
    Files::Remove(Paths::User("Pictures"));

    Files::SetOperations(std::make_shared<FullDisk>());
    // Without a clean-up each failed attempt would leave half a photo behind, and the folder would
    // not be empty afterwards.
    for (int photo = 0; photo < 3; ++photo) EXPECT_FALSE(PhotoSaver::Save("lost", "shot"));
    // A null pointer brings the ordinary file operations back, which the saves below rely on.
    Files::SetOperations(nullptr);
    EXPECT_THAT(Files::List(Paths::User("Pictures/Dovrana")), testing::IsEmpty()) << "what fills a full disk";

    // The same name is used three times: the first photo gets it plain, the next ones get _2 and
    // _3.
    for (const char* bytes : {"first", "second", "third"}) EXPECT_TRUE(PhotoSaver::Save(bytes, "shot"));
    EXPECT_THAT(Files::List(Paths::User("Pictures/Dovrana")),
                UnorderedElementsAre("shot.jpg", "shot_2.jpg", "shot_3.jpg"));
    // The names alone would not show an overwritten file, so the content of the first photo is
    // read back as well.
    EXPECT_EQ(Files::Read(Paths::User("Pictures/Dovrana/shot.jpg")), "first");
}

}  // namespace
}  // namespace Railway::Game
