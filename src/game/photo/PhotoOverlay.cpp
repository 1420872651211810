/*
 * Builds the photo canvas once and afterwards only updates it: Create makes the widgets and keeps
 * references to those that change, Show prepares them for a visit, and Advance runs in each frame
 * of the visit. The ordinary buttons act through callbacks, while the hold buttons are polled by
 * AddHeldButtons. The flash and the message work alike: a call sets a number, and Advance counts
 * it down and hides the widget once it has run out.
 */
#include "game/photo/PhotoOverlay.h"

#include "game/core/Analytics.h"
#include "game/localisation/Loc.h"
#include "game/localisation/LocalizedText.h"
#include "game/photo/FlightControls.h"
#include "game/photo/GradingPanel.h"
#include "game/photo/PhotoButton.h"
#include "game/photo/PhotoFrame.h"
#include "game/photo/PhotoMode.h"
#include "game/photo/PhotoTasksWindow.h"
#include "game/ui/kit/HoldButton.h"
#include "game/ui/kit/SafeAreaFitter.h"
#include "game/ui/kit/Widgets.h"
#include "game/world/TimeOfDay.h"

namespace Railway::Game {
namespace {

constexpr float FlashOpacity = 0.85f;
// Starting from 0.85, the flash is gone after about a third of a second.
constexpr float FlashFade = 2.5f;    ///< opacity a second
constexpr float FlashGone = 0.001f;  ///< the opacity at or below which the flash is not drawn at all
constexpr float AnnouncementSeconds = 5;
constexpr float ButtonZoom = 40;  ///< degrees a second
constexpr float SideWidth = 260;  ///< of the buttons down the left

constexpr Color TopColor{0.06f, 0.08f, 0.12f, 0.55f}, TitleColor{1, 0.84f, 0.4f};
constexpr Color ExitColor{0.45f, 0.18f, 0.16f, 0.92f}, ShotColor{0.15f, 0.55f, 0.3f, 0.95f};
constexpr Color BlueColor{0.2f, 0.32f, 0.55f, 0.92f}, TasksColor{0.55f, 0.4f, 0.12f, 0.92f};

/// A label of the overlay: white unless told, wrapped within its rect, with the overlay's shadow.
UiText& OverlayLabel(UiParent parent, const std::string& name, const Placement& at, TextStyle style) {
    UiText& label = Ui::Label(parent, name, at, "", style);
    label.SetShadow(PhotoButtonLook::ShadowOffset);
    return label;
}

// Puts the face, its sign and the HoldButton together. The box is made without a style, so the
// face takes its first colour from the button's own normal colour.
HoldButton& AddHoldButton(UiParent parent, const std::string& name, const char* sign, Vec2 place) {
    UiImage& face = Ui::Box(parent, "Hold " + name, At::Right(place, Vec2(110)), {});
    OverlayLabel(face, "Text", At::Fill(), {.size = 40, .bold = true}).SetText(sign);
    auto& button = face.Owner().Add<HoldButton>();
    face.SetColor(button.normalColor);
    button.targetGraphic = face;
    return button;
}

}  // namespace

PhotoOverlay& PhotoOverlay::Create(PhotoMode& mode, PhotoGrading& grading) {
    Canvas& canvas = Canvas::Create("Photo mode UI", SortingOrder, {.mode = CanvasScaling::Expand});
    canvas.Owner().SetParent(&mode.Owner(), Keep::LocalPose);
    auto& overlay = canvas.Owner().Add<PhotoOverlay>();
    overlay.canvas = canvas;
    overlay.BuildTitle();
    // The callbacks of these buttons hold `mode` by reference, so the overlay must not outlive it.
    overlay.BuildMainButtons(mode);
    overlay.BuildSideButtons(grading);
    overlay.BuildHoldButtons();
    overlay.BuildToast();
    // The order matters: the backdrop is built after the fitter is attached, which is how it stays
    // outside the safe area that holds the buttons.
    SafeAreaFitter::Attach(canvas.Frame());
    overlay.BuildBackdrop();
    return overlay;
}

void PhotoOverlay::BuildTitle() {
    UiImage& top = Ui::Box(*this, "Top", At::Top({0, -16}, {1500, 120}), {.color = TopColor, .hitTarget = false});
    OverlayLabel(top, "Title", At::Fill({0, 0, 0, 8}),
                 {.size = 34, .color = TitleColor, .align = Anchor::UpperCenter, .bold = true})
        .Owner()
        .Add<LocalizedText>("photo.title");
    hintText = OverlayLabel(top, "Hint", At::Fill({20, 10, 20, 0}), {.size = 22, .align = Anchor::LowerCenter});
}

void PhotoOverlay::BuildMainButtons(PhotoMode& mode) {
    constexpr Vec2 Size{240, 100};
    PhotoButton(*this, "Exit", At::Bottom({-330, 30}, Size), {ExitColor, "photo.exit"}, [&mode] { mode.Exit(); });
    // No key is given, because Show writes this caption itself with a sign in front of the
    // translated word.
    shotLabel = Widgets::LabelOf(
        PhotoButton(*this, "Shot", At::Bottom({0, 30}, {320, 120}), {ShotColor}, [&mode] { mode.Capture(); }));
    // The remainder wraps the last time of day round to 0. The change lasts only for the visit,
    // since leaving restores the time noted on entry.
    PhotoButton(*this, "Time", At::Bottom({330, 30}, Size), {BlueColor, "photo.time"},
                [] { TimeOfDay::Set((TimeOfDay::Current() + 1) % TimeOfDay::Count); });
}

void PhotoOverlay::BuildSideButtons(PhotoGrading& grading) {
    PhotoButton(*this, "Tasks", At::TopLeft({24, -24}, {SideWidth, 90}), {TasksColor, "photo.tasks"},
                PhotoTasksWindow::Open);
    // The key is empty here too: the caption names the current frame, and UpdateFrame rewrites it.
    frameLabel = Widgets::LabelOf(PhotoButton(*this, "Frame", At::TopLeft({24, -228}, {SideWidth, 80}),
                                              {BlueColor, "", 26}, [this] { ToggleFrame(); }));
    // The callback reads gradePanel when it is pressed, not now, so it may be set up before the
    // panel exists.
    PhotoButton(*this, "Grading button", At::TopLeft({24, -126}, {SideWidth, 90}), {BlueColor, "photo.settings"},
                [this] { Widgets::SetActive(gradePanel, !Widgets::IsShown(gradePanel)); });
    gradePanel = GradingPanel::Create(*this, {24, -320}, grading);
}

void PhotoOverlay::BuildHoldButtons() {
    upButton = AddHoldButton(*this, "up", "▲", {-30, 190});
    downButton = AddHoldButton(*this, "down", "▼", {-30, 60});
    zoomInButton = AddHoldButton(*this, "zoom in", "+", {-30, -70});
    zoomOutButton = AddHoldButton(*this, "zoom out", "−", {-30, -200});
}

void PhotoOverlay::BuildToast() {
    toastText = OverlayLabel(*this, "Toast", At::Bottom({0, 180}, {1200, 60}), {.size = 28});
    // AddToast can stack several lines, which need more height than the 60 of this rect, so the
    // text has to be free to run over it.
    toastText->SetTruncate(false);
}

/// These lie outside the safe area: the photo is cut from the whole screen, so bars within the safe area would frame
/// another part of it than the one that is kept.
void PhotoOverlay::BuildBackdrop() {
    constexpr BoxStyle Bar{.color = {0, 0, 0, 0.6f}, .hitTarget = false};
    UiRect& backdrop = Ui::Node(*this, "Backdrop");
    // Siblings are drawn in order, so the first place puts the flash and the bars behind the
    // buttons, although they are built last.
    backdrop.Owner().SetAsFirstSibling();
    flash = Ui::Box(backdrop, "Flash", At::Fill(), {.hitTarget = false});
    barLeft = Ui::Box(backdrop, "FrameLeft", At::Fill(), Bar);
    barRight = Ui::Box(backdrop, "FrameRight", At::Fill(), Bar);
}

void PhotoOverlay::Show() {
    Owner().SetActive(true);
    SetDrawn(true);
    Widgets::SetActive(gradePanel, false);
    // The texts are looked up at every visit, so a language changed since the last one is
    // followed.
    hintText->SetText(Loc::T(PhotoMode::Touch() ? "photo.hint_touch" : "photo.hint_pc"));
    shotLabel->SetText("◉ " + Loc::T("photo.shot"));
    // A step of no time fades nothing but brings the bars, the frame caption and the message's
    // visibility up to date before the overlay is first seen.
    Advance(0);
}

void PhotoOverlay::Advance(float dt) {
    flashAlpha = MoveTowards(flashAlpha, 0, FlashFade * dt);
    flash->SetAlpha(flashAlpha).SetEnabled(flashAlpha > FlashGone);
    // The timer runs on below zero, which does no harm, as only its sign is used.
    toastTimer -= dt;
    Widgets::SetActive(toastText, toastTimer > 0);
    UpdateFrame();  // the window may be resized at any time
}

void PhotoOverlay::AddHeldButtons(Flight& flight, float dt) const {
    // Held counts as 1 and released as 0, so opposite buttons held together cancel out. This is a
    // direction, to which Fly applies the time step.
    flight.move.y += static_cast<float>(upButton->IsHeld() - downButton->IsHeld());
    // Unlike the move, the zoom is already an amount for this frame: 40 degrees a second over 0.02
    // s makes 0.8 degrees. Zooming out is the positive way, as it widens the view.
    flight.zoom += static_cast<float>(zoomOutButton->IsHeld() - zoomInButton->IsHeld()) * ButtonZoom * dt;
}

void PhotoOverlay::ToggleFrame() {
    PhotoFrame::Vertical = !PhotoFrame::Vertical;
    UpdateFrame();
    // The flag has been flipped by now, so the event names the frame just chosen.
    Analytics::Event("photo_mode", {{"action", PhotoFrame::Vertical ? "frame_9_16" : "frame_full"}});
}

void PhotoOverlay::UpdateFrame() {
    const float share = PhotoFrame::VerticalShare();
    // On a screen no wider than 9:16 the share is 1 and there is nothing to cover; PhotoFrame::Cut
    // keeps the whole picture there too.
    const bool barred = PhotoFrame::Vertical && share < 0.999f;
    Widgets::SetActive(barLeft, barred);
    Widgets::SetActive(barRight, barred);
    // Each bar takes half of what the strip leaves over. At 1920 by 1080 the share is about 0.316,
    // so the left bar spans 0 to 0.342 of the width and the right one 0.658 to 1.
    barLeft->Frame().Place(At::Fractions({0, 0}, {(1 - share) / 2, 1}));
    barRight->Frame().Place(At::Fractions({(1 + share) / 2, 0}, {1, 1}));
    frameLabel->SetText(Loc::T("photo.frame", PhotoFrame::Vertical ? "9:16" : Loc::T("photo.frame_full")));
}

void PhotoOverlay::Flash() {
    flashAlpha = FlashOpacity;
}

void PhotoOverlay::Toast(const std::string& text, float seconds) {
    toastText->SetText(text);
    toastTimer = seconds;
}

// While a message is showing, the line goes beneath it and the whole stays for a fresh 5 seconds,
// whatever time was left. Once the timer has run out the old text is still stored, so the timer
// has to be tested too, or a stale message would come back.
void PhotoOverlay::AddToast(const std::string& line) {
    const bool showing = toastTimer > 0 && !toastText->Text().empty();
    Toast(showing ? toastText->Text() + "\n" + line : line, AnnouncementSeconds);
}

}  // namespace Railway::Game
