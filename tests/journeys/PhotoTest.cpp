/*
 * Checks photo mode from the saved picture to the movement of the camera. The interface tests
 * enter it through the pause menu with EnterPhotoMode, then compare pixels, element rectangles or
 * text. The landmark and ground tests skip the interface: they drive the free camera directly,
 * once the game is ready. Each test or tour starts its own Playtest, so nothing is carried over
 * between them.
 */
#include "engine/base/Format.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/system/Files.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/core/Wallet.h"
#include "game/photo/FreeCamera.h"
#include "game/photo/PhotoTarget.h"
#include "game/photo/PhotoTasks.h"
#include "game/photo/PhotoTasksWindow.h"
#include "game/track/TrackSegment.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/LocomotiveController.h"
#include "game/ui/screens/DailyRewardWindow.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/PauseMenu.h"
#include "game/ui/screens/RailwayUI.h"
#include "playtest/Playtest.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

/// From a new game, whose train stands at East, into photo mode by way of the pause menu.
void EnterPhotoMode(Playtest& play) {
    play.Until([] { return PhotoMode::PlayerLoco() && RailwayUI::IsDrivingScreen(); }, 20);
    GameState& state = RailwayGame::Instance->State();
    // Settles the tutorial, hints, unlock news and daily window before the wait below, so that
    // none of them gets in the way of the pause menu.
    state.tutorial.done = true;
    state.profile.level = 10;
    state.hintsSeen = {"drive", "passengers", "station", "pause_menu", "controls", "photo_tasks"};
    for (const Unlocks::News& news : Unlocks::PendingNews()) Unlocks::MarkSeen(news);
    RailwayUI::Instance->Windows().view.dailyWindow->showOnStart = false;
    play.Wait(2);
    play.Press(Key::Escape);
    play.Wait(0.5);
    // Tapped by its path rather than its label, which works in both languages.
    play.TapObject(RailwayUI::Instance->Pause().view.pausePhotoButton->Owner().Path());
    play.Until([] { return PhotoMode::Active(); }, 1);
}

/// The mean difference of a colour channel, 0 to 255.
float Difference(const Image& a, const Image& b) {
    // Sums all three channels and divides by three at the end: a single pixel that is off by 3, 0
    // and 6 gives 3. The second image must have at least as many pixels as the first, or at()
    // throws.
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 p = a.pixels[i], q = b.pixels.at(i);
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return static_cast<float>(sum / 3 / static_cast<double>(a.pixels.size()));
}

TEST(PhotoJourney, AGradedUprightPhotoIsSavedWithoutTheOverlayAndPaysOnce) {
    Playtest play;
    EnterPhotoMode(play);
    // The upright part of the screen, 405 by 720, which is 9 to 16 and the size expected of the
    // saved photo.
    const auto upright = [&] { return play.Capture().Cropped(437, 0, 405, 720); };
    const auto uprightWithoutOverlay = [&] {
        Canvas& overlay = *Scene::FindObject("Photo mode UI")->Get<Canvas>();
        // Hidden only for the capture; the taps that follow need the overlay back.
        overlay.SetEnabled(false);
        const Image picture = upright();
        overlay.SetEnabled(true);
        return picture;
    };
    play.Hold(Key::E, 1);  // out through the roof of the cab, and back until the train is in view
    play.Hold(Key::S, 2);
    play.Wait(1);
    // Must be taken before the slider moves, as it later shows that the grading reached the file.
    const Image ungraded = uprightWithoutOverlay();

    play.Tap("Frame: full");
    play.Tap("Adjust");
    const Vec2 knob = CanvasQuery::FindTapByName("Saturation/Slider").value();
    // The query measures y from the opposite edge to Drag, hence the flip: 500 becomes 220.
    // Dragging to x = 0 goes past the slider's left end, so it stops at its minimum.
    play.Drag({knob.x, 720 - knob.y}, {0, 720 - knob.y});
    EXPECT_TRUE(play.Shows("Saturation: -100"));
    // Same view and grading, with and without the overlay: one is what the file should look like,
    // the other what it should not.
    const Image expected = uprightWithoutOverlay(), withOverlay = upright();

    const Wallet& wallet = RailwayGame::Instance->Wallet();
    const auto before = wallet.Coins();
    play.Tap("Take photo");
    play.Until("Photo saved", 1);
    EXPECT_TRUE(PhotoTasks::IsDone("st_stop_east"));
    const auto paid = wallet.Coins();
    // A lower bound only, since the same photo may earn other rewards too.
    EXPECT_GE(paid, before + PhotoTasks::Instance->stationReward.coins);
    // A second photo of the same view, this time by key. It adds the second file counted below but
    // no coins.
    play.Press(Key::Space);
    play.Wait(0.5);
    EXPECT_EQ(wallet.Coins(), paid);

    const std::string gallery = Paths::User("Pictures/Dovrana");
    const std::vector<std::string> files = Files::List(gallery);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_THAT(files[0], testing::MatchesRegex("Dovrana_20260615_1000[0-9]{2}\\.jpg"));
    const Image photo = Image::Decode(Files::Read(Paths::Join(gallery, files[0]))).value();
    ASSERT_EQ(Vec2i(photo.width, photo.height), Vec2i(405, 720));
    // JPEG is lossy, so a small difference is allowed. The limits of 2 and 5 leave a gap between a
    // match and a picture with the overlay or without the grading.
    EXPECT_LT(Difference(photo, expected), 2);
    EXPECT_GT(Difference(photo, withOverlay), 5);
    EXPECT_GT(Difference(photo, ungraded), 5);

    play.Tap("Exit");
    play.Until([] { return RailwayUI::IsDrivingScreen() && !PhotoMode::Active(); }, 1);
}

