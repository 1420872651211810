/*
 * Keeps the material slots of a drawn component, answers whether it is in view, and keeps the
 * scene's record of it up to date. Enabling and moving it lead to BoundsChanged(), which marks it
 * stale in the RenderScene; disabling removes it. IsVisible() tests the cameras afresh on each
 * call, while IsShownIn() decides for a single draw list.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/RenderScene.h"

namespace Engine {

std::shared_ptr<Material> Renderer::GetMaterial(int slot) const {
    return slot >= 0 && slot < static_cast<int>(materials.size()) ? materials[slot] : nullptr;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material, int slot) {
    // Slots passed over stay null: setting slot 3 of an empty list makes four. A negative slot
    // skips this line and makes at() throw.
    if (slot >= static_cast<int>(materials.size())) materials.resize(slot + 1);
    materials.at(slot) = std::move(material);
}

Bounds Renderer::WorldBounds() const {
    const Bounds bounds = ComputeBounds();
    return bounds.IsEmpty() ? Bounds::Around(Owner().Position(), {}) : bounds;
}

bool Renderer::IsVisible() const {
    if (!IsRunning() || forceOff) return false;
    const Bounds bounds = ComputeBounds();
    return std::ranges::any_of(RenderScene::Get().cameras, [&](const Camera* camera) {
        return (camera->cullingMask >> Owner().Layer() & 1) && camera->ViewFrustum().Intersects(bounds);
    });
}

bool Renderer::IsShownIn(const DrawList& list) const {
    if (forceOff || !list.Takes(Owner().Layer(), shadows)) return false;
    const LodGroup* group = detail->group;
    if (!group) return true;
    const int level = group->LevelFrom(list.GetView().eye, list.GetView().lodHeightPerMetre);
    // A renderer of levels 0 and 1 holds the bits 011, so level 2 hides it. A negative level must
    // be caught before the shift.
    return level >= 0 && (detail->levels >> level & 1);
}

void Renderer::OnEnable() {
    BoundsChanged();
}

void Renderer::OnDisable() {
    RenderScene::Get().renderers.Remove(*this);
}

void Renderer::BoundsChanged() {
    if (IsRunning() && filing->staleEntry < 0) RenderScene::Get().renderers.MarkStale(*this);
}

}  // namespace Engine
