#pragma once

#include "engine/canvas/UiRect.h"

#include <span>

namespace Engine {

/// States what its rect asks of a layout, over whatever the rect's graphic or group would ask.
class LayoutElement final : public UiComponent {
public:
    const LayoutWish& Width() const { return wish[0]; }
    const LayoutWish& Height() const { return wish[1]; }
    const LayoutWish& Wish(int axis) const { return wish[axis]; }
    bool IsIgnored() const { return ignored; }

    /// `SetWidth({.min = 160, .flexible = 1})`
    LayoutElement& SetWidth(LayoutWish value) { return SetWish(0, value); }
    LayoutElement& SetHeight(LayoutWish value) { return SetWish(1, value); }
    /// These set the minimum and the preferred size, and leave the flexible weight.
    LayoutElement& FixWidth(float width) { return SetWidth({width, width, Width().flexible}); }
    LayoutElement& FixHeight(float height) { return SetHeight({height, height, Height().flexible}); }
    LayoutElement& FixSize(Vec2 size) { return FixWidth(size.x).FixHeight(size.y); }
    LayoutElement& FlexWidth(float weight = 1) { return SetWidth({Width().min, Width().preferred, weight}); }
    LayoutElement& FlexHeight(float weight = 1) { return SetHeight({Height().min, Height().preferred, weight}); }
    /// An ignored rect keeps its own placement inside a group.
    LayoutElement& SetIgnored(bool value = true);

private:
    void OnEnable() override { Frame().Enter(&UiRect::Parts::element, this); }
    void OnDisable() override { Leave(&UiRect::Parts::element); }
    LayoutElement& SetWish(int axis, LayoutWish value);

    LayoutWish wish[2];
    bool ignored = false;
};

/// Places the active children of its rect. All widths are settled before any height, so that text can wrap first.
class LayoutGroup : public UiComponent {
public:
    using Children = std::span<UiRect* const>;

    /// What the group asks along an axis (0 is x), once its children have been asked.
    virtual LayoutWish Measure(int axis, Children children) const = 0;
    virtual void Arrange(int axis, Children children) const = 0;

protected:
    /// Pins a child `start` from the left or the top edge and gives it a length.
    static void Put(UiRect& child, int axis, float start, float length);

private:
    void OnEnable() final { Frame().Enter(&UiRect::Parts::layout, this); }
    void OnDisable() final { Leave(&UiRect::Parts::layout); }
};

struct LinearSettings {
    float spacing = 0;
    Insets padding{};
    Anchor align = Anchor::UpperLeft;
    bool controlWidth = true;  ///< the group sizes its children; otherwise they keep their size delta
    bool controlHeight = true;
    bool expandWidth = false;  ///< every child counts as flexible
    bool expandHeight = false;
};

/// Children in a line. Each gets its minimum first, then its preferred size, then a share of the rest by its weight.
class LinearLayout : public LayoutGroup {
public:
    const LinearSettings& Settings() const { return settings; }
    /// `layout.Edit().spacing = 10;`
    LinearSettings& Edit();

    LayoutWish Measure(int axis, Children children) const override;
    void Arrange(int axis, Children children) const override;

protected:
    LinearLayout(int lineAxis, const LinearSettings& start) : along(lineAxis), settings(start) {}

private:
    bool Controls(int axis) const { return axis == 0 ? settings.controlWidth : settings.controlHeight; }
    LayoutWish WishOf(const UiRect& child, int axis) const;
    void PutInCell(UiRect& child, int axis, float start, float length) const;
    void ArrangeAlong(Children children) const;
    void ArrangeAcross(Children children) const;

    int along;
    LinearSettings settings;
};

/// From left to right.
class HorizontalLayout final : public LinearLayout {
public:
    explicit HorizontalLayout(const LinearSettings& start = {}) : LinearLayout(0, start) {}
};

/// From top to bottom.
class VerticalLayout final : public LinearLayout {
public:
    explicit VerticalLayout(const LinearSettings& start = {}) : LinearLayout(1, start) {}
};

struct GridSettings {
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Insets padding{};
    Anchor align = Anchor::UpperLeft;  ///< of the block of cells
    int columns = 0;                   ///< 0 for as many as fit the width
};

/// Children in cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(const GridSettings& start = {}) : settings(start) {}

    const GridSettings& Settings() const { return settings; }
    GridSettings& Edit();

    LayoutWish Measure(int axis, Children children) const override;
    void Arrange(int axis, Children children) const override;

private:
    /// The columns and rows that so many children fill at the present width.
    Vec2i Cells(int count) const;
    float Extent(int axis, int cells) const;

    GridSettings settings;
};

/// Gives its rect the size that the rect's text or group prefers.
class SizeFitter final : public UiComponent {
public:
    enum Axes { Width = 1, Height = 2, Both = 3 };

    explicit SizeFitter(Axes fitted = Height) : axes(fitted) {}
    bool Fits(int axis) const { return axes >> axis & 1; }

private:
    void OnEnable() override { Frame().Enter(&UiRect::Parts::sizeFitter, this); }
    void OnDisable() override { Leave(&UiRect::Parts::sizeFitter); }

    Axes axes;
};

/// Keeps its rect at a ratio of width to height.
class AspectFitter final : public UiComponent {
public:
    enum Mode { FitInParent, CoverParent, HeightFromWidth, WidthFromHeight };

    explicit AspectFitter(float startRatio = 1, Mode fitMode = FitInParent) : ratio(startRatio), mode(fitMode) {}

    float Ratio() const { return ratio; }
    void SetRatio(float value);
    Placement Fitted(Placement placement, Vec2 parentSize) const;

private:
    void OnEnable() override { Frame().Enter(&UiRect::Parts::aspectFitter, this); }
    void OnDisable() override { Leave(&UiRect::Parts::aspectFitter); }

    float ratio;
    Mode mode;
};

}  // namespace Engine
