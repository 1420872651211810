/*
 * Moves one progress value, `t`, up or down and derives the group's alpha and the panel's scale
 * from it. Activation starts a fade-in from 0, while Hide only turns the direction, so a window
 * caught halfway fades out from where it is. When `t` reaches 0 the update deactivates the object
 * and then runs the waiting callbacks.
 */
#include "game/ui/kit/UiFade.h"

#include "engine/canvas/Canvas.h"

namespace Railway::Game {
namespace {

constexpr float ShortestFade = 0.01f;  ///< seconds
constexpr float AppearScale = 0.85f;
constexpr float VanishScale = 0.92f;
constexpr float Overshoot = 0.04f;

}  // namespace

UiFade* UiFade::Attach(const Ref<Object>& object, const Ref<Object>& popUp) {
    if (!object) return nullptr;
    // The panel is known before the first step, or that would scale whatever it found in its place.
    UiFade* fade = object->Get<UiFade>();
    if (!fade) return &object->AddWith<UiFade>([&](UiFade& added) { added.panel = popUp; });
    if (popUp) fade->panel = popUp;
    return fade;
}

void UiFade::Show(const Ref<Object>& object) {
    UiFade* fade = Attach(object);
    if (!fade) return;
    if (!object->IsActiveSelf())
        object->SetActive(true);
    else if (fade->dir == Out)
        fade->Turn(In);
}

void UiFade::Hide(const Ref<Object>& object, Callback done) {
    if (!object) return;
    // Under an inactive parent no update would come to finish a fade, so the object is switched
    // off and the callback runs at once.
    if (!object->IsActive()) {
        object->SetActive(false);
        if (done) done();
        return;
    }
    UiFade& fade = *Attach(object);
    // Turning again would clear the callbacks of an earlier Hide that are still waiting.
    if (fade.dir != Out) fade.Turn(Out);
    if (done) fade.onHidden->push_back(std::move(done));
}

void UiFade::Turn(Direction direction) {
    dir = direction;
    onHidden->clear();
    if (!group) group = Owner().GetOrAdd<CanvasGroup>();
    group->SetBlocksPointer(dir != Out);
}

void UiFade::OnEnable() {
    t = 0;
    Turn(In);
    Apply();
}

// Callbacks still waiting are not run here; the next fade-in drops them.
void UiFade::OnDisable() {
    t = 1;
    dir = AtRest;
    if (!group) return;
    Apply();
    group->SetBlocksPointer(true);
}

void UiFade::OnUpdate() {
    if (dir == AtRest) return;
    const float seconds = std::max(dir == In ? showTime : hideTime, ShortestFade);
    t = Clamp01(t + Time::RealDelta() * static_cast<float>(dir) / seconds);
    Apply();
    if (dir == In && t >= 1) dir = AtRest;
    if (dir == Out && t <= 0) {
        // Taken out of the member first, because a callback may show this window again, and that
        // clears the list.
        const std::vector<Callback> callbacks = std::exchange(*onHidden, {});
        Owner().SetActive(false);
        for (const Callback& callback : callbacks) callback();
    }
}

void UiFade::Apply() {
    // A cubic ease: at `t` 0.5 the window is already at 1 - 0.125 = 0.875.
    const float shown = 1 - (1 - t) * Square(1 - t);
    group->SetAlpha(shown);
    if (!scale) return;
    // The sine term is zero at both ends, so a full fade-in runs from 0.85 to exactly 1; at
    // `shown` 0.875 it lifts the scale from 0.981 to 0.996.
    const float size = dir == Out ? Lerp(VanishScale, 1, shown)
                       : t < 1    ? (1 + Overshoot * std::sin(Pi * shown)) * Lerp(AppearScale, 1, shown)
                                  : 1;
    Panel().SetLocalScale(Vec3(size));
}

Object& UiFade::Panel() {
    if (!panel) panel = Owner().Find("Window");
    if (!panel) panel = Owner().Find("Panel");
    if (!panel) panel = Owner();
    return *panel;
}

}  // namespace Railway::Game
