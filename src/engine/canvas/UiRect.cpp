#include "engine/canvas/UiRect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/LayoutPass.h"
#include "engine/system/Screen.h"

namespace Engine {

Rect ScreenTransform::ToScreen(const Rect& local) const {
    const Vec2 center = ToScreen(local.Center());
    const Vec2 reach = (glm::abs(axes[0] * local.width) + glm::abs(axes[1] * local.height)) / 2.f;
    return Rect::Between(center - reach, center + reach);
}

UiRect& UiRect::Place(const Placement& value) {
    if (value == placement) return *this;
    const bool resized = value.sizeDelta != placement.sizeDelta ||
                         value.anchorMax - value.anchorMin != placement.anchorMax - placement.anchorMin;
    placement = value;
    const UiRect* parent = Parent();
    if (resized || (parent && parent->Running().layout))
        InvalidateLayout();
    else
        InvalidatePicture();
    return *this;
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    return Place({min, max, Pivot(), Position(), SizeDelta()});
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
    return Place({AnchorMin(), AnchorMax(), pivot, Position(), SizeDelta()});
}

UiRect& UiRect::SetPosition(Vec2 position) {
    return Place({AnchorMin(), AnchorMax(), Pivot(), position, SizeDelta()});
}

UiRect& UiRect::SetSizeDelta(Vec2 sizeDelta) {
    return Place({AnchorMin(), AnchorMax(), Pivot(), Position(), sizeDelta});
}

UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max) {
    if (min == OffsetMin() && max == OffsetMax()) return *this;
    return Place(At::Corners(AnchorMin(), AnchorMax(), min, max, Pivot()));
}

UiRect& UiRect::SetScale(float scale) {
    if (Vec2(Owner().LocalScale()) != Vec2(scale)) Owner().SetLocalScale(Vec3(scale));
    return *this;
}

UiRect& UiRect::SetRotation(float degrees) {
    const Quat rotation = AngleAxis(degrees, Axis::Forward);
    if (rotation != Owner().LocalRotation()) Owner().SetLocalRotation(rotation);
    return *this;
}

const Canvas* UiRect::RootCanvas() const {
    const Canvas* canvas = Owner().Get<Canvas>();
    return canvas && canvas->IsRoot() ? canvas : nullptr;
}

Vec2 UiRect::Size() const {
    if (const Canvas* canvas = RootCanvas()) return Screen::Size() / canvas->ScaleFactor();
    const UiRect* parent = AnchorMin() != AnchorMax() ? Parent() : nullptr;
    return placement.SizeIn(parent ? parent->Size() : Vec2(0));
}

ScreenTransform UiRect::Transform() const {
    if (const Canvas* canvas = RootCanvas()) return {Screen::Size() * Pivot(), glm::mat2(canvas->ScaleFactor())};
    const UiRect* parent = Parent();
    return parent ? TransformIn(parent->Transform(), parent->LocalRect()) : TransformIn({}, {});
}

ScreenTransform UiRect::TransformIn(const ScreenTransform& parent, const Rect& parentBox) const {
    ScreenTransform transform{parent.ToScreen(placement.PivotIn(parentBox)), parent.axes};
    if (Owner().LocalRotation().w != 1) transform.axes *= glm::mat2(glm::mat3_cast(Owner().LocalRotation()));
    transform.axes[0] *= Owner().LocalScale().x;
    transform.axes[1] *= Owner().LocalScale().y;
    return transform;
}

UiRect& UiRect::SetScreenPosition(Vec2 screen) {
    const UiRect* parent = Parent();
    if (!parent) return SetPosition(screen);
    return SetPosition(Position() + parent->FromScreen(screen) - placement.PivotIn(parent->LocalRect()));
}

UiRect& UiRect::MoveUnder(UiRect& parent) {
    const Vec2 size = Size();
    const Vec2 screen = Transform().origin;
    Owner().SetParent(&parent.Owner(), Keep::LocalPose);
    return SetSize(size).SetScreenPosition(screen);
}

void UiRect::LayOutNow() {
    if (Owner().IsActive()) LayoutPass::Run(*this);
}

void UiRect::InvalidateLayout() {
    state->layoutStale = true;
    if (!IsRunning()) return;
    for (UiRect* group = Parent(); group && group->Running().layout; group = group->Parent())
        group->state->layoutStale = true;
    CanvasSystem::Get().InvalidateLayout();
}

void UiRect::InvalidatePicture() {
    if (IsRunning()) CanvasSystem::Get().InvalidatePicture();
}

void UiRect::OnDisable() {
    if (UiRect* parent = Parent()) parent->InvalidateLayout();
    CanvasSystem::Get().InvalidatePicture();
}

}  // namespace Engine
