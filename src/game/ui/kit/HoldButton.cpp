/*
 * Collects the ids of the pointers that are down and announces only the change between none and
 * some.
 */
#include "game/ui/kit/HoldButton.h"

namespace Railway {

void HoldButton::OnPointerDown(const PointerEvent& event) {
    const bool wasHeld = IsHeld();
    pointers->insert(event.id);
    if (!wasHeld) Announce();
}

void HoldButton::OnPointerUp(const PointerEvent& event) {
    // A release after the finger has slid off erases nothing, so it announces nothing.
    if (pointers->erase(event.id) > 0 && !IsHeld()) Announce();
}

void HoldButton::OnDisable() {
    if (!IsHeld()) return;
    pointers->clear();
    Announce();
}

void HoldButton::Announce() {
    if (targetGraphic) targetGraphic->SetColor(IsHeld() ? pressedColor : normalColor);
    HeldChanged.Raise(IsHeld());
}

}  // namespace Railway
