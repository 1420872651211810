#include "engine/canvas/UiScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float LinesPerNotch = 3;
constexpr float RestingSpeed = 5;        ///< units a second at which a fling ends
constexpr float SpeedResponse = 20;      ///< per second: how fast the speed of a fling follows the finger
constexpr float Negligible = 0.01f;      ///< units
constexpr float ShortestHandle = 0.08f;  ///< of the track

}  // namespace

void UiScrollbar::Show(float newPosition, float share) {
    position = Clamp01(newPosition);
    length = Clamp(share, ShortestHandle, 1);
    if (!handle) return;
    Vec2 min(0), max(1);
    min[vertical] = position * (1 - length);
    max[vertical] = min[vertical] + length;
    handle->SetAnchors(min, max);
}

float UiScrollbar::Along(const PointerEvent& event) const {
    const UiRect& track = handle && handle->Parent() ? *handle->Parent() : Frame();
    const Rect box = track.LocalRect();
    return ((track.FromScreen(event.position) - box.Min()) / box.Size())[vertical];
}

void UiScrollbar::OnPointerDown(const PointerEvent& event) {
    UiControl::OnPointerDown(event);
    grip = Along(event) - position * (1 - length);
    if (grip < 0 || grip > length) grip = length / 2;
    OnDrag(event);
}

void UiScrollbar::OnDrag(const PointerEvent& event) {
    if (!IsInteractable() || length >= 1) return;
    Show((Along(event) - grip) / (1 - length), length);
    Moved.Raise(position);
}

Rect UiScrollView::InView(const UiRect& rect) const {
    Rect box = rect.LocalRect();
    for (const UiRect* step = &rect; step != &View() && step->Parent(); step = step->Parent()) {
        const Vec2 pivot = step->Placed().PivotIn(step->Parent()->LocalRect());
        box.x += pivot.x;
        box.y += pivot.y;
    }
    return box;
}

Vec2 UiScrollView::Overhang() const {
    return content ? content->Size() - View().Size() : Vec2(0);
}

float UiScrollView::Position(int axis) const {
    const float overhang = Overhang()[axis];
    if (overhang <= Negligible) return static_cast<float>(axis);
    return Clamp01((View().LocalRect().Min() - InView(*content).Min())[axis] / overhang);
}

void UiScrollView::SetPosition(int axis, float position) {
    Canvas::LayOutAll();
    StopMovement();
    if (!content) return;
    Vec2 step(0);
    step[axis] = (View().LocalRect().Min() - InView(*content).Min())[axis] - position * Overhang()[axis];
    MoveBy(step);
}

void UiScrollView::Reveal(const UiRect& target) {
    Canvas::LayOutAll();
    StopMovement();
    const Rect view = View().LocalRect(), box = InView(target);
    MoveBy(glm::max(view.Min() - box.Min(), Vec2(0)) + glm::min(view.Max() - box.Max(), Vec2(0)));
}

Vec2 UiScrollView::MoveBy(Vec2 step) {
    if (!content) return Vec2(0);
    const Vec2 gap = View().LocalRect().Min() - InView(*content).Min();
    const Vec2 overhang = Overhang();
    for (const int axis : {0, 1}) {
        // Content that is all in view rests where its pivot says.
        const float hidden = overhang[axis] > 0 ? Clamp(gap[axis] - step[axis], 0, overhang[axis])
                                                : overhang[axis] * content->Pivot()[axis];
        step[axis] = gap[axis] - hidden;
        if (!(axis == 0 ? horizontal : vertical) || !(std::abs(step[axis]) >= Negligible)) step[axis] = 0;
    }
    content->SetPosition(content->Position() + step);
    UpdateScrollbar();
    return step;
}

void UiScrollView::Settle() {
    MoveBy(Vec2(0));
}

void UiScrollView::UpdateScrollbar() {
    if (!scrollbar) return;
    if (std::exchange(motion->followed, scrollbar) != scrollbar)
        scrollbar->Moved.Add(this, [this, bar = scrollbar](float position) { SetPosition(bar->vertical, position); });
    const int axis = scrollbar->vertical;
    const bool needed = Overhang()[axis] > Negligible;
    scrollbar->Owner().SetActive(needed);
    if (needed) scrollbar->Show(Position(axis), View().Size()[axis] / content->Size()[axis]);
}

bool UiScrollView::WantsDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void UiScrollView::OnBeginDrag(const PointerEvent& event) {
    motion->pointer = event.id;
}

void UiScrollView::OnDrag(const PointerEvent& event) {
    if (motion->pointer == event.id) motion->dragged += MoveBy(glm::inverse(View().Transform().axes) * event.delta);
}

void UiScrollView::OnEndDrag(const PointerEvent& event) {
    if (motion->pointer == event.id) motion->pointer.reset();
}

bool UiScrollView::OnWheel(float notches) {
    const int axis = vertical ? 1 : 0;
    if (Overhang()[axis] <= Negligible) return false;
    Vec2 step(0);
    step[axis] = notches * LinesPerNotch * wheelSensitivity * (vertical ? -1 : 1);
    StopMovement();
    return MoveBy(step) != Vec2(0);
}

void UiScrollView::OnDisable() {
    StopMovement();
    motion->pointer.reset();
}

void UiScrollView::OnLateUpdate() {
    const float delta = Time::RealDelta();
    const Vec2 dragged = std::exchange(motion->dragged, Vec2(0));
    Vec2& velocity = motion->velocity;
    if (delta <= 0) return;
    if (motion->pointer) {
        velocity = Lerp(velocity, dragged / delta, SpeedResponse * delta);
    } else if (velocity != Vec2(0)) {
        velocity *= std::pow(decelerationRate, delta);
        if (Length(velocity) < RestingSpeed || MoveBy(velocity * delta) == Vec2(0)) StopMovement();
    }
}

}  // namespace Engine
