#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/UiGraphic.h"

namespace Engine {

/// What a control multiplies its target graphic by in each state. Values above 1 brighten.
struct StateColors {
    Color normal = Color::White;
    Color hovered{1.1f, 1.1f, 1.1f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.62f, 0.62f, 0.62f, 0.6f};
    float multiplier = 1;    ///< brightens all four
    float fadeTime = 0.08f;  ///< seconds of real time

    /// For a control that does not show its state.
    static constexpr StateColors None() { return {Color::White, Color::White, Color::White, Color::White}; }
};

/// Base of buttons, sliders and their kin: it can be switched off, and tints a graphic to show its state.
class UiControl : public UiComponent, public PressHandler, public HoverHandler {
public:
    Ref<UiGraphic> targetGraphic;  ///< on waking, the graphic of the same object unless another was set
    StateColors colors;

    bool IsInteractable() const { return interactable; }
    /// A control that is not interactable still stops the pointer.
    void SetInteractable(bool value) { interactable = value; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnWake() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Pointers {
        int pressing = 0;
        int hovering = 0;
        bool shown = false;  ///< for a frame at least; before that the tint does not fade
    };

    Color StateColor() const;

    bool interactable = true;
    Transient<Pointers> pointers;
};

class UiButton final : public UiControl, public ClickHandler {
public:
    Event<> Clicked;  ///< a clone starts with no listeners

    /// Raises `Clicked`, as a tap does, if the button is running and interactable.
    void Click();
    void OnClick(const PointerEvent&) override { Click(); }
};

/// A value from left to right. The fill and the handle are each moved, by their anchors, within their parent.
class UiSlider final : public UiControl, public DragHandler {
public:
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    Event<float> Changed;

    float Value() const { return value; }
    /// Raises `Changed` when the value changes.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    /// 0 to 1 at first.
    void SetRange(float newMin, float newMax, bool newWholeNumbers = false);

    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnLateUpdate() override;
    void Show();

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
};

}  // namespace Engine
