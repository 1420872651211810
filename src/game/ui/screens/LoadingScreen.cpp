/*
 * Builds the loading canvas in code and drives it each frame until the game is ready or its
 * instance is gone. OnUpdate turns the tips, moves the bar and circles the depot with a camera of
 * its own, then fades the canvas and destroys both. The plain backdrop stays unless CollectShots
 * finds a depot to look at. `root` marks the screen as alive: Build sets it, FadeOut clears it,
 * and without it OnUpdate switches the component off.
 */
#include "game/ui/screens/LoadingScreen.h"

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/RailwayGame.h"
#include "game/localisation/Loc.h"
#include "game/track/TrackNode.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/Widgets.h"

namespace Railway::Game {
namespace {

constexpr int SortingOrder = 2000;
constexpr int TipCount = 5;
constexpr float ShortestTip = 1;  ///< seconds
constexpr float BarWidth = 620;
constexpr float BandHeight = 420;
constexpr float FadePerSecond = 3;
constexpr float SpawnerPatience = 2;  ///< seconds to wait for a scene to produce its depot

constexpr float OrbitSpeed = 5;  ///< degrees a second
constexpr float GroundClearance = 8;
constexpr float CutSeconds = 0.35f;

struct Stage {
    const char* key;
    float fraction;  ///< of the bar; it only rises from one stage to the next
};

// Each stage ends below the start of the next, so the bar doesn't run back. Saving has no measured
// progress and creeps by time: 0.24 after two seconds, and held at 0.38 from a little over three.
// Waiting for the time then covers 0.4 to 0.9 as its progress goes from 0 to 1.
Stage CurrentStage(float seconds) {
    switch (RailwayGame::LoadStage()) {
    case RailwayGame::LoadingStage::Save: return {"loading.save", std::min(0.12f * seconds, 0.38f)};
    case RailwayGame::LoadingStage::Time: return {"loading.time", 0.4f + 0.5f * RailwayGame::TimeWaitProgress()};
    default: return {"loading.starting", 0.95f};
    }
}

const TrainSpawner* FindSpawner() {
    // The whole scene is searched only while no instance has been set.
    return TrainSpawner::Instance ? TrainSpawner::Instance.Get() : Scene::Find<TrainSpawner>();
}

std::optional<Vec3> DepotCentre() {
    const TrainSpawner* spawner = FindSpawner();
    if (!spawner) return {};
    Vec3 sum(0);
    float count = 0;
    for (const TrackNode* node : spawner->depotDeadEnds) {
        if (!node) continue;
        sum += node->Owner().Position();
        ++count;
    }
    // The mean of the dead ends, so two at x = 10 and x = 30 give 20. Null nodes are neither added
    // nor counted. With none left, a point 50 ahead of the view point serves, and without that
    // there is no centre.
    if (count > 0) return sum / count;
    if (const Object* viewPoint = spawner->depotViewPoint) return viewPoint->Position() + viewPoint->Forward() * 50.f;
    return {};
}

UiText& AddLine(UiParent parent, std::string name, Vec2 position, Vec2 size, const TextStyle& style) {
    UiText& line = Ui::Label(parent, std::move(name), At::Center(position, size), "", style);
    line.SetFont(UiKit::DefaultFont()).SetTruncate(false);
    return line;
}

}  // namespace

void LoadingScreen::OnStart() {
    // Nothing is built when the game is ready already, so there is nothing to fade either.
    if (RailwayGame::IsReady()) return SetEnabled(false);
    Build();
    StartRoutine(WatchFirstFrame());
}

void LoadingScreen::Build() {
    root = Canvas::Create("Loading screen", SortingOrder, {.mode = CanvasScaling::Expand}).Owner();
    root->SetParent(&Owner(), Keep::LocalPose);
    group = root->Add<CanvasGroup>();

    // The backdrop gives way to the view of the depot; taps must stop all the same.
    Ui::Box(root, "Blocker", At::Fill(), {.color = Color::Clear});
    backdrop =
        Ui::Box(root, "Background", At::Fill(), {.color = background ? Color::White : Color{0.04f, 0.05f, 0.07f}});
    backdrop->SetSprite(background);
    cutImg = Ui::Box(root, "Cut", At::Fill(), {.color = Color::Clear, .hitTarget = false});
    Ui::Box(root, "Shade", At::BottomBand(BandHeight), {.color = {0, 0, 0, 0.78f}, .hitTarget = false})
        .SetGradient({.from = Color::White.WithAlpha(0)});

    UiRect& bottom = Ui::Node(root, "Bottom", At::Bottom({}, {1600, BandHeight}));
    place = AddLine(bottom, "Place", {0, 0}, {1600, 70}, {.size = 46, .color = {1, 0.86f, 0.45f}, .bold = true});
    stage = AddLine(bottom, "Stage", {0, -65}, {1400, 44}, {.size = 30});
    UiImage& track = Ui::Box(bottom, "Bar", At::Center({0, -110}, {BarWidth, 16}), {.color = {1, 1, 1, 0.15f}});
    bar = Ui::Box(track, "Fill", At::LeftBand(0), {.color = {0.3f, 0.85f, 0.35f}});
    tip = AddLine(bottom, "Tip", {0, -160}, {1500, 60}, {.size = 24, .color = {0.85f, 0.9f, 0.96f}});
    tipIndex = Random::Range(0, TipCount);
    ShowTip();
}

Routine LoadingScreen::WatchFirstFrame() {
    // Waits for the end of a frame with focus, but gives up once the game is ready, and then
    // hasRenderedFrame stays false if the focus never came.
    do co_await EndOfFrame();
    while (!focused && !RailwayGame::IsReady());
    hasRenderedFrame = focused && root && root->IsActive();
}

void LoadingScreen::ShowTip() {
    // tipIndex grows without being reset and is wrapped here: 7 gives loading.tip3.
    tip->SetText(Loc::T("loading.tip" + std::to_string(tipIndex % TipCount + 1)));
}

void LoadingScreen::OnUpdate() {
    if (!root) return SetEnabled(false);
    const float dt = Time::RealDelta();
    shown += dt;
    UpdateDepotView(dt);

    tipTimer += dt;
    if (tipTimer >= std::max(tipInterval, ShortestTip)) {
        tipTimer = 0;
        ++tipIndex;
        ShowTip();
    }

    // A missing instance counts as done, which also keeps UpdateProgress from reading the load
    // error through it.
    const bool done = RailwayGame::IsReady() || !RailwayGame::Instance;
    UpdateProgress(done, dt);
    if (done) FadeOut(dt);
}

void LoadingScreen::UpdateProgress(bool done, float dt) {
    const Stage now = CurrentStage(shown);
    UiRect& fill = bar->Frame();
    // Closes a share of the remaining gap that depends on the time passed, so the pace is the same
    // at any frame rate: about 12% in a sixtieth of a second, and about 23% in a thirtieth, just
    // as two shorter frames would.
    fill.SetWidth(Lerp(fill.Width(), BarWidth * (done ? 1 : now.fraction), 1 - std::exp(-8 * dt)));
    if (done) return;
    const std::string& error = RailwayGame::Instance->LoadError();
    stage->SetText(error.empty() ? Loc::T(now.key) : Widgets::Tinted("ff7070", error));
}

void LoadingScreen::FadeOut(float dt) {
    fade = MoveTowards(fade, 0, FadePerSecond * dt);
    // The fade takes a third of a second, and presses get through again from its halfway point.
    group->SetAlpha(fade).SetBlocksPointer(fade > 0.5f);
    if (fade > 0) return;
    // The camera hangs under the owner and not under the canvas, so destroying `root` would leave
    // it behind.
    if (shotCam) shotCam->Owner().Destroy();
    std::exchange(root, nullptr)->Destroy();
    SetEnabled(false);
}

void LoadingScreen::CollectShots() {
    // Set before the search, so that a scene without a depot is tried once and not every frame.
    shotsTried = true;
    const std::optional<Vec3> depot = DepotCentre();
    if (depot) shots.push_back({.target = *depot, .distance = 140, .height = 55, .name = Loc::T("ui.page.depot")});
    if (shots.empty()) return;
    shotCam = Owner().AddChild("Loading camera").AddWith<Camera>([](Camera& camera) {
        camera.depth = 90;
        camera.nearClip = 0.5f;
        camera.farClip = 2500;
        camera.fieldOfView = 50;
    });
    // The backdrop goes only now that there is a camera to show something in its place.
    backdrop->SetEnabled(false);
}

void LoadingScreen::UpdateDepotView(float dt) {
    // Looks as soon as there is a spawner, or after two seconds without one, which leaves the
    // backdrop up for good.
    if (!shotsTried && (shown > SpawnerPatience || FindSpawner())) CollectShots();
    if (!shotCam || shots.empty()) return;

    shotTime += dt;
    if (shotIndex < 0) {
        shotIndex = 0;
        // Back to zero, so that the view opens from full black and the orbit starts at its random
        // angle.
        shotTime = 0;
        yaw0 = Random::Range(0.f, 360.f);
        place->SetText(shots[0].name);
    }
    const Shot& shot = shots[shotIndex];
    // At five degrees a second, a full circle takes 72 seconds.
    const float angle = (yaw0 + OrbitSpeed * shotTime) * DegToRad;
    Vec3 eye = shot.target + Vec3(std::sin(angle), 0, std::cos(angle)) * shot.distance + Vec3(0, shot.height, 0);
    // The ray starts 400 above the eye and reaches 400 below it, so it finds a hill that the eye
    // is inside. Ground at 60 lifts an eye at 55 to 68; where nothing is hit the height stays.
    if (const auto ground = Physics::Raycast({eye + Axis::Up * 400.f, Axis::Down}, 800))
        eye.y = std::max(eye.y, ground->point.y + GroundClearance);
    shotCam->Owner().SetPose(eye, LookRotation(shot.target - eye));
    // Black thins out evenly over the first 0.35 seconds, with 0.8 left at 0.07, and stays clear
    // after that.
    cutImg->SetColor(Color::Black.WithAlpha(Clamp01(1 - shotTime / CutSeconds)));
}

}  // namespace Railway::Game
