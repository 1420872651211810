/*
 * Keeps each graphic's mesh and decides when it must be built again. Setters that alter the
 * picture mark the mesh stale and notify the frame; the work waits until `RefreshMesh`, which
 * calls `BuildMesh` and then lays shadow and outline copies beneath the result. The tint is kept
 * out of the mesh, so a control can fade it without any rebuilding.
 */
#include "engine/canvas/UiGraphic.h"

#include "engine/canvas/Atlas.h"

namespace Engine {
namespace {

// Half the square root of two, which puts the diagonal copies at the same distance as the straight
// ones.
constexpr float Diagonal = 0.7071f;
constexpr Vec2 AllRound[] = {{1, 0},  {Diagonal, Diagonal},   {0, 1},  {-Diagonal, Diagonal},
                             {-1, 0}, {-Diagonal, -Diagonal}, {0, -1}, {Diagonal, -Diagonal}};

/// Adds the silhouette of `picture` in one colour, moved by whole pixels so that it stays as sharp as the original.
void AddSilhouette(UiMesh& mesh, const UiMesh& picture, Vec2 offset, Color color) {
    const int first = mesh.VertexCount();
    // An offset of 1 at 1.3 pixels per unit becomes one pixel, about 0.77 units. Anything smaller
    // still moves by one pixel, while an axis at 0 stays put because its sign is 0.
    offset =
        glm::sign(offset) * glm::max(glm::round(glm::abs(offset) * mesh.pixelsPerUnit), Vec2(1)) / mesh.pixelsPerUnit;
    for (const UiVertex& vertex : picture.vertices)
        mesh.AddVertex(vertex.position + offset, color.WithAlpha(color.a * vertex.color.a / 255), vertex.uv);
    for (const uint32_t index : picture.indices) mesh.indices.push_back(first + index);
}

}  // namespace

UiGraphic& UiGraphic::SetColor(Color value) {
    if (Change(color, value)) InvalidateMesh();
    return *this;
}

UiGraphic& UiGraphic::SetHitTarget(bool value) {
    // Nothing drawn depends on this, so the mesh stays valid.
    hitTarget = value;
    return *this;
}

UiGraphic& UiGraphic::SetShadow(Vec2 offset, Color shadowColor) {
    if (Change(shadow, {offset, shadowColor})) InvalidateMesh();
    return *this;
}

UiGraphic& UiGraphic::SetOutline(float distance, Color outlineColor) {
    if (Change(outline, {Vec2(distance), outlineColor})) InvalidateMesh();
    return *this;
}

void UiGraphic::SetTint(Color value) {
    if (value == Tint()) return;
    *tint = value;
    if (IsRunning()) Frame().InvalidatePicture();
}

void UiGraphic::InvalidateMesh() {
    // Set even when not running, so a change made while disabled shows up later.
    built->stale = true;
    if (IsRunning()) Frame().InvalidatePicture();
}

void UiGraphic::InvalidateMeshAndLayout() {
    InvalidateMesh();
    if (!IsRunning()) return;
    UiRect& rect = Frame();
    const UiRect* parent = rect.Parent();
    // The preferred size matters only to a size fitter here or a layout on the parent; otherwise
    // the layout is left alone.
    if (rect.Running().sizeFitter || (parent && parent->Running().layout)) rect.InvalidateLayout();
}

bool UiGraphic::RefreshMesh(const Rect& box, float pixelsPerUnit, Atlas& atlas) {
    UiMesh& mesh = built->mesh;
    // The atlas generation counts as well, because the mesh holds texture coordinates into that
    // atlas.
    if (!built->stale && built->box == box && mesh.pixelsPerUnit == pixelsPerUnit &&
        built->atlasGeneration == atlas.Generation())
        return false;
    mesh.Clear();
    mesh.atlas = &atlas;
    mesh.pixelsPerUnit = pixelsPerUnit;
    BuildMesh(mesh);
    AddEffects(mesh);
    built->box = box;
    // Taken after the effects, so that a shadow reaching past the picture is not culled with it.
    built->bounds = mesh.Bounds();
    built->atlasGeneration = atlas.Generation();
    built->stale = false;
    return true;
}

void UiGraphic::AddEffects(UiMesh& mesh) const {
    if (shadow.color.a <= 0 && outline.color.a <= 0) return;
    const UiMesh picture = mesh;
    mesh.vertices.clear();
    mesh.indices.clear();
    if (shadow.color.a > 0) AddSilhouette(mesh, picture, shadow.offset, shadow.color);
    // An alpha of 0.5 gives layers of about 0.206, and three of them leave 0.794 cubed, or 0.5, of
    // what lies behind.
    if (outline.color.a > 0) {
        // About three of the copies cover any one point of the outline; together they give it its alpha.
        const Color layer = outline.color.WithAlpha(1 - std::cbrt(1 - std::min(outline.color.a, 1.f)));
        for (const Vec2 direction : AllRound) AddSilhouette(mesh, picture, direction * outline.offset, layer);
    }
    // The picture goes in last, so it is drawn over its own effects.
    const int first = mesh.VertexCount();
    mesh.vertices.insert(mesh.vertices.end(), picture.vertices.begin(), picture.vertices.end());
    for (const uint32_t index : picture.indices) mesh.indices.push_back(first + index);
}

}  // namespace Engine
