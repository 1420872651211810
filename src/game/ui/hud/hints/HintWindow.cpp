/*
 * Draws one help page at a time in a frame that shrinks to fit its text. Build makes the fixed
 * parts once, Show stores a page key and renders it, and Refresh renders the stored key again when
 * the language or the backdrop's size differs from what the last render noted. A render throws the
 * old rows away, writes new ones at the final width, and then measures them to set the panel's
 * height. Show has to come before Refresh, which draws whatever key is stored.
 */
#include "game/ui/hud/hints/HintWindow.h"

#include "engine/base/Utf8.h"
#include "game/localisation/Loc.h"
#include "game/localisation/LocalizedText.h"
#include "game/ui/hud/OverlayLook.h"
#include "game/ui/hud/SwitchForkGraphic.h"
#include "game/ui/kit/SafeAreaFitter.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::Game {
namespace {

constexpr int SortingOrder = 1150;
constexpr Color ShadeColor{0, 0, 0, 0.48f};
constexpr Color FrameColor{0.105f, 0.14f, 0.2f, 0.99f};
constexpr Color CloseColor{0.77f, 0.25f, 0.25f, 1};
constexpr Color OkColor{0.08f, 0.58f, 0.41f, 1};
constexpr Color TrackColor{0, 0, 0, 0.24f};
constexpr Color HandleColor{0.57f, 0.68f, 0.82f, 1};
constexpr Color TipColor{0.24f, 0.21f, 0.14f, 1};
constexpr Color SectionColor{0.15f, 0.19f, 0.25f, 1};

constexpr float MenuWidth = 1040, DrivingWidth = 880;
constexpr float ScreenMargin = 20;
constexpr float DrivingTop = 110;  ///< a driving page hangs this far below the top of the screen
// BuildFrame keeps 98 below the scroll area and 92 above it, 190 in all, so the view is 2 taller
// than its rows and a short page fits without scrolling. Those insets and this number must change
// together.
constexpr float Chrome = 192;      ///< the height of everything but the rows
constexpr Vec2 IconSize{64}, WagonSize{132, 80}, ForkSize{116};

// Each bold passage turns gold. The colour tag opens before the bold tag and closes after it, so
// the two stay properly nested.
std::string WithGoldHeadings(const std::string& text) {
    return Utf8::Replace(Utf8::Replace(text, "<b>", "<color=#ffda67><b>"), "</b>", "</b></color>");
}

}  // namespace

HintWindow& HintWindow::Build(const std::function<void()>& onClose) {
    Canvas& canvas = UiKit::CreateCanvas("Game hints", SortingOrder);
    canvas.SetScaling({.mode = CanvasScaling::Expand});
    auto& window = canvas.Owner().Add<HintWindow>();
    window.backdrop = UiKit::Panel(canvas, "Backdrop", ShadeColor);
    UiKit::Stretch(window.backdrop);
    window.shade = window.backdrop->Owner().Get<UiImage>();
    window.BuildFrame(onClose);
    SafeAreaFitter::Attach(canvas.Frame());
    return window;
}

void HintWindow::BuildFrame(const std::function<void()>& onClose) {
    panel = UiKit::Panel(backdrop, "Guide", FrameColor);
    OverlayLook::Skin(*panel->Owner().Get<UiImage>());
    headingIcon = UiKit::Panel(panel, "Section", Color::White).Owner().Get<UiImage>();
    headingIcon->SetKeepAspect().SetHitTarget(false);
    UiKit::Place(headingIcon, {0, 1}, {0, 1}, {26, -78}, {90, -14});
    title = UiKit::MakeText(panel, "Title", nullptr, 37, Anchor::MiddleLeft).SetBold().SetBestFit(23, 37);

    UiButton& close = UiKit::MakeButton(panel, "Close", nullptr, "×", CloseColor, 46, onClose);
    OverlayLook::Skin(*close.Owner().Get<UiImage>());
    UiKit::Place(close, {1, 1}, {1, 1}, {-84, -78}, {-20, -14});

    const Placement okPlace = At::Corners({0.27f, 0}, {0.73f, 0}, {0, 16}, {0, 84});
    UiText& okLabel = OverlayLook::TextButton(panel, "OK", okPlace, OkColor, 30, onClose);
    okLabel.Owner().Add<LocalizedText>("hint.ok");

    scroll = UiKit::ScrollArea(panel, {20, 98}, {-32, -92});
    scroll->content->Owner().Get<VerticalLayout>()->Edit().spacing = 10;

    UiRect& track = UiKit::Panel(panel, "Scroll track", TrackColor);
    UiKit::Place(track, {1, 0}, {1, 1}, {-24, 100}, {-14, -96});
    UiRect& handle = UiKit::Panel(track, "Position", HandleColor);
    UiKit::Stretch(handle);
    auto& bar = track.Owner().Add<UiScrollbar>();
    bar.vertical = true;
    bar.handle = handle;
    bar.targetGraphic = handle.Owner().Get<UiImage>();
    scroll->scrollbar = bar;
}

