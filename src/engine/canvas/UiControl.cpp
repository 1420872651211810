/*
 * Counts the pointers that press and hover over a control, and late in each frame moves the target
 * graphic's tint towards the colour for that state. The base pointer handlers change only the
 * counts, and the late update reads them, so several events in one frame lead to a single tint
 * step. A slider's changes of value pass through `SetValueSilently`, which rounds, clamps and
 * places the parts; `SetValue` adds the event.
 */
#include "engine/canvas/UiControl.h"

#include "engine/scene/Time.h"

namespace Engine {

Color UiControl::StateColor() const {
    // The first match wins: disabled beats pressed, and pressed beats hovered, since a pressing
    // pointer usually hovers too.
    const Color& color = !interactable            ? colors.disabled
                         : pointers->pressing > 0 ? colors.pressed
                         : pointers->hovering > 0 ? colors.hovered
                                                  : colors.normal;
    return color.Shaded(colors.multiplier);
}

void UiControl::OnPointerDown(const PointerEvent&) {
    ++pointers->pressing;
}

// A control that was hidden in between has forgotten its pointers, so the counts stop at zero.
void UiControl::OnPointerUp(const PointerEvent&) {
    pointers->pressing = std::max(pointers->pressing - 1, 0);
}

void UiControl::OnPointerEnter(const PointerEvent&) {
    ++pointers->hovering;
}

void UiControl::OnPointerExit(const PointerEvent&) {
    pointers->hovering = std::max(pointers->hovering - 1, 0);
}

void UiControl::OnWake() {
    if (!targetGraphic) targetGraphic = Owner().Get<UiGraphic>();
}

void UiControl::OnDisable() {
    *pointers = {};
    if (targetGraphic) targetGraphic->SetTint(Color::White);
}

void UiControl::OnLateUpdate() {
    // `OnDisable` resets `shown`, so the first late update after each showing jumps straight to
    // the state's colour.
    const bool justShown = !std::exchange(pointers->shown, true);
    if (!targetGraphic) return;
    // With a fade time of 0.08 and a frame of 0.016 s the step is 0.05, so white reaches the
    // default pressed 0.78 in five frames.
    const Color from = targetGraphic->Tint(), to = StateColor();
    if (from == to) return;
    // The usual change of tint is about a quarter; that takes the fade time.
    const float step = justShown || colors.fadeTime <= 0 ? Infinity : 0.25f * Time::RealDelta() / colors.fadeTime;
    targetGraphic->SetTint({MoveTowards(from.r, to.r, step), MoveTowards(from.g, to.g, step),
                            MoveTowards(from.b, to.b, step), MoveTowards(from.a, to.a, step)});
}

void UiButton::Click() {
    if (IsRunning() && IsInteractable()) Clicked.Raise();
}

void UiSlider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compared after rounding and clamping: with whole numbers, a drag from 2.1 to 2.3 stays at 2
    // and raises nothing.
    if (value != before) Changed.Raise(value);
}

void UiSlider::SetValueSilently(float newValue) {
    value = Clamp(wholeNumbers ? Round(newValue) : newValue, min, max);
    Show();
}

void UiSlider::SetRange(float newMin, float newMax, bool newWholeNumbers) {
    min = newMin;
    max = newMax;
    wholeNumbers = newWholeNumbers;
    // Brings the old value into the new range without raising `Changed`, even if it moves.
    SetValueSilently(value);
}

void UiSlider::OnPointerDown(const PointerEvent& event) {
    UiControl::OnPointerDown(event);
    OnDrag(event);
}

void UiSlider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const UiRect* moving = handle ? handle : fill;
    // Measured along the parent, because `Show` places the parts by anchors within it.
    const UiRect& track = moving && moving->Parent() ? *moving->Parent() : Frame();
    const Rect box = track.LocalRect();
    SetValue(Lerp(min, max, InverseLerp(box.x, box.Max().x, track.FromScreen(event.position).x)));
}

void UiSlider::OnLateUpdate() {
    UiControl::OnLateUpdate();
    // Repeated each frame, so a fill or handle assigned after the value was set still gets its
    // place.
    Show();
}

void UiSlider::Show() {
    const float share = InverseLerp(min, max, value);
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace Engine
