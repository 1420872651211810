/*
 * Switches off the canvases that draw by themselves and puts up a small overlay with a hint and an
 * eye button, which fades out after a few seconds. `Enter` records each canvas that it switches
 * off, and `Exit` switches on exactly those. While active, each update first checks whether the
 * view may go on, then hides canvases that have newly appeared, reads taps and sets the overlay's
 * opacity. `Exit` is reached from the eye button, a double tap, the H key, a failed check or the
 * component being disabled, and does nothing when the view is not active.
 */
#include "game/ui/hud/CleanView.h"

#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"
#include "game/core/Analytics.h"
#include "game/core/GamePause.h"
#include "game/core/RailwayGame.h"
#include "game/core/TextEntry.h"
#include "game/economy/Tutorial.h"
#include "game/localisation/Loc.h"
#include "game/photo/PhotoMode.h"
#include "game/trains/DerailService.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/hud/MiniMap.h"
#include "game/ui/kit/SafeAreaFitter.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/screens/OfferPopup.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {
namespace {

constexpr Color Navy{0.12f, 0.16f, 0.24f, 1};
// Seconds between two searches for new canvases, which go through the whole scene.
constexpr float RescanInterval = 0.5f;
constexpr float FadeSeconds = 0.5f;
// Opacity at or below which the fading overlay lets touches through.
constexpr float FaintestTouchable = 0.05f;
constexpr float LongestTap = 0.35f;  ///< seconds
constexpr float TapSlackPixels = 18, TapSlackInches = 0.12f;

// Needed both to enter and to stay. A derailment is left out here, because it prevents entering
// but does not end the view at once.
bool SimplyDriving() {
    return RailwayGame::IsReady() && RailwayUI::IsDrivingScreen() && !PhotoMode::Active() && !GamePause::IsPaused() &&
           !MiniMap::IsFullOpen() && !Tutorial::Active() && TrainSpawner::DeployedLocomotive();
}

/// A crash may be watched until its question is due.
bool NeedsAttention() {
    return RailwayUI::AnyPopupOpen() || OfferPopup::IsOpen() || GameHints::IsOpen() ||
           (DerailService::PlayerDerailed() && !DerailService::WindowPending());
}

bool UsesTouch() {
    const TrainInputHub* hub = Scene::Find<TrainInputHub>();
    // Without a hub the kind of device decides.
    return hub ? hub->TouchControlsActive() : Device::IsMobile();
}

}  // namespace

bool CleanView::CanEnter() {
    return SimplyDriving() && !DerailService::PlayerDerailed();
}

void CleanView::Toggle() {
    if (Active())
        Instance->Exit();
    else if (Instance)
        Instance->Enter();
}

void CleanView::Enter() {
    if (active || !CanEnter()) return;
    active = true;
    // Must come before `HideCanvases`, which uses the overlay to tell which canvases to spare.
    if (!overlayCanvas) BuildOverlay();
    HideCanvases();
    overlayCanvas->Owner().SetActive(true);
    hintText->SetText(Loc::T(UsesTouch() ? "cleanview.hint_touch" : "cleanview.hint_pc"));
    // Forgets a touch from before, so that lifting the finger that opened the view does not count
    // as a tap.
    press.reset();
    ShowHint();
    Analytics::Event("clean_view", {{"action", "enter"}});
}

void CleanView::Exit() {
    if (!active) return;
    active = false;
    // Some canvases may have been destroyed in the meantime, so each reference is tested.
    for (const Ref<Canvas>& canvas : std::exchange(hidden, {}))
        if (canvas) canvas->SetEnabled(true);
    if (overlayCanvas) overlayCanvas->Owner().SetActive(false);
}

void CleanView::ShowHint() {
    shownUntil = Time::PreciseRealNow() + hintSeconds;
}

Color CleanView::DiscPixel(int column, int row) {
    // The half moves from a pixel's corner to its centre. Row 32, column 62 lies about 30.5 from
    // the middle and gets an opacity of about 0.5; beyond 31 it is zero.
    const float distance = Length(Vec2(row + 0.5f - 32, column + 0.5f - 32));
    return Color::White.WithAlpha(Clamp(31 - distance, 0, 1));
}

