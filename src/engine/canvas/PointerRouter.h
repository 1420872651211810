#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/scene/Object.h"

#include <map>
#include <vector>

namespace Engine {

struct Touch;

/// Turns the frame's touches and the mouse into the events of `Pointer.h`.
///
/// It holds objects only by `Ref`, so a handler may destroy anything, itself included.
class PointerRouter {
public:
    void Route();

    /// The object that a press on `hit` would go to.
    static Object* PressTarget(Object* hit);

private:
    struct Pointer {
        PointerEvent event;
        bool down = false;
        bool moved = false;  ///< far enough from the press to have been offered as a drag
        Ref<Object> hit;     ///< at the press
        Ref<Object> pressed;
        Ref<Object> dragged;
        std::vector<Ref<Object>> hovered;  ///< the hit target and its ancestors
    };

    void RouteTouch(const Touch& touch);
    void RouteMouse();
    static void Hover(Pointer& pointer, Object* hit);
    static void Press(Pointer& pointer, Object* hit);
    static void OfferDrag(Pointer& pointer);
    static void Release(Pointer& pointer, Object* hit);

    std::map<int, Pointer> pointers;
};

}  // namespace Engine