/// The overlay's own places and colours, on a screen of its reference size, whatever the theme of the other screens.
TEST(PhotoJourney, TheOverlayKeepsItsOwnPlacesAndColours) {
    Playtest play({.launch = {.width = 1920, .height = 1080}});
    EnterPhotoMode(play);
    play.TapObject("Grading button");
    play.Wait(0.1);
    struct Element {
        const char* path;
        // A negative number means that this side is not checked, as for the slider's handle, whose
        // x is left open.
        Rect rect;  ///< left, bottom, width and height in pixels
        Color color;
    };
    const Element elements[] = {
        {"SafeArea/Top", {210, 944, 1500, 120}, {0.06f, 0.08f, 0.12f, 0.55f}},
        {"SafeArea/Exit", {510, 30, 240, 100}, {0.45f, 0.18f, 0.16f, 0.92f}},
        {"SafeArea/Shot", {800, 30, 320, 120}, {0.15f, 0.55f, 0.3f, 0.95f}},
        {"SafeArea/Time", {1170, 30, 240, 100}, {0.2f, 0.32f, 0.55f, 0.92f}},
        {"SafeArea/Tasks", {24, 966, 260, 90}, {0.55f, 0.4f, 0.12f, 0.92f}},
        {"SafeArea/Grading button", {24, 864, 260, 90}, {0.2f, 0.32f, 0.55f, 0.92f}},
        {"SafeArea/Frame", {24, 772, 260, 80}, {0.2f, 0.32f, 0.55f, 0.92f}},
        {"SafeArea/Grading panel", {24, 200, 600, 560}, {0.06f, 0.08f, 0.12f, 0.82f}},
        {"SafeArea/Grading panel/Reset", {194, 214, 260, 64}, {0.45f, 0.18f, 0.16f, 0.92f}},
        {"SafeArea/Hold up", {1780, 675, 110, 110}, {0.15f, 0.18f, 0.22f, 0.85f}},
        {"SafeArea/Grading panel/Brightness/Slider/Handle Slide Area/Handle", {-1, 662, 40, 44}, Color::White},
        {"SafeArea/Grading panel/Brightness/Slider/Fill Area/Fill", {-1, 679, -1, 10}, {1, 0.84f, 0.4f, 0.9f}},
    };
    const Object& overlay = *Scene::FindObject("Photo mode UI");
    for (const Element& element : elements) {
        const Object* object = overlay.Find(element.path);
        ASSERT_TRUE(object) << element.path;
        const Rect shown = object->Get<UiRect>()->ScreenRect();
        // The expected value comes second, because only there does a negative number stand for
        // "anything". Half a pixel of rounding is tolerated.
        const auto near = [](float a, float b) { return b < 0 || std::abs(a - b) < 0.5f; };
        EXPECT_TRUE(near(shown.x, element.rect.x) && near(shown.y, element.rect.y) &&
                    near(shown.width, element.rect.width) && near(shown.height, element.rect.height))
            << element.path << " at " << shown.x << ", " << shown.y << ", " << shown.width << " x " << shown.height;
        EXPECT_EQ(object->Get<UiImage>()->GetColor(), element.color) << element.path;
    }
}

/// Flies from just above the train toward the landmark for as long as walls and the leash allow, and shoots on the way.
void PhotographFrom(Vec3 train, const PhotoTarget& target) {
    FreeCamera camera(*Camera::OnScreen());
    Object& eye = camera.Lens().Owner();
    const Vec3 center = target.Owner().Position();
    // Undoes the starting yaw, to turn a direction in the world into one relative to the camera:
    // for a camera facing 90 degrees it turns by -90.
    const Quat fromHeading = Euler(0, -Yaw(eye.Forward()), 0);
    eye.SetPosition(train + Axis::Up * 6.f);
    // At most 30 steps of one second. A landmark already done ends the loop before it starts, so
    // further stops cost nothing.
    for (int second = 0; second < 30 && !PhotoTasks::IsDone("lm_" + target.id); ++second) {
        const Vec3 level = fromHeading * Flat(center - eye.Position());
        // Half as much climb as forward motion, to rise over obstacles on the way.
        camera.Fly({.move = Normalized(level) + Axis::Up * 0.5f}, 1, train);
        eye.LookAt(center);
        // Raises the event directly in place of pressing the shutter, so photo mode need not be
        // open.
        PhotoMode::PhotoTaken.Raise({.camera = camera.Lens()});
    }
}

