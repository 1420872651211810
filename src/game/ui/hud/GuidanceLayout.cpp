/*
 * Sizes the guidance panel to its text and pushes registered neighbours down out of its way.
 * Update fits the panel first, as the room wanted is read from its new place, then shifts each
 * neighbour that is up. Placements are worked out from the ones stored at the start, so shifts
 * don't add up from frame to frame.
 */
#include "game/ui/hud/GuidanceLayout.h"

#include "game/ui/hud/GuidancePanel.h"
#include "game/ui/kit/Widgets.h"

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr float BodySlack = 6;
constexpr float CompactTitleInset = 20;
constexpr float Gap = 10;
constexpr int LinesKept = 3;        ///< the most that a mission says in the menus, but for a long instruction
constexpr float LineHeight = 1.2f;  ///< of the font size

}  // namespace

GuidanceLayout::GuidanceLayout(const GuidanceView& view)
    : view(view), panel(view.tutorialPanel->GetOrAdd<UiRect>()), authored(panel->Placed()) {
    if (view.tutorialTitle) authoredTitleMax = view.tutorialTitle->Frame().OffsetMax();
}

// Call it while the rect still has its own place, since that is stored as the base of later
// shifts.
void GuidanceLayout::AddNeighbour(const Object* object) {
    if (UiRect* rect = object ? object->Get<UiRect>() : nullptr) neighbours.push_back({rect, rect->Placed()});
}

void GuidanceLayout::Update(const Situation& now) {
    if (now.due) FitPanelHeight(now);
    const float wanted = RoomWanted(now);
    for (Neighbour& neighbour : neighbours) {
        const bool wasUp = std::exchange(neighbour.up, neighbour.rect->Owner().IsActive());
        if (!neighbour.up) continue;
        // Room can grow but not shrink while the neighbour stays up, so it doesn't jump about:
        // 200, 260, 220 wanted gives 200, 260, 260. It starts afresh when the neighbour reappears.
        neighbour.room = !wasUp || neighbour.room <= 0 ? wanted : std::max(neighbour.room, wanted);
        MakeRoom(neighbour);
    }
}

void GuidanceLayout::FitPanelHeight(const Situation& now) const {
    if (view.tutorialTitle) {
        const float right = now.compact ? -CompactTitleInset : authoredTitleMax.x;
        view.tutorialTitle->Frame().SetOffsetMax({right, authoredTitleMax.y});
    }
    Placement at = authored;
    at.position.y -= now.roomAbove;
    at.sizeDelta.y = now.compact ? CompactHeight : UnfoldedHeight();
    panel->Place(at);
}

float GuidanceLayout::Overhang() const {
    return Widgets::IsShown(view.tutorialNext) ? std::max(-view.tutorialNext->Frame().OffsetMin().y, 0.f) : 0;
}

float GuidanceLayout::UnfoldedHeight() const {
    const float least = authored.sizeDelta.y;
    return view.tutorialText ? std::max(least, view.tutorialText->PreferredHeight() + BodyTop + BodyBottom + BodySlack)
                             : least;
}

float GuidanceLayout::RoomWanted(const Situation& now) const {
    if (!now.due) return 0;
    float height = UnfoldedHeight();
    // At font size 20 three lines need 72, and with 56, 14 and 6 around them 148 in all.
    if (view.tutorialText)
        height = std::max(height, LinesKept * LineHeight * static_cast<float>(view.tutorialText->FontSize()) + BodyTop +
                                      BodyBottom + BodySlack);
    return -panel->OffsetMax().y + height + Overhang() + Gap;
}

void GuidanceLayout::MakeRoom(const Neighbour& neighbour) const {
    Placement at = neighbour.authored;
    const float roomAbove = panel->Parent()->Height() * (1 - at.anchorMax.y) - at.OffsetMax().y;
    const float overlap = std::max(neighbour.room - roomAbove, 0.f);
    // A top edge 80 down with 230 wanted overlaps by 150. With stretched anchors the height
    // shrinks by that much and the pivot's share of the move keeps the bottom edge still;
    // otherwise the rect moves down whole.
    const bool stretched = at.anchorMin.y != at.anchorMax.y;
    if (stretched) at.sizeDelta.y -= overlap;
    at.position.y -= stretched ? overlap * at.pivot.y : overlap;
    neighbour.rect->Place(at);
}

}  // namespace Railway::Game
