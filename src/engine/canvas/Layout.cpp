/*
 * Turns the wishes of children into placements, for lines and for grids, and computes the
 * placement that keeps a rect at a ratio. A group is used one axis at a time: `Measure` condenses
 * the children into a single wish, and `Arrange` later divides the size that the frame has by
 * then. Nothing is cached between the two, so `Arrange` works its totals out again from the same
 * children. Heights may depend on the width already set, so axis 0 has to be finished before axis
 * 1.
 */
#include "engine/canvas/Layout.h"

namespace Engine {
namespace {

/// Layouts count from the left and from the top.
float StartPadding(const Insets& padding, int axis) {
    return axis == 0 ? padding.left : padding.top;
}

/// The part of any spare room that goes before the content.
float LeadingShare(Anchor align, int axis) {
    // Anchor points count upwards while layouts count down, hence the flipped y: an anchor at the
    // top gives 0, so all spare height ends up below.
    return axis == 0 ? AnchorPoint(align).x : 1 - AnchorPoint(align).y;
}

}  // namespace

LayoutElement& LayoutElement::SetWish(int axis, LayoutWish value) {
    if (Change(wish[axis], value)) Frame().InvalidateLayout();
    return *this;
}

LayoutElement& LayoutElement::SetIgnored(bool value) {
    if (Change(ignored, value)) Frame().InvalidateLayout();
    return *this;
}

// Both anchors go to the parent's top left corner, so the size delta is the size itself. The
// position is that of the pivot and y is up: start 10, length 40 and pivot 0.5 give y = -10 - 20 =
// -30, which puts the top edge at -10.
void LayoutGroup::Put(UiRect& child, int axis, float start, float length) {
    Placement placement = child.Placed();
    placement.anchorMin = placement.anchorMax = {0, 1};
    placement.sizeDelta[axis] = length;
    placement.position[axis] =
        axis == 0 ? start + length * placement.pivot.x : -start - length * (1 - placement.pivot.y);
    child.Place(placement);
}

// The layout is marked before the caller writes, so fetch the reference anew for each change; a
// write through a kept one marks nothing.
LinearSettings& LinearLayout::Edit() {
    Frame().InvalidateLayout();
    return settings;
}

// A child that the group does not size asks for exactly its size delta. Expanding lifts the weight
// to at least 1, so a weight of 3 stays 3.
LayoutWish LinearLayout::WishOf(const UiRect& child, int axis) const {
    const float own = child.SizeDelta()[axis];
    LayoutWish wish = Controls(axis) ? child.Wish(axis) : LayoutWish{own, own, 0};
    if (axis == 0 ? settings.expandWidth : settings.expandHeight) wish.flexible = std::max(wish.flexible, 1.f);
    return wish;
}

LayoutWish LinearLayout::Measure(int axis, Children children) const {
    const auto join = [&](float a, float b) { return axis == along ? a + b : std::max(a, b); };
    LayoutWish total{0, 0, 0};
    for (const UiRect* child : children) {
        const LayoutWish wish = WishOf(*child, axis);
        total = {join(total.min, wish.min), join(total.preferred, wish.preferred), join(total.flexible, wish.flexible)};
    }
    float gaps = settings.padding.Sum()[axis];
    // The size is unsigned, so an empty group must not reach the subtraction. Three children that
    // prefer 50, with spacing 10 and padding 5 at either end, make 150 + 20 + 10 = 180.
    if (axis == along && !children.empty()) gaps += settings.spacing * static_cast<float>(children.size() - 1);
    return {total.min + gaps, total.preferred + gaps, total.flexible};
}

void LinearLayout::Arrange(int axis, Children children) const {
    axis == along ? ArrangeAlong(children) : ArrangeAcross(children);
}

// A child that keeps its own size is aligned within the cell: 40 in a cell of 100, centred, starts
// 30 further in.
void LinearLayout::PutInCell(UiRect& child, int axis, float start, float length) const {
    const float size = Controls(axis) ? length : child.SizeDelta()[axis];
    Put(child, axis, start + (length - size) * LeadingShare(settings.align, axis), size);
}

void LinearLayout::ArrangeAlong(Children children) const {
    const float room = Frame().Size()[along];
    const LayoutWish total = Measure(along, children);
    // All children grow from minimum to preferred by the same fraction. With wishes of 20 to 60
    // and 40 to 60, a room of 90 lies halfway between 60 and 120, so they get 40 and 50.
    const float growth = InverseLerp(total.min, total.preferred, room);
    const float spare = std::max(room - total.preferred, 0.f);
    const float perWeight = total.flexible > 0 ? spare / total.flexible : 0;

    float start = StartPadding(settings.padding, along);
    // Flexible children use up the spare room themselves; only without them is there any left to
    // align the line with.
    if (total.flexible <= 0) start += spare * LeadingShare(settings.align, along);
    for (UiRect* child : children) {
        const LayoutWish wish = WishOf(*child, along);
        const float length = Lerp(wish.min, wish.preferred, growth) + wish.flexible * perWeight;
        PutInCell(*child, along, start, length);
        start += length + settings.spacing;
    }
}

void LinearLayout::ArrangeAcross(Children children) const {
    const int axis = 1 - along;
    const float room = Frame().Size()[axis] - settings.padding.Sum()[axis];
    for (UiRect* child : children) {
        const LayoutWish wish = WishOf(*child, axis);
        // A flexible child fills the room, another stops at its preferred size: in a room of 200,
        // a preferred 80 leaves 120 for the alignment to share out.
        const float length = Clamp(room, wish.min, wish.flexible > 0 ? room : wish.preferred);
        const float start = StartPadding(settings.padding, axis) + (room - length) * LeadingShare(settings.align, axis);
        PutInCell(*child, axis, start, length);
    }
}

GridSettings& GridLayout::Edit() {
    Frame().InvalidateLayout();
    return settings;
}

Vec2i GridLayout::Cells(int count) const {
    constexpr float Slack = 0.001f;
    // One spacing is added because n columns have only n - 1 gaps: cells of 100 with spacing 10
    // fit three times into 320, as 330 / 110. The slack keeps a rounding error from losing that
    // third column.
    const float room = Frame().Width() - settings.padding.Sum().x + settings.spacing.x + Slack;
    const int fitting =
        settings.columns > 0 ? settings.columns : FloorToInt(room / (settings.cellSize.x + settings.spacing.x));
    // At least one column keeps the division below valid, and no more columns than children keeps
    // the aligned block free of empty ones. Rows round up: 7 children in 3 columns need 9 / 3 = 3.
    const int columns = Clamp(fitting, 1, std::max(count, 1));
    return {columns, (count + columns - 1) / columns};
}

float GridLayout::Extent(int axis, int cells) const {
    const float run = static_cast<float>(cells) * (settings.cellSize[axis] + settings.spacing[axis]);
    // The last cell has no gap after it. With no cells the run would be negative, so only the
    // padding remains.
    return settings.padding.Sum()[axis] + std::max(run - settings.spacing[axis], 0.f);
}

LayoutWish GridLayout::Measure(int axis, Children children) const {
    const int count = static_cast<int>(children.size());
    // The column count would depend on the very width being asked for, so the wish ranges from a
    // single column to all children in one row.
    if (axis == 0 && settings.columns <= 0) return {Extent(0, 1), Extent(0, count), 0};
    const float extent = Extent(axis, Cells(count)[axis]);
    return {extent, extent, 0};
}

void GridLayout::Arrange(int axis, Children children) const {
    const Vec2i cells = Cells(static_cast<int>(children.size()));
    const float spare = Frame().Size()[axis] - Extent(axis, cells[axis]);
    const float start = StartPadding(settings.padding, axis) + spare * LeadingShare(settings.align, axis);
    const float pitch = settings.cellSize[axis] + settings.spacing[axis];
    int index = 0;
    for (UiRect* child : children) {
        const int cell = axis == 0 ? index % cells.x : index / cells.x;
        Put(*child, axis, start + pitch * static_cast<float>(cell), settings.cellSize[axis]);
        ++index;
    }
}

void AspectFitter::SetRatio(float value) {
    if (Change(ratio, value)) Frame().InvalidateLayout();
}

Placement AspectFitter::Fitted(Placement placement, Vec2 parentSize) const {
    // Written as a negation so that NaN is turned away along with zero and negative ratios, before
    // any division.
    if (!(ratio > 0)) return placement;
    if (mode == FitInParent || mode == CoverParent) {
        // In a parent of 200 by 100 with ratio 1, fitting takes the full height for 100 by 100,
        // and covering takes the full width for 200 by 200.
        const bool fullHeight = (parentSize.y * ratio < parentSize.x) == (mode == FitInParent);
        const Vec2 size =
            fullHeight ? Vec2(parentSize.y * ratio, parentSize.y) : Vec2(parentSize.x, parentSize.x / ratio);
        return {Vec2(0), Vec2(1), placement.pivot, Vec2(0), size - parentSize};
    }
    const Vec2 size = placement.SizeIn(parentSize);
    // The size delta counts on top of the box between the anchors, so that box is taken off the
    // wanted length.
    const Vec2 anchored = parentSize * (placement.anchorMax - placement.anchorMin);
    if (mode == HeightFromWidth)
        placement.sizeDelta.y = size.x / ratio - anchored.y;
    else
        placement.sizeDelta.x = size.y * ratio - anchored.x;
    return placement;
}

}  // namespace Engine