TEST(PhotoJourney, EveryLandmarkCanBePhotographedFromTheLine) {
    Playtest play;
    play.Until([] { return RailwayGame::IsReady(); }, 20);
    play.Wait(1);
    for (const PhotoTarget* target : PhotoTarget::All()) {
        // The train stops a little way off, so as not to be in the tunnel or under the bridge that is wanted.
        const auto misfit = [&](const TrackSegment* track) {
            // How far the distance is from 120: a segment at 100 scores 20 and beats one at 150,
            // which scores 30.
            return std::abs(Distance(track->GetPosition(0), target->Owner().Position()) - 120);
        };
        const std::vector<TrackSegment*> tracks = Scene::FindAll<TrackSegment>();
        std::vector<TrackSegment*> stops(3);
        // Keeps the three segments with the smallest misfit, best first. The line must have at
        // least three, or empty slots would remain.
        std::ranges::partial_sort_copy(tracks, stops, {}, misfit, misfit);
        for (const TrackSegment* stop : stops) PhotographFrom(stop->GetPosition(0), *target);
    }
    // Goes by the list of ids rather than the targets in the scene, so a landmark without a target
    // fails as well.
    for (const std::string id : PhotoTasks::Landmarks) EXPECT_TRUE(PhotoTasks::IsDone("lm_" + id)) << id;
}

TEST(PhotoJourney, TheCameraSkimsTheGroundWithoutSinkingIntoIt) {
    Playtest play;
    play.Until([] { return RailwayGame::IsReady(); }, 20);
    const Vec3 start = PhotoTarget::All().front()->Owner().Position() + Vec3(60, 20, 0);
    const CastFilter ground{.ignore = [](const Collider& collider) { return !collider.IsTerrain(); }};
    float travelled = 0;
    for (float yaw = 0; yaw < 360; yaw += 30) {
        Vec3 at = start;
        // Asks for 600 steps of 0.5, or 300 in all, sloping 20 degrees down. That is a drop of
        // about 103 from a start only 20 above the landmark, so the sweep has to hold the camera
        // above ground.
        for (int frame = 0; frame < 600; ++frame) at = FreeCamera::Sweep(at, at + Euler(20, yaw, 0) * Vec3(0, 0, 0.5f));
        EXPECT_TRUE(Physics::Raycast({at, Axis::Down}, 100, ground)) << yaw;
        // There are twelve headings, 0 to 330 in steps of 30, so this adds up to the mean straight
        // distance. It fails a camera that stays above ground merely by getting stuck.
        travelled += Distance(at, start) / 12;
    }
    EXPECT_GT(travelled, 200);
}

/// Set DOVRANA_PICTURES to a folder to look at the screens.
void Inspect(Playtest& play, const std::string& name) {
    play.Wait(0.5);
    // Faults do not end the test, so one tour reports those of every screen it reaches.
    for (const CanvasQuery::TextFault& fault : CanvasQuery::Faults()) ADD_FAILURE() << name << ": " << fault.Describe();
    if (const char* folder = std::getenv("DOVRANA_PICTURES")) play.Shot(Format("{0}/photo_{1}.png", folder, name));
}

void Tour(const PlaytestOptions& options) {
    Playtest play(options);
    // Keeps the pictures of different tours apart, as in photo_ru_1024_overlay.png.
    const std::string display = Format("{0}_{1}_", options.language, options.launch.width);
    EnterPhotoMode(play);
    play.Hold(Key::E, 0.7);
    play.Hold(Key::S, 1.5);
    // Object names are the same in every language, unlike the labels, so one tour serves them all.
    play.TapObject("Frame");
    play.TapObject("Grading button");
    play.TapObject("Shot");
    Inspect(play, display + "overlay");

    play.TapObject("SafeArea/Tasks");
    Inspect(play, display + "tasks");
    UiScrollView& list = *Scene::FindObject("Photo tasks window")->GetInChildren<UiScrollView>();
    for (const int percent : {66, 33, 0}) {
        list.SetVerticalPosition(static_cast<float>(percent) / 100);
        Inspect(play, display + "tasks" + std::to_string(percent));
    }
    // Back from the far end of the list before a row is tapped.
    list.SetVerticalPosition(1);
    play.Wait(0.1);
    play.TapObject("Row/Route");
    // Choosing a route closes the task window but must leave photo mode on.
    EXPECT_FALSE(PhotoTasksWindow::IsOpen());
    EXPECT_NE(RouteGuide::Selected(), "");
    EXPECT_TRUE(PhotoMode::Active());
    Inspect(play, display + "route");

    play.TapObject("SafeArea/Tasks");
    play.TapObject("Panel/SectionHelp");
    Inspect(play, display + "help");
    EXPECT_FALSE(CanvasQuery::FindTapByName("Row/Route")) << "the help page lies over the window";
}

TEST(PhotoJourney, TheOverlayAndTheTasksReadWellInBothLanguages) {
    Tour({.language = "en"});
    Tour({.launch = {.width = 1024, .height = 768}, .language = "ru"});
    Tour({.launch = {.width = 1600, .height = 720, .device = App::DeviceKind::Phone}, .language = "ru"});
}

}  // namespace
}  // namespace Railway::Game
