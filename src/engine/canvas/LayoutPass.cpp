/*
 * Brings stale layouts up to date in one walk from the top rect down. `Visit` settles a rect's own
 * size, measures and arranges it if needed, and only then descends with the final size. Measuring
 * leaves each wish in the rect's state, and arranging ends by recording the size laid out, which
 * later visits compare against.
 */
#include "engine/canvas/LayoutPass.h"

#include "engine/canvas/Layout.h"
#include "engine/canvas/UiGraphic.h"

namespace Engine {
namespace {

template <class Visit> void ForEachMember(const UiRect& group, Visit visit) {
    group.ForEachChild([&](UiRect& child) {
        const LayoutElement* element = child.Running().element;
        if (!element || !element->IsIgnored()) visit(child);
    });
}

// A negative value means nothing was stated; a stated 0 does override.
void Override(float& value, float stated) {
    if (stated >= 0) value = stated;
}

}  // namespace

int LayoutPass::Run(UiRect& top) {
    LayoutPass pass;
    const UiRect* parent = top.Parent();
    pass.Visit(top, parent ? parent->Size() : Vec2(0));
    return pass.blocks;
}

void LayoutPass::Visit(UiRect& rect, Vec2 parentSize) {
    const UiRect::Parts& parts = rect.Running();
    // Fitted first, since the new size decides whether the contents must be laid out again.
    if (parts.aspectFitter) rect.Place(parts.aspectFitter->Fitted(rect.Placed(), parentSize));
    // Nested groups were already arranged with their outer group, so the walk finds them fresh and
    // passes over them unless their size has changed since.
    if ((parts.layout || parts.sizeFitter) && (rect.state->layoutStale || rect.Size() != rect.state->laidOutSize)) {
        ++blocks;
        for (const int axis : {0, 1}) {
            Measure(rect, axis);
            Arrange(rect, axis);
        }
    }
    if (rect.Owner().Children().empty()) return;
    const Vec2 size = rect.Size();
    rect.ForEachChild([&](UiRect& child) { Visit(child, size); });
}

// The one list is reused, so the result lasts only until the next call. `Measure` therefore
// recurses before asking for it, and `Arrange` after the group has finished with it.
const std::vector<UiRect*>& LayoutPass::MembersOf(const UiRect& group) {
    members.clear();
    ForEachMember(group, [&](UiRect& member) { members.push_back(&member); });
    return members;
}

void LayoutPass::Measure(UiRect& rect, int axis) {
    const UiRect::Parts& parts = rect.Running();
    LayoutWish wish{0, 0, 0};
    if (parts.layout) {
        ForEachMember(rect, [&](UiRect& member) { Measure(member, axis); });
        wish = parts.layout->Measure(axis, MembersOf(rect));
    } else if (parts.graphic) {
        wish.preferred = parts.graphic->PreferredSize(axis);
    }
    if (parts.element) {
        const LayoutWish& stated = parts.element->Wish(axis);
        Override(wish.min, stated.min);
        Override(wish.preferred, stated.preferred);
        Override(wish.flexible, stated.flexible);
    }
    // A stated minimum of 160 over a graphic that prefers 120 gives a preferred size of 160.
    wish.preferred = std::max(wish.preferred, wish.min);
    rect.state->wish[axis] = wish;

    // The fitter resizes the rect during measuring, so that `Arrange` already works with the
    // fitted size.
    if (parts.sizeFitter && parts.sizeFitter->Fits(axis))
        axis == 0 ? rect.SetWidth(wish.preferred) : rect.SetHeight(wish.preferred);
}

void LayoutPass::Arrange(UiRect& rect, int axis) {
    if (const LayoutGroup* group = rect.Running().layout) {
        group->Arrange(axis, MembersOf(rect));
        ForEachMember(rect, [&](UiRect& member) { Arrange(member, axis); });
    }
    // Placing the members has marked the group, so it is declared fresh only after them.
    if (axis == 1) {
        rect.state->layoutStale = false;
        rect.state->laidOutSize = rect.Size();
    }
}

}  // namespace Engine
