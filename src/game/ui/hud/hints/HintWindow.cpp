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

constexpr Color ShadeColor{0, 0, 0, 0.48f};
constexpr Color OkColor{0.08f, 0.58f, 0.41f, 1};
constexpr Color HandleColor{0.57f, 0.68f, 0.82f, 1};
constexpr BoxStyle TipRow{.color = {0.24f, 0.21f, 0.14f, 1}, .radius = 16, .border = {1.5f, {1, 0.85f, 0.4f, 0.35f}}};

constexpr float MenuWidth = 1040, DrivingWidth = 880;
constexpr float ScreenMargin = 20;
constexpr float DrivingTop = 110;  ///< a driving page hangs this far below the top of the screen
/// A menu page is centred, but one that is too tall for that moves down so as to leave the top bar clear; what does
/// not fit below the bar scrolls.
constexpr float BelowTopBar = 70 + ScreenMargin;
constexpr float Chrome = 192;  ///< the height of everything but the rows
constexpr Vec2 IconSize{64}, WagonSize{132, 80}, ForkSize{116};

std::string WithGoldHeadings(const std::string& text) {
    return Utf8::Replace(Utf8::Replace(text, "<b>", "<color=#ffda67><b>"), "</b>", "</b></color>");
}

}  // namespace

HintWindow& HintWindow::Build(const std::function<void()>& onClose) {
    Canvas& canvas = UiKit::CreateCanvas("Game hints", 0);
    canvas.SetScaling({.mode = CanvasScaling::Expand});
    auto& window = canvas.Owner().Add<HintWindow>();
    window.backdrop = Ui::Node(canvas, "Backdrop");
    window.shade = Ui::Box(window.backdrop, "Shade", At::Fill(-OverlayLook::BeyondSafeArea), {.color = ShadeColor});
    window.BuildFrame(onClose);
    SafeAreaFitter::Attach(canvas.Frame());
    return window;
}

void HintWindow::BuildFrame(const std::function<void()>& onClose) {
    panel = Ui::Box(backdrop, "Guide", {}, OverlayLook::Window).Frame();
    Ui::Box(panel, "TitleBar", At::TopBand(80, 6), OverlayLook::TitleBar);
    headingIcon = Ui::Picture(panel, "Section", At::TopLeft({26, -14}, IconSize), nullptr);
    title = UiKit::MakeText(panel, "Title", nullptr, 37, Anchor::MiddleLeft).SetBold().SetBestFit(23, 37);
    OverlayLook::CloseButton(panel, {-20, -14}, onClose);

    const Placement okPlace = At::Corners({0.27f, 0}, {0.73f, 0}, {0, 16}, {0, 84});
    UiText& okLabel = OverlayLook::TextButton(panel, "OK", okPlace, OkColor, 30, onClose);
    okLabel.Owner().Add<LocalizedText>("hint.ok");

    scroll = UiKit::ScrollArea(panel, {22, 98}, {-22, -92});
    scroll->content->Owner().Get<VerticalLayout>()->Edit().spacing = 10;
    Ui::Scrollbar(panel, "Scroll track", At::RightBand(10, {0, 100, 9, 96}), *scroll, HandleColor);
}

void HintWindow::Show(std::string page, int sortingOrder) {
    showing = std::move(page);
    Owner().Get<Canvas>()->SetSortingOrder(sortingOrder);
    Owner().SetActive(true);
    Render();
}

void HintWindow::Refresh() {
    if (language != Loc::Language() || LengthSquared(backdrop->Size() - available) >= Square(TinyLength)) Render();
}

void HintWindow::Render() {
    language = Loc::Language();
    available = backdrop->Size();

    const bool driving = HintPages::TraitsOf(showing).driving;
    shade->SetEnabled(!driving);
    const Vec2 largest(std::min(driving ? DrivingWidth : MenuWidth, available.x - 2 * ScreenMargin),
                       available.y - (driving ? DrivingTop : BelowTopBar) - ScreenMargin);
    panel->Place(driving ? At::Top({0, -DrivingTop}, largest) : At::Center({}, largest));
    RenderHeading();

    UiRect& content = *scroll->content;
    while (!content.Owner().Children().empty()) content.Owner().Children().back()->DestroyNow();
    for (const HintRow& row : HintPages::WritePage(showing)) AddRow(row);

    content.LayOutNow();
    const float height = std::min(largest.y, std::ceil(content.Height()) + Chrome);
    panel->SetHeight(height);
    if (!driving) panel->SetPosition({0, -std::max(0.0f, BelowTopBar - (available.y - height) / 2)});
    panel->LayOutNow();
    scroll->SetVerticalPosition(1);
}

void HintWindow::RenderHeading() {
    const SpritePtr icon = HintPages::SectionIcon(showing);
    headingIcon->SetSprite(icon).SetEnabled(icon != nullptr);
    title->SetText(Loc::T("hint.name." + showing));
    UiKit::Place(title, {0, 1}, {1, 1}, {icon ? 108 : 28, -84}, {-100, -8});
}

void HintWindow::AddRow(const HintRow& row) {
    const bool tip = row.kind == HintRow::Tip;
    Object& box = Ui::Box(scroll->content, tip ? "Tip" : "Section", {}, tip ? TipRow : OverlayLook::Card).Owner();
    box.Add<HorizontalLayout>(LinearSettings{.spacing = 18, .padding = {20, 14}, .align = Anchor::MiddleLeft});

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
