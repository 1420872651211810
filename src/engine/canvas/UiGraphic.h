#pragma once

#include "engine/canvas/UiMesh.h"
#include "engine/canvas/UiRect.h"

#include <optional>

namespace Engine {

/// Something drawn in a rect; an object has at most one. It keeps its mesh until its look, its size or the scale of the
/// screen changes. Disabling it hides it and leaves its children.
///
/// For a drawing of your own, derive from it, override `BuildMesh` and call `InvalidateMesh` when the picture changes.
class UiGraphic : public UiComponent {
public:
    static constexpr Color DefaultEffectColor{0, 0, 0, 0.5f};

    Color GetColor() const { return color; }
    UiGraphic& SetColor(Color value);
    UiGraphic& SetAlpha(float alpha) { return SetColor(color.WithAlpha(alpha)); }

    /// Whether the pointer stops here. On by default.
    bool IsHitTarget() const { return hitTarget; }
    UiGraphic& SetHitTarget(bool value);

    /// A copy of the picture behind it, moved by `offset`. A clear colour takes it away.
    UiGraphic& SetShadow(Vec2 offset = {1, -1}, Color shadowColor = DefaultEffectColor);
    /// Copies all round the picture, `distance` away.
    UiGraphic& SetOutline(float distance = 1, Color outlineColor = DefaultEffectColor);

    /// Multiplies everything drawn. It belongs to the control that shows its state on this graphic.
    Color Tint() const { return *tint ? **tint : Color::White; }
    void SetTint(Color value);

    /// Adds the graphic's triangles, in the rect's own units, to an empty mesh.
    virtual void BuildMesh(UiMesh& mesh) const = 0;
    void InvalidateMesh();
    /// What the graphic would like its rect to be along an axis (0 is x).
    virtual float PreferredSize(int /*axis*/) const { return 0; }

    /// For the canvas: builds the mesh again if it is out of date, and says whether it did.
    bool RefreshMesh(const Rect& box, float pixelsPerUnit, Atlas& atlas);
    const UiMesh& Mesh() const { return built->mesh; }
    const Rect& MeshBounds() const { return built->bounds; }

protected:
    /// For a change that alters both the picture and the preferred size.
    void InvalidateMeshAndLayout();

private:
    struct Effect {
        Vec2 offset{0};
        Color color = Color::Clear;

        bool operator==(const Effect&) const = default;
    };

    struct Built {
        UiMesh mesh;
        Rect box;
        Rect bounds;
        uint32_t atlasGeneration = 0;
        bool stale = true;
    };

    void OnEnable() final { Frame().Enter(&UiRect::Parts::graphic, this); }
    void OnDisable() final { Leave(&UiRect::Parts::graphic); }
    void AddEffects(UiMesh& mesh) const;

    Color color = Color::White;
    bool hitTarget = true;
    Effect shadow;
    Effect outline;
    Transient<std::optional<Color>> tint;
    Transient<Built> built;
};

}  // namespace Engine
