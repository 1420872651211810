#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;
class LodGroup;
class Material;

enum class ShadowCasting { Off, On, ShadowsOnly };

/// What one renderer shows in place of its materials' own values. Colours do not stop renderers being drawn together.
struct PropertyBlock {
    static constexpr int EverySlot = -1;

    std::optional<Color> color;  ///< "_BaseColor" or "_Color"
    std::optional<Vec4> tiling;  ///< "_BaseMap_ST"
    int slot = EverySlot;        ///< the one material that they apply to

    bool AppliesTo(int materialSlot) const { return slot == EverySlot || slot == materialSlot; }
};

/// Anything on an object that cameras see: the base of meshes, lines, text and particles.
///
/// It is drawn while it is running. A renderer that does not move costs nothing until a camera looks its way.
class Renderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> materials;  ///< one for each sub-mesh; an empty slot is not drawn
    PropertyBlock overrides;
    ShadowCasting shadows = ShadowCasting::On;
    bool receiveShadows = true;
    bool forceOff = false;  ///< hides it without touching `IsEnabled`, which stays its owner's to set
    bool isStatic = false;  ///< the author's promise that it is scenery and stays where it is

    /// None for a slot that it lacks.
    std::shared_ptr<Material> GetMaterial(int slot = 0) const;
    void SetMaterial(std::shared_ptr<Material> material, int slot = 0);
    void SetColor(Color color) { overrides.color = color; }

    /// The box round what it draws; a point at its object when that is nothing. Also on an inactive object.
    Bounds WorldBounds() const;
    /// Whether it lies in the view of any running camera. It does not depend on frames being drawn.
    bool IsVisible() const;

    /// For the pipeline: whether its level of detail is the one shown, and what to draw.
    bool IsShownIn(const DrawList& list) const;
    virtual void Submit(DrawList& list, const Bounds& bounds) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { BoundsChanged(); }

protected:
    /// Empty when there is nothing to draw.
    virtual Bounds ComputeBounds() const = 0;
    void BoundsChanged();

private:
    friend class LodGroup;
    friend class RendererGrid;

    struct Filing {
        int cell = -1;
        int entry = -1;
        int staleEntry = -1;
    };
    struct Detail {
        Ref<LodGroup> group;
        unsigned levels = 0;  ///< a bit for each level of the group that it belongs to
    };

    Transient<Filing> filing;
    Transient<Detail> detail;
};

}  // namespace Engine
