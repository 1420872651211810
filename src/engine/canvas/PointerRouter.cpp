/*
 * Follows each pointer from press to release and sends its events to the objects under it. A touch
 * updates the hover first, then may press, drag and release, all within one call if need be. The
 * state of a pointer lives in the map under its touch id, and the mouse keeps its entry between
 * presses so that it can hover. Fields are updated or emptied before the callbacks that depend on
 * them, so a handler meets settled state.
 */
#include "engine/canvas/PointerRouter.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiGraphic.h"
#include "engine/canvas/UiInputField.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float DragThreshold = 10.f / 1080;  ///< of the screen's height
constexpr float SmallestDragThreshold = 8;    ///< pixels

// Null gives an empty list, which is why `Send` can be handed a pointer's empty `pressed` or
// `dragged`.
template <class Handler> std::vector<Handler*> HandlersOn(const Object* object) {
    std::vector<Handler*> handlers;
    if (!object) return handlers;
    for (Component* component : object->GetAll<Component>())
        if (auto* handler = component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr)
            handlers.push_back(handler);
    return handlers;
}

template <class Handler>
void Send(const Object* object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    for (Handler* handler : HandlersOn<Handler>(object)) Log::Guarded([&] { (handler->*callback)(event); });
}

/// The nearest object, from `object` up, with a handler that passes the test.
template <class Handler, class Test> Object* Nearest(Object* object, Test test) {
    while (object && !std::ranges::any_of(HandlersOn<Handler>(object), test)) object = object->Parent();
    return object;
}

Object* NearestDragHandler(Object* object) {
    return Nearest<DragHandler>(object, [](DragHandler*) { return true; });
}

Object* ObjectAt(Vec2 screen) {
    const UiGraphic* graphic = Canvas::HitTest(screen);
    return graphic ? &graphic->Owner() : nullptr;
}

}  // namespace

// Either kind of handler stops the climb, so an object that only takes clicks also keeps the press
// from its ancestors.
Object* PointerRouter::PressTarget(Object* hit) {
    while (hit && HandlersOn<PressHandler>(hit).empty() && HandlersOn<ClickHandler>(hit).empty()) hit = hit->Parent();
    return hit;
}

// Touches go first: the pressed mouse is among them, and `RouteMouse` stands back once its pointer
// is down.
void PointerRouter::Route() {
    for (const Touch& touch : Input::Touches()) RouteTouch(touch);
    RouteMouse();
}

void PointerRouter::RouteTouch(const Touch& touch) {
    Pointer& pointer = pointers[touch.id];
    pointer.event = {touch.id, touch.position, touch.startPosition, touch.delta};
    // A cancelled touch hits nothing, so it leaves what it hovered and its release cannot count as
    // a click.
    const Ref<Object> hit = touch.phase == TouchPhase::Cancelled ? nullptr : ObjectAt(touch.position);
    Hover(pointer, hit);

    if (touch.phase == TouchPhase::Began) Press(pointer, hit);
    if (pointer.down && touch.delta != Vec2(0)) {
        // The offer is repeated on each movement until a drag begins, and the first `OnDrag`
        // follows `OnBeginDrag` in the same frame.
        if (!pointer.moved) OfferDrag(pointer);
        Send(pointer.dragged, &DragHandler::OnDrag, pointer.event);
    }
    if (touch.IsPressed()) return;

    Release(pointer, hit);
    // A finger ceases to exist when it lifts, but the mouse goes on hovering.
    if (touch.id == Input::MouseTouchId) return;
    Hover(pointer, nullptr);
    pointers.erase(touch.id);
}

void PointerRouter::RouteMouse() {
    Pointer& mouse = pointers[Input::MouseTouchId];
    if (mouse.down) return;
    if (Input::CursorLocked()) return Hover(mouse, nullptr);

    const Vec2 position = Input::MousePosition();
    if (position != mouse.event.position) {
        mouse.event = {Input::MouseTouchId, position, position, Input::MouseDelta()};
        Hover(mouse, ObjectAt(position));
    }
    // The test itself delivers the event: the first handler to return true ends the climb.
    if (Input::Scroll() != 0)
        Nearest<WheelHandler>(ObjectAt(position),
                              [](WheelHandler* handler) { return handler->OnWheel(Input::Scroll()); });
}

// Only the difference between the old and new chains is told. Moving from one child of a panel to
// another sends an exit and an enter to the children and nothing to the panel.
void PointerRouter::Hover(Pointer& pointer, Object* hit) {
    std::vector<Ref<Object>> chain;
    for (Object* object = hit; object; object = object->Parent()) chain.emplace_back(object);
    const std::vector<Ref<Object>> before = std::exchange(pointer.hovered, chain);
    for (const Ref<Object>& object : before)
        if (std::ranges::count(chain, object) == 0) Send(object, &HoverHandler::OnPointerExit, pointer.event);
    for (const Ref<Object>& object : chain)
        if (std::ranges::count(before, object) == 0) Send(object, &HoverHandler::OnPointerEnter, pointer.event);
}

void PointerRouter::Press(Pointer& pointer, Object* hit) {
    pointer.down = true;
    pointer.moved = false;
    pointer.hit = hit;
    pointer.pressed = PressTarget(hit);
    // Blurred before the press is delivered, and also when the press lands on nothing.
    if (UiInputField* field = UiInputField::Focused(); field && pointer.pressed != &field->Owner()) field->Blur();
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
    // Every ancestor of the hit target hears of it, even those above the object that took the
    // press.
    for (const Object* object = pointer.hit; object; object = object->Parent())
        Send(object, &DragHandler::OnDragPossible, pointer.event);
}

void PointerRouter::OfferDrag(Pointer& pointer) {
    Object* nearest = NearestDragHandler(pointer.hit);
    if (!nearest) return;
    const Vec2 travel = pointer.event.position - pointer.event.pressPosition;
    const bool atOnce = std::ranges::any_of(HandlersOn<DragHandler>(nearest), &DragHandler::DragsAtOnce);
    // The travel is measured from the press, not from the last frame, so slow movements add up. A
    // screen 2160 pixels high needs 20 pixels, and one of 720 needs the smallest, 8, instead of
    // 6.7.
    if (!atOnce && Length(travel) < std::max(DragThreshold * Screen::Size().y, SmallestDragThreshold)) return;

    // If the nearest handler wants only sideways drags, a vertical one climbs to an ancestor that
    // accepts it.
    Object* willing = Nearest<DragHandler>(nearest, [&](DragHandler* handler) { return handler->WantsDrag(travel); });
    pointer.moved = true;
    pointer.dragged = willing ? willing : nearest;
    // Losing the press here rules out a click at release. An object that drags its own press keeps
    // it and can still be clicked.
    if (pointer.pressed != pointer.dragged)
        Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer.event);
    Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer.event);
}

void PointerRouter::Release(Pointer& pointer, Object* hit) {
    pointer.down = false;
    const Ref<Object> pressed = std::exchange(pointer.pressed, nullptr);
    // Decided before `OnPointerUp`, whose handler may change what lies under the pointer. The
    // order is up, click, then end of drag.
    const bool clicked = pressed && pressed == PressTarget(hit);
    Send(pressed, &PressHandler::OnPointerUp, pointer.event);
    if (clicked) Send(pressed, &ClickHandler::OnClick, pointer.event);
    Send(std::exchange(pointer.dragged, nullptr), &DragHandler::OnEndDrag, pointer.event);
}

}  // namespace Engine
