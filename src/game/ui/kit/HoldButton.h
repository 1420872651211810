#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/canvas/UiGraphic.h"
#include "game/Prelude.h"

#include <set>

namespace Railway {

/// A pedal: held while at least one finger is on it. A finger that slides off releases it, and so does hiding it.
class HoldButton final : public Component, public PressHandler, public HoverHandler {
public:
    static constexpr bool Cloneable = true;

    Ref<UiGraphic> targetGraphic;
    Color normalColor{0.15f, 0.18f, 0.22f, 0.85f};
    Color pressedColor{0.35f, 0.55f, 0.85f, 0.95f};
    Event<bool> HeldChanged;

    bool IsHeld() const { return !pointers->empty(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }

private:
    void OnDisable() override;
    void Announce();

    Transient<std::set<int>> pointers;
};

}  // namespace Railway
