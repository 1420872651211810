#pragma once

#include "engine/canvas/UiControl.h"

namespace Engine {

/// Shows where a scroll view stands, and moves it. The handle slides, by its anchors, within its parent.
class UiScrollbar final : public UiControl, public DragHandler {
public:
    Ref<UiRect> handle;
    bool vertical = true;
    Event<float> Moved;  ///< by the player; 0 is the bottom or the left

    /// `share` is the part of the content that is in view.
    void Show(float newPosition, float share);

    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    /// Where the pointer is along the track, 0..1.
    float Along(const PointerEvent& event) const;

    float position = 0;
    float length = 1;  ///< of the handle, as a fraction of the track
    float grip = 0;    ///< where the pointer holds the handle, from its start
};

/// Moves its content behind a viewport by drags, flings and the wheel, and never past either end.
///
/// It takes the drags that run its way and leaves the others to a scroll view around it.
class UiScrollView final : public UiComponent, public DragHandler, public WheelHandler {
public:
    Ref<UiRect> content;
    Ref<UiRect> viewport;        ///< none for the scroll view's own rect
    Ref<UiScrollbar> scrollbar;  ///< its object is hidden while everything is in view
    bool horizontal = false;
    bool vertical = true;
    float wheelSensitivity = 30;    ///< units a line; a notch of the wheel is three lines
    float decelerationRate = 0.1f;  ///< the part of its speed that a fling keeps after a second

    /// 1 at the top, 0 at the bottom.
    float VerticalPosition() const { return Position(1); }
    /// 0 at the left, 1 at the right.
    float HorizontalPosition() const { return Position(0); }
    /// These bring the layout up to date first, and stop a fling.
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    /// Moves as little as brings a rect inside the content into view.
    void Reveal(const UiRect& target);
    void StopMovement() { motion->velocity = Vec2(0); }

    bool WantsDrag(Vec2 direction) const override;
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    /// For the canvas: after a layout, pulls the content back inside its ends and updates the scrollbar.
    void Settle();

private:
    struct Motion {
        Vec2 velocity{0};            ///< units a second
        Vec2 dragged{0};             ///< in this frame
        std::optional<int> pointer;  ///< the one that drags
        Ref<UiScrollbar> followed;   ///< the scrollbar whose moves reach this view
    };

    void OnDisable() override;
    void OnLateUpdate() override;

    const UiRect& View() const { return viewport ? *viewport : Frame(); }
    /// A rect's box in the viewport's units.
    Rect InView(const UiRect& rect) const;
    Vec2 Overhang() const;
    float Position(int axis) const;
    void SetPosition(int axis, float position);
    /// Returns how far the content really went.
    Vec2 MoveBy(Vec2 step);
    void UpdateScrollbar();

    Transient<Motion> motion;
};

}  // namespace Engine