const SpritePtr& CleanView::Circle() {
    static const SpritePtr circle = Sprite::Generate(64, 64, &CleanView::DiscPixel);
    return circle;
}

void CleanView::OnWake() {
    // The first instance stays and any later one removes itself.
    if (Instance) return DestroyNow();
    Instance = this;
}

void CleanView::OnUpdate() {
    // Works in both directions, so this has to stand before the test for `active`.
    if (Input::Pressed(Key::H) && !TextEntry::Active()) return Toggle();
    if (!active) return;
    if (!SimplyDriving() || NeedsAttention()) return Exit();

    rescan -= Time::RealDelta();
    if (rescan <= 0) {
        rescan = RescanInterval;
        HideCanvases();
    }
    HandleTaps();
    // With a hint of 3 seconds the overlay is fully opaque for the first 2.5 and then fades; with
    // a quarter of a second left its opacity is 0.5.
    const float alpha = Clamp01(static_cast<float>(shownUntil - Time::PreciseRealNow()) / FadeSeconds);
    overlayGroup->SetAlpha(alpha).SetBlocksPointer(alpha > FaintestTouchable);
}

void CleanView::HideCanvases() {
    for (Canvas* canvas : Scene::FindAll<Canvas>(Include::Inactive)) {
        // Nested canvases without an order of their own are left alone, as they go with their
        // root. Inactive objects are searched too, so that a panel does not show when its object
        // is activated later.
        const bool drawsByItself = canvas->IsRoot() || canvas->HasOwnOrder();
        if (!drawsByItself || !canvas->IsEnabled() || canvas->Owner().IsWithin(overlayCanvas->Owner())) continue;
        canvas->SetEnabled(false);
        hidden.emplace_back(canvas);
    }
}

/// The mouse is among the touches.
void CleanView::HandleTaps() {
    if (Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) press = {Time::PreciseRealNow(), touch.position};
    // A tap is judged on release, and only if its beginning was seen.
    if (touch.IsPressed() || !press) return;

    const bool quick = Time::PreciseRealNow() - press->at <= LongestTap;
    const bool still =
        Distance(touch.position, press->position) <= std::max(TapSlackPixels, Screen::Dpi() * TapSlackInches);
    press.reset();
    if (quick && still) OnTap();
}

void CleanView::OnTap() {
    const double now = Time::PreciseRealNow();
    // Time runs from one release to the next. The first tap is forgotten once used, so a third
    // cannot pair with the second.
    if (lastTapAt && now - *lastTapAt < doubleTapTime) {
        lastTapAt.reset();
        return Exit();
    }
    lastTapAt = now;
    ShowHint();
}

void CleanView::BuildOverlay() {
    overlayCanvas = UiKit::CreateCanvas("Clean view UI", SortingOrder);
    overlayCanvas->Owner().SetParent(&Owner(), Keep::LocalPose);
    overlayGroup = overlayCanvas->Owner().Add<CanvasGroup>();

    UiImage& hint =
        Ui::Box(overlayCanvas, "Hint", At::Top({0, -40}, {1100, 70}), {.color = {0, 0, 0, 0.45f}, .hitTarget = false});
    hintText = UiKit::MakeText(hint, "Text", UiKit::DefaultFont(), 30, Anchor::MiddleCenter);
    hintText->SetColor(Color::White).SetHitTarget(false);
    UiKit::Stretch(hintText, 16, 4);

    UiButton& eye = Ui::Button(overlayCanvas, "Show UI", At::TopRight({-36, -36}, {110, 110}),
                               {.color = {0.12f, 0.16f, 0.24f, 0.85f}});
    eye.Owner().Get<UiImage>()->SetSprite(Circle());
    eye.Clicked.Add(this, &CleanView::Exit);
    // Without its aspect kept, the disc is squashed into the oval white of the eye.
    Ui::Picture(eye, "White", At::Center({}, {64, 38}), Circle()).SetKeepAspect(false);
    Ui::Picture(eye, "Iris", At::Center({}, {28, 28}), Circle(), Navy);
    Ui::Picture(eye, "Glint", At::Center({5, 5}, {9, 9}), Circle());

    SafeAreaFitter::Attach(overlayCanvas->Frame());
}

}  // namespace Railway::Game
