/*
 * Settles which order and scale apply to a canvas and reports changes to its rect. A nested canvas
 * walks up through the enclosing ones, for its order as far as the first that has one and for its
 * scale up to the root. Layout and hit tests are passed on to the `CanvasSystem`.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/system/Screen.h"

namespace Engine {

Canvas& Canvas::Create(std::string name, int sortingOrder, const CanvasScaling& scaling) {
    Object& root = Object::Create(std::move(name));
    // The rect is there before the canvas, whose `OnEnable` enters it into `Frame()`.
    root.Add<UiRect>();
    Canvas& canvas = root.Add<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    canvas.SetScaling(scaling);
    return canvas;
}

const Canvas* Canvas::Enclosing() const {
    // Starts at the parent, or the canvas would find itself. Inactive canvases count as well.
    return Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>(Include::Inactive) : nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* enclosing = Enclosing();
    return enclosing ? enclosing->Root() : *this;
}

int Canvas::SortingOrder() const {
    if (order) return *order;
    const Canvas* enclosing = Enclosing();
    return enclosing ? enclosing->SortingOrder() : 0;
}

void Canvas::SetSortingOrder(int value) {
    if (Change(order, value)) Frame().InvalidatePicture();
}

void Canvas::ClearSortingOrder() {
    if (Change(order, std::nullopt)) Frame().InvalidatePicture();
}

void Canvas::SetScaling(const CanvasScaling& value) {
    scaling = value;
    Frame().InvalidateLayout();
}

float Canvas::ScaleFactor() const {
    const CanvasScaling& rule = Root().scaling;
    // At least one pixel each way, so that a screen of size zero does not lead to a division by
    // zero below.
    const Vec2 ratio = glm::max(Screen::Size(), Vec2(1)) / rule.reference;
    if (rule.mode == CanvasScaling::Expand || ratio.x == ratio.y) return std::min(ratio.x, ratio.y);
    // Equals x^(1 - match) * y^match. With ratios of 2 and 1 and a match of 0.5 it gives 2 *
    // 0.5^0.5, about 1.41.
    return ratio.x * std::pow(ratio.y / ratio.x, rule.match);
}

void Canvas::LayOutAll() {
    CanvasSystem::Get().LayOut();
}

UiGraphic* Canvas::HitTest(Vec2 screen) {
    return CanvasSystem::Get().HitTest(screen);
}

CanvasGroup& CanvasGroup::SetAlpha(float value) {
    if (Change(alpha, Clamp01(value))) Frame().InvalidatePicture();
    return *this;
}

CanvasGroup& CanvasGroup::SetBlocksPointer(bool value) {
    if (Change(blocksPointer, value)) Frame().InvalidatePicture();
    return *this;
}

}  // namespace Engine
