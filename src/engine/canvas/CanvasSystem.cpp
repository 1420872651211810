/*
 * Turns the canvases of a scene into laid out rects, then a sorted list of placed graphics, then a
 * draw list, and finds the graphic under a point. Compose and HitTest both go through Placed,
 * which calls LayOut first, so callers need not order the steps. Each step clears its own stale
 * flag before it works, so that a change reported meanwhile marks it again.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutPass.h"
#include "engine/canvas/UiScrollView.h"
#include "engine/render/Graphics.h"
#include "engine/system/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

/// A pass can unsettle what it has been through, as when a scrollbar appears. The rest waits for the next frame.
constexpr int MostLayoutPasses = 4;

Rect WholeScreen() {
    return Rect::Between(Vec2(0), Screen::Size());
}

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> roots = Scene::FindAll<Canvas>();
    std::erase_if(roots, [](const Canvas* canvas) { return !canvas->IsRoot(); });
    return roots;
}

}  // namespace

CanvasSystem::CanvasSystem() {
    Graphics::DrawOverlay.Add(this, [this](RenderStats& stats) { renderer.Draw(Compose(), stats); });
}

CanvasSystem::~CanvasSystem() {
    Graphics::DrawOverlay.RemoveAll(this);
}

void CanvasSystem::LayOut() {
    // The exchange stores the new size and yields the old one, so a resize invalidates the layout
    // once.
    if (std::exchange(screenSize, Screen::Size()) != Screen::Size()) InvalidateLayout();
    for (int pass = 0; layoutStale && pass < MostLayoutPasses; ++pass) {
        layoutStale = false;
        for (Canvas* canvas : RootCanvases()) work.blocksLaidOut += LayoutPass::Run(canvas->Frame());
        for (UiScrollView* view : Scene::FindAll<UiScrollView>()) view->Settle();
    }
}

const std::vector<PlacedGraphic>& CanvasSystem::Placed() {
    LayOut();
    if (!std::exchange(placedStale, false)) return placed;
    placed.clear();
    layers = 0;
    for (const Canvas* canvas : RootCanvases()) {
        const UiRect& rect = canvas->Frame();
        Place(rect, {.transform = rect.Transform(),
                     .box = rect.LocalRect(),
                     .clip = WholeScreen(),
                     .canvasScale = canvas->ScaleFactor(),
                     .layer = ++layers});
    }
    // Sorting order decides and the layer breaks ties: (0,1), (5,2), (0,3) becomes (0,1), (0,3),
    // (5,2). The sort is stable because graphics of one layer must keep the order of the walk,
    // parents before children.
    const auto depth = [](const PlacedGraphic& graphic) { return std::pair(graphic.sortingOrder, graphic.layer); };
    if (!std::ranges::is_sorted(placed, {}, depth)) std::ranges::stable_sort(placed, {}, depth);
    return placed;
}

void CanvasSystem::Place(const UiRect& rect, PlacedGraphic inherited) {
    const UiRect::Parts& parts = rect.Running();
    // An object whose canvas is not among its running parts drops out with its whole subtree.
    if (!parts.canvas && rect.Owner().Get<Canvas>()) return;
    // An object reports a change of scale or rotation only once its pose has been read since the last one.
    rect.Owner().Basis();

    if (parts.canvas && parts.canvas->HasOwnOrder()) {
        inherited.sortingOrder = parts.canvas->SortingOrder();
        inherited.layer = ++layers;
        // A canvas with its own order escapes the masks above it, but still inherits their alpha
        // and scale.
        inherited.clip = WholeScreen();
    }
    if (parts.group) {
        inherited.alpha *= parts.group->Alpha();
        // Once a group has turned this off, no group further down can turn it on again.
        inherited.blocksPointer &= parts.group->BlocksPointer();
    }
    inherited.graphic = parts.graphic;
    if (parts.graphic) placed.push_back(inherited);
    // This follows the push, so a mask clips its descendants but not its own graphic.
    if (parts.mask) inherited.clip = inherited.clip.Intersection(inherited.transform.ToScreen(inherited.box));

    rect.ForEachChild([&](const UiRect& child) {
        PlacedGraphic below = inherited;
        below.transform = child.TransformIn(inherited.transform, inherited.box);
        below.box = child.LocalRectOf(child.Placed().SizeIn(inherited.box.Size()));
        Place(child, below);
    });
}

const UiDrawList& CanvasSystem::Compose() {
    Placed();
    // With nothing placed and no batches left, no atlas is made. If old batches remain, composing
    // goes ahead so that they are cleared.
    if (!std::exchange(listStale, false) || (placed.empty() && list.batches.empty())) return list;
    if (!atlas) atlas.emplace();
    ++work.listsComposed;
    work.meshesBuilt += list.Compose(placed, *atlas);

    // A full atlas is mostly pictures that are no longer shown. Only when one frame alone overflows it does it grow.
    for (int side = atlas->Side(); atlas->Overflowed() && side <= Atlas::LargestSide; side *= 2) {
        // The first retry keeps the side and only empties the atlas; later ones double it, as in
        // 1024, 2048, 4096.
        atlas->Reset(side);
        work.meshesBuilt += list.Compose(placed, *atlas);
    }
    return list;
}

UiGraphic* CanvasSystem::HitTest(Vec2 screen) {
    const std::vector<PlacedGraphic>& graphics = Placed();
    // The list runs bottom to top, so searching from its end finds the topmost match. The clip is
    // tested in screen pixels, the box in the graphic's own space.
    const auto hit = std::find_if(graphics.rbegin(), graphics.rend(), [&](const PlacedGraphic& candidate) {
        return candidate.blocksPointer && candidate.graphic->IsHitTarget() && candidate.clip.Contains(screen) &&
               candidate.box.Contains(candidate.transform.ToLocal(screen));
    });
    return hit == graphics.rend() ? nullptr : hit->graphic;
}

}  // namespace Engine
