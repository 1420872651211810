#pragma once

#include "engine/canvas/Atlas.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/canvas/UiDrawList.h"
#include "engine/scene/Scene.h"

#include <optional>

namespace Engine {

/// The canvases of a scene, from rects to triangles in three steps: layout, placing on the screen, composing.
///
/// Each step runs when its result is asked for and something has changed since, so a still interface costs nothing and
/// a run without a display never paints a glyph.
class CanvasSystem final : public SceneSystem {
public:
    /// Work done since the scene began.
    struct Work {
        int blocksLaidOut = 0;
        int meshesBuilt = 0;
        int listsComposed = 0;

        bool operator==(const Work&) const = default;
    };

    CanvasSystem();
    ~CanvasSystem() override;

    static CanvasSystem& Get() { return Scene::System<CanvasSystem>(); }

    void InvalidateLayout() { layoutStale = placedStale = listStale = true; }
    void InvalidatePicture() { placedStale = listStale = true; }

    void LayOut();
    /// The graphics of all enabled canvases, bottom to top. Valid until anything on a canvas changes.
    const std::vector<PlacedGraphic>& Placed();
    const UiDrawList& Compose();
    UiGraphic* HitTest(Vec2 screen);
    const Work& WorkDone() const { return work; }

    void BeforeUpdate() override { pointers.Route(); }
    void AfterLateUpdate() override { LayOut(); }

private:
    void Place(const UiRect& rect, PlacedGraphic inherited);

    Vec2 screenSize{0};
    bool layoutStale = true;
    bool placedStale = true;
    bool listStale = true;
    std::vector<PlacedGraphic> placed;
    int layers = 0;
    std::optional<Atlas> atlas;
    UiDrawList list;
    CanvasRenderer renderer;
    PointerRouter pointers;
    Work work;
};

}  // namespace Engine
