#pragma once

#include "engine/canvas/Pointer.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// Turns drags over its graphic, which must be a hit target, into a stream of movements.
class UiDragArea final : public Component, public DragHandler {
public:
    static constexpr bool Cloneable = true;

    Event<Vec2> Dragged;  ///< screen pixels since the last event

    bool IsDragging() const { return dragging; }

    void OnBeginDrag(const PointerEvent&) override { dragging = true; }
    void OnDrag(const PointerEvent& event) override { Dragged.Raise(event.delta); }
    void OnEndDrag(const PointerEvent&) override { dragging = false; }

private:
    void OnDisable() override { dragging = false; }

    bool dragging = false;
};

}  // namespace Railway::Game
