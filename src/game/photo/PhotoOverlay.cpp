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
#include "game/ui/kit/Theme.h"
#include "game/ui/kit/Widgets.h"
#include "game/world/TimeOfDay.h"

namespace Railway::Game {
namespace {

using namespace Theme;

constexpr float FlashOpacity = 0.85f;
constexpr float FlashFade = 2.5f;  ///< opacity a second
constexpr float AnnouncementSeconds = 5;
constexpr float ButtonZoom = 40;  ///< degrees a second
constexpr float SideWidth = 260;  ///< of the buttons down the left
constexpr float ToastWidth = 1200;
constexpr Insets ToastPadding{28, 14};

/// A panel that only carries text, so that a finger can steer through it.
constexpr BoxStyle Plate(float opacity) {
    BoxStyle style = Glass;
    style.color = Navy.WithAlpha(opacity);
    style.hitTarget = false;
    return style;
}

HoldButton& AddHoldButton(UiParent parent, const std::string& name, const char* sign, float y) {
    UiImage& face = Ui::Box(parent, "Hold " + name, At::Right({-30, y}, Vec2(110)), Glass);
    Ui::Label(face, "Text", At::Fill(), sign, Heading(40));
    auto& button = face.Owner().Add<HoldButton>();
    button.targetGraphic = face;
    button.normalColor = Glass.color;
    button.pressedColor = Blue;
    return button;
}

}  // namespace

PhotoOverlay& PhotoOverlay::Create(PhotoMode& mode, PhotoGrading& grading) {
    Canvas& canvas = Canvas::Create("Photo mode UI", SortingOrder, {.mode = CanvasScaling::Expand});
    canvas.Owner().SetParent(&mode.Owner(), Keep::LocalPose);
    auto& overlay = canvas.Owner().Add<PhotoOverlay>();
    overlay.canvas = canvas;
    overlay.BuildTitle();
    overlay.BuildMainButtons(mode);
    overlay.BuildSideButtons(grading);
    overlay.BuildHoldButtons();
    overlay.BuildToast();
    SafeAreaFitter::Attach(canvas.Frame());
    overlay.BuildBackdrop();
    return overlay;
}

void PhotoOverlay::BuildTitle() {
    UiImage& top = Ui::Box(*this, "Top", At::TopBand(104, {SideWidth + 2 * Margin, Margin}), Plate(0.72f));
    Ui::Label(top, "Title", At::TopBand(46, {20, 8}), "", Heading(34, Anchor::MiddleCenter, Gold))
        .Owner()
        .Add<LocalizedText>("photo.title");
    hintText = Ui::Label(top, "Hint", At::BottomBand(38, {20, 10}), "", Body(22, Anchor::MiddleCenter, Color::White));
}

void PhotoOverlay::BuildMainButtons(PhotoMode& mode) {
    constexpr Vec2 Size{240, 100};
    PhotoButton(*this, "Exit", At::Bottom({-330, 30}, Size), {Red, "photo.exit"}, [&mode] { mode.Exit(); });
    shotLabel = Widgets::LabelOf(
        PhotoButton(*this, "Shot", At::Bottom({0, 30}, {320, 120}), {Green, "", 34}, [&mode] { mode.Capture(); }));
    PhotoButton(*this, "Time", At::Bottom({330, 30}, Size), {Blue, "photo.time"},
                [] { TimeOfDay::Set((TimeOfDay::Current() + 1) % TimeOfDay::Count); });
}

void PhotoOverlay::BuildSideButtons(PhotoGrading& grading) {
    PhotoButton(*this, "Tasks", At::TopLeft({Margin, -24}, {SideWidth, 90}), {Amber, "photo.tasks"},
                PhotoTasksWindow::Open);
    PhotoButton(*this, "Grading button", At::TopLeft({Margin, -126}, {SideWidth, 90}), {Blue, "photo.settings"},
                [this] { Widgets::SetActive(gradePanel, !Widgets::IsShown(gradePanel)); });
    frameLabel = Widgets::LabelOf(PhotoButton(*this, "Frame", At::TopLeft({Margin, -228}, {SideWidth, 80}),
                                              {Blue, "", 26}, [this] { ToggleFrame(); }));
    gradePanel = GradingPanel::Create(*this, {Margin, -320}, grading);
}

void PhotoOverlay::BuildHoldButtons() {
    upButton = AddHoldButton(*this, "up", "▲", 190);
    downButton = AddHoldButton(*this, "down", "▼", 60);
    zoomInButton = AddHoldButton(*this, "zoom in", "+", -70);
    zoomOutButton = AddHoldButton(*this, "zoom out", "−", -200);
}

void PhotoOverlay::BuildToast() {
    toastPlate = Ui::Box(*this, "Toast", At::Bottom({0, 180}, {ToastWidth, 60}), Plate(0.92f));
    toastText = Ui::Label(toastPlate, "Text", At::Fill(ToastPadding), "", {.size = 28});
    toastText->SetTruncate(false);
}

/// These lie outside the safe area, since the photo is cut from the whole screen.
void PhotoOverlay::BuildBackdrop() {
    constexpr BoxStyle Bar{.color = {0, 0, 0, 0.6f}, .hitTarget = false};
    UiRect& backdrop = Ui::Node(*this, "Backdrop");
    backdrop.Owner().SetAsFirstSibling();
    flash = Ui::Box(backdrop, "Flash", At::Fill(), {.hitTarget = false});
    barLeft = Ui::Box(backdrop, "FrameLeft", At::Fill(), Bar);
    barRight = Ui::Box(backdrop, "FrameRight", At::Fill(), Bar);
}

void PhotoOverlay::Show() {
    Owner().SetActive(true);
    SetDrawn(true);
    Widgets::SetActive(gradePanel, false);
    hintText->SetText(Loc::T(FlightControls::ByTouch() ? "photo.hint_touch" : "photo.hint_pc"));
    shotLabel->SetText("◉ " + Loc::T("photo.shot"));
    flashAlpha = toastTimer = 0;
    Advance(0);
}

void PhotoOverlay::Advance(float dt) {
    flashAlpha = MoveTowards(flashAlpha, 0, FlashFade * dt);
    flash->SetAlpha(flashAlpha).SetEnabled(flashAlpha > 0);
    toastTimer -= dt;
    Widgets::SetActive(toastPlate, toastTimer > 0);
    UpdateFrame();  // the window may be resized at any time
}

void PhotoOverlay::AddHeldButtons(Flight& flight, float dt) const {
    flight.move.y += static_cast<float>(upButton->IsHeld() - downButton->IsHeld());
    flight.zoom += static_cast<float>(zoomOutButton->IsHeld() - zoomInButton->IsHeld()) * ButtonZoom * dt;
}

void PhotoOverlay::ToggleFrame() {
    PhotoFrame::Vertical = !PhotoFrame::Vertical;
    UpdateFrame();
    Analytics::Event("photo_mode", {{"action", PhotoFrame::Vertical ? "frame_9_16" : "frame_full"}});
}

void PhotoOverlay::UpdateFrame() {
    const float share = PhotoFrame::VerticalShare();
    const bool barred = PhotoFrame::Vertical && share < 0.999f;
    Widgets::SetActive(barLeft, barred);
    Widgets::SetActive(barRight, barred);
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
    const float width = std::min(std::ceil(toastText->PreferredWidth()) + 1, ToastWidth);
    toastPlate->Frame().SetSize(Vec2(width, toastText->PreferredHeight(width)) + ToastPadding.Min() +
                                ToastPadding.Max());
}

void PhotoOverlay::AddToast(const std::string& line) {
    const bool showing = toastTimer > 0 && !toastText->Text().empty();
    Toast(showing ? toastText->Text() + "\n" + line : line, AnnouncementSeconds);
}

}  // namespace Railway::Game