void HintWindow::Show(std::string page, int sortingOrder) {
    showing = std::move(page);
    Owner().Get<Canvas>()->SetSortingOrder(sortingOrder);
    Owner().SetActive(true);
    Render();
}

void HintWindow::Refresh() {
    // A difference shorter than TinyLength counts as no change, because a needless render would
    // also throw the reader back to the start of the page.
    if (language != Loc::Language() || LengthSquared(backdrop->Size() - available) >= Square(TinyLength)) Render();
}

void HintWindow::Render() {
    language = Loc::Language();
    available = backdrop->Size();

    const bool driving = HintPages::TraitsOf(showing).driving;
    shade->SetEnabled(!driving);
    // On a 1920 by 1080 backdrop a menu page may take 1040 by 1040, and a driving page 880 by 950,
    // which is 1080 less 110 above and 20 below.
    const Vec2 largest(std::min(driving ? DrivingWidth : MenuWidth, available.x - 2 * ScreenMargin),
                       available.y - (driving ? DrivingTop : ScreenMargin) - ScreenMargin);
    // The panel first gets the largest size allowed. Its width decides where the rows wrap, so it
    // must be set before their height is measured.
    panel->Place(driving ? At::Top({0, -DrivingTop}, largest) : At::Center({}, largest));
    RenderHeading();

    UiRect& content = *scroll->content;
    while (!content.Owner().Children().empty()) content.Owner().Children().back()->DestroyNow();
    for (const HintRow& row : HintPages::WritePage(showing)) AddRow(row);

    content.LayOutNow();
    // Rows 300.4 high give 301 + 192 = 493. A page with more than the screen can hold stops at
    // largest.y, and the rest is reached by scrolling.
    const float height = std::min(largest.y, std::ceil(content.Height()) + Chrome);
    panel->SetHeight(height);
    panel->LayOutNow();
    scroll->StopMovement();
    scroll->SetVerticalPosition(1);
}

void HintWindow::RenderHeading() {
    const SpritePtr icon = HintPages::SectionIcon(showing);
    headingIcon->SetSprite(icon).SetEnabled(icon != nullptr);
    title->SetText(Loc::T("hint.name." + showing));
    // With an icon the title starts at 108, clear of the picture that ends at 90; without one it
    // moves left to 28.
    UiKit::Place(title, {0, 1}, {1, 1}, icon ? Vec2(108, -84) : Vec2(28, -84), {-100, -8});
}

void HintWindow::AddRow(const HintRow& row) {
    const bool tip = row.kind == HintRow::Tip;
    Object& box = UiKit::Panel(scroll->content, tip ? "Tip" : "Section", tip ? TipColor : SectionColor).Owner();
    OverlayLook::Skin(*box.Get<UiImage>());
    box.Add<HorizontalLayout>(LinearSettings{.spacing = 18, .padding = {20, 14}, .align = Anchor::MiddleLeft});

    // A Fork row draws its own graphic and ignores row.icon, while any other row without an icon
    // is text alone.
    if (row.kind == HintRow::Fork) {
        auto& fork = Ui::Make<SwitchForkGraphic>(box, "Illustration");
        fork.SetHitTarget(false);
        fork.ShowExample();
        Ui::Element(fork).FixSize(ForkSize);
    } else if (row.icon) {
        UiImage& picture = Ui::Picture(box, "Illustration", {}, row.icon);
        Ui::Element(picture).FixSize(row.kind == HintRow::Wagon ? WagonSize : IconSize);
    }

    UiText& text = UiKit::MakeText(box, "Explanation", nullptr, 28, Anchor::MiddleLeft);
    text.SetTruncate(false).SetLineSpacing(1.08f).SetText(WithGoldHeadings(row.text));
    Ui::Element(text).FlexWidth();
}

}  // namespace Railway::Game
