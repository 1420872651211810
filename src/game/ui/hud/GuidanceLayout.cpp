#include "game/ui/hud/GuidanceLayout.h"

#include "game/ui/hud/GuidancePanel.h"
#include "game/ui/kit/Widgets.h"

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr float BodySlack = 6;
constexpr float CompactTitleInset = 20;
constexpr float Gap = 10;

}  // namespace

GuidanceLayout::GuidanceLayout(const GuidanceView& view)
    : view(view), panel(view.tutorialPanel->GetOrAdd<UiRect>()), authored(panel->Placed()) {
    if (view.tutorialTitle) authoredTitleMax = view.tutorialTitle->Frame().OffsetMax();
}

void GuidanceLayout::AddNeighbour(const Object* object) {
    if (UiRect* rect = object ? object->Get<UiRect>() : nullptr) neighbours.push_back({rect, rect->Placed()});
}

void GuidanceLayout::Update(const Situation& now) const {
    if (panel->Owner().IsActive()) FitPanelHeight(now);
    for (const Neighbour& neighbour : neighbours)
        if (neighbour.rect->Owner().IsActive()) MakeRoom(neighbour);
}

void GuidanceLayout::FitPanelHeight(const Situation& now) const {
    if (view.tutorialTitle) {
        const float right = now.compact ? -CompactTitleInset : authoredTitleMax.x;
        view.tutorialTitle->Frame().SetOffsetMax({right, authoredTitleMax.y});
    }

    // The width comes first, since the height of the text depends on it.
    const bool windowUp =
        std::ranges::any_of(neighbours, [](const auto& other) { return other.rect->Owner().IsActive(); });
    Placement at = now.onLine && !windowUp ? authored : view.inMenus.value_or(authored);
    at.position.y -= now.roomAbove;
    at.sizeDelta.y = panel->SizeDelta().y;
    panel->Place(at);

    at.sizeDelta.y = now.compact ? CompactHeight : authored.sizeDelta.y;
    if (!now.compact && view.tutorialText)
        at.sizeDelta.y =
            std::max(at.sizeDelta.y, view.tutorialText->PreferredHeight() + BodyTop + BodyBottom + BodySlack);
    panel->Place(at);
}

float GuidanceLayout::RoomTaken() const {
    if (!panel->Owner().IsActive()) return 0;
    const float overhang = Widgets::IsShown(view.tutorialNext) ? -view.tutorialNext->Frame().OffsetMin().y : 0;
    return -panel->OffsetMin().y + std::max(overhang, 0.f) + Gap;
}

void GuidanceLayout::MakeRoom(const Neighbour& neighbour) const {
    Placement at = neighbour.authored;
    const float roomAbove = panel->Parent()->Height() * (1 - at.anchorMax.y) - at.OffsetMax().y;
    const float overlap = std::max(RoomTaken() - roomAbove, 0.f);
    const bool stretched = at.anchorMin.y != at.anchorMax.y;
    if (stretched) at.sizeDelta.y -= overlap;
    at.position.y -= stretched ? overlap * at.pivot.y : overlap;
    neighbour.rect->Place(at);
}

}  // namespace Railway::Game
