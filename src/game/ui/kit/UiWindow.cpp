/*
 * Connects the authored parts of a menu window and passes clicks on as events. Waking wires the
 * close button and tabs and may move the extra block into the scrolled content. Later updates time
 * the footer and keep that block on top of the rows.
 */
#include "game/ui/kit/UiWindow.h"

namespace Railway::Game {
namespace {

constexpr float MessageSeconds = 4;
constexpr float ExtraGap = 10;  ///< between a fixed extra block and the list

}  // namespace

void UiWindow::OnWake() {
    if (closeButton) closeButton->Clicked.Add(this, [this] { CloseRequested.Raise(); });
    for (int i = 0; i < std::ssize(tabs); ++i)
        if (tabs[i]) tabs[i]->Clicked.Add(this, [this, i] { SetTab(i); });
    if (scrollExtra) MoveExtraIntoList();
}

void UiWindow::MoveExtraIntoList() {
    if (!extra || !content || extra->Parent() == content) return;
    // Measured before the block changes its parent. If it has no real height yet, its authored
    // size is used.
    const float height = extra->Height() > 1 ? extra->Height() : extra->SizeDelta().y;

    UiRect* viewport = scroll && scroll->viewport ? scroll->viewport.Get() : content->Parent();
    const Object* frame = viewport ? viewport->Owner().Parent() : nullptr;
    // The viewport grows upwards into the space the block leaves: a block 120 high gives it 130
    // more, including the gap.
    if (frame && viewport != extra->Parent() && extra->Owner().IsWithin(*frame))
        viewport->SetOffsetMax(viewport->OffsetMax() + Vec2(0, height + ExtraGap));

    extra->Owner().SetParent(&content->Owner(), Keep::LocalPose);
    extra->Owner().SetAsFirstSibling();
    Ui::Element(extra).FixHeight(height).FlexHeight(0);
}

void UiWindow::SetTab(int index) {
    // With three tabs, 7 becomes 2; without tabs, the result is 0. The list is cleared before the
    // event, so a listener can fill it straight away.
    activeTab = Clamp(index, 0, std::max(static_cast<int>(tabs.size()) - 1, 0));
    for (int i = 0; i < std::ssize(tabs); ++i)
        if (tabs[i] && tabs[i]->targetGraphic)
            tabs[i]->targetGraphic->SetColor(i == activeTab ? tabActiveColor : tabColor);
    if (list) list->Clear();
    if (scroll) scroll->SetVerticalPosition(1);
    TabChanged.Raise(activeTab);
}

void UiWindow::Say(std::string_view message) {
    if (!footer || message.empty()) return;
    footer->SetText(message);
    footerTimer = MessageSeconds;
}

void UiWindow::OnUpdate() {
    if (footerTimer <= 0) return;
    footerTimer -= Time::RealDelta();
    if (footerTimer <= 0 && footer) footer->SetText("");
}

void UiWindow::OnLateUpdate() {
    // Every fill gives the rows the first places, which pushes the block down.
    if (scrollExtra && extra && content && extra->Parent() == content && extra->Owner().SiblingIndex() != 0)
        extra->Owner().SetAsFirstSibling();
}

}  // namespace Railway::Game
