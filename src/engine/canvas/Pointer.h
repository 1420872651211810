#pragma once

#include "engine/base/Math.h"

/// A component takes pointer events by also deriving from these interfaces. An event starts at the topmost hit target
/// and climbs to the nearest object with a running handler of its kind. Events arrive before the frame's updates.
namespace Engine {

/// A finger, or the mouse. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  ///< since the last frame
};

/// The up event goes to the object that was pressed, wherever the pointer is by then. It also comes when something
/// above takes the press over as a drag.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) = 0;
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// A press and a release on the same object, with no drag taken by another in between.
class ClickHandler {
public:
    virtual void OnClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

/// These go to every object from the hit target up, not only to the nearest. A finger that lifts exits.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// A drag otherwise begins once the pointer has moved a few pixels.
    virtual bool DragsAtOnce() const { return false; }
    /// A drag goes to the nearest handler that wants its direction, or to the nearest of all when none does.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }

    /// A pointer went down somewhere below; it may become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// `notches` is positive away from the player. Return false to let the event climb on.
    virtual bool OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace Engine
