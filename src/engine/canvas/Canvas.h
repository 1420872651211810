#pragma once

#include "engine/canvas/UiRect.h"

#include <optional>

namespace Engine {

/// How a root canvas turns its units into pixels.
struct CanvasScaling {
    enum Mode {
        Match,   ///< between the ratio of the widths and that of the heights, by `match`, on a logarithmic scale
        Expand,  ///< the smaller ratio: the whole reference area always fits
    };

    Vec2 reference{1920, 1080};
    Mode mode = Match;
    float match = 0.5f;  ///< 0 follows the width, 1 the height
};

/// The root of a tree of rects that is drawn over the scene. Its rect is the whole screen.
///
/// Canvases are drawn by rising sorting order, each depth first. One nested in another is part of it, unless it is
/// given an order of its own. A disabled canvas is neither drawn nor hit, but its objects keep updating.
class Canvas final : public UiComponent {
public:
    /// A new root object with a canvas.
    static Canvas& Create(std::string name, int sortingOrder, const CanvasScaling& scaling = {});

    /// That of the enclosing canvas for a nested one with no order of its own.
    int SortingOrder() const;
    /// Clipping by masks above a nested canvas ends here once it has its own order.
    void SetSortingOrder(int order);
    void ClearSortingOrder();
    bool HasOwnOrder() const { return order.has_value(); }

    const CanvasScaling& Scaling() const { return scaling; }
    void SetScaling(const CanvasScaling& value);
    /// Pixels per unit, which is the root's.
    float ScaleFactor() const;

    bool IsRoot() const { return !Enclosing(); }
    const Canvas& Root() const;

    /// Runs the layout pass that is due after the late update now, on every canvas.
    static void LayOutAll();
    /// The topmost hit target at a point of the screen.
    static UiGraphic* HitTest(Vec2 screen);
    static bool IsOverInterface(Vec2 screen) { return HitTest(screen) != nullptr; }

private:
    void OnEnable() override { Frame().Enter(&UiRect::Parts::canvas, this); }
    void OnDisable() override { Leave(&UiRect::Parts::canvas); }
    const Canvas* Enclosing() const;

    std::optional<int> order;
    CanvasScaling scaling;
};

/// Fades a subtree as one, and can let the pointer pass through it.
class CanvasGroup final : public UiComponent {
public:
    float Alpha() const { return alpha; }
    CanvasGroup& SetAlpha(float value);
    bool BlocksPointer() const { return blocksPointer; }
    CanvasGroup& SetBlocksPointer(bool value);

private:
    void OnEnable() override { Frame().Enter(&UiRect::Parts::group, this); }
    void OnDisable() override { Leave(&UiRect::Parts::group); }

    float alpha = 1;
    bool blocksPointer = true;
};

/// Clips the drawing and the hits of everything below it to its rect.
class RectMask final : public UiComponent {
private:
    void OnEnable() override { Frame().Enter(&UiRect::Parts::mask, this); }
    void OnDisable() override { Leave(&UiRect::Parts::mask); }
};

}  // namespace Engine
