/*
 * Sorts renderers into square map cells and submits those in view, testing whole cells before
 * single entries. A renderer's filing holds its index in the stale list and in its cell, so both
 * removals swap in the last element and must correct that element's index. Submit refiles all
 * stale renderers before it culls.
 */
#include "engine/render/pipeline/RendererGrid.h"

#include "engine/render/Renderer.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {
namespace {

constexpr float CellSize = 128;

}  // namespace

// Expects a renderer that is not in the list yet, since its filing has room for one stale index.
void RendererGrid::MarkStale(Renderer& renderer) {
    renderer.filing->staleEntry = static_cast<int>(stale.size());
    stale.push_back(&renderer);
}

void RendererGrid::Remove(Renderer& renderer) {
    Unfile(renderer);
    const int index = renderer.filing->staleEntry;
    if (index < 0) return;
    stale[index] = stale.back();
    stale[index]->filing->staleEntry = index;
    stale.pop_back();
    // Must come last: if the renderer was itself the final element, the lines above have just
    // written its index again.
    renderer.filing->staleEntry = -1;
}

void RendererGrid::Unfile(Renderer& renderer) {
    Renderer::Filing& filing = *renderer.filing;
    if (filing.cell < 0) return;
    Cell& cell = cells[filing.cell];
    cell.entries[filing.entry] = cell.entries.back();
    cell.entries[filing.entry].renderer->filing->entry = filing.entry;
    cell.entries.pop_back();
    // The box is not shrunk here but in Tighten, once for however many have left before the next
    // Submit.
    cell.loose = true;
    filing.cell = -1;
}

void RendererGrid::Refile(Renderer& renderer) {
    Renderer::Filing& filing = *renderer.filing;
    filing.staleEntry = -1;
    const Bounds bounds = renderer.ComputeBounds();
    // A pose that is not a number must not spoil the box of a whole cell.
    if (bounds.IsEmpty() || !std::isfinite(LengthSquared(bounds.max - bounds.min))) return Unfile(renderer);

    const int index = CellFor(bounds);
    // Taken only after CellFor, which may grow the vector and move its cells.
    Cell& cell = cells[index];
    if (index == filing.cell) {
        cell.entries[filing.entry].bounds = bounds;
    } else {
        Unfile(renderer);
        filing.cell = index;
        filing.entry = static_cast<int>(cell.entries.size());
        cell.entries.push_back({bounds, &renderer});
    }
    cell.bounds.Include(bounds);
}

int RendererGrid::CellFor(const Bounds& bounds) {
    const Vec3 place = bounds.Center() / CellSize;
    // Packs the x index into the high half and z into the low. A centre at x 300, z -10 falls in
    // column 2, row -1, and the 32-bit cast keeps the sign of the -1 from spilling into the x
    // half.
    const std::uint64_t key = std::uint64_t{static_cast<std::uint32_t>(FloorToInt(place.x))} << 32 |
                              static_cast<std::uint32_t>(FloorToInt(place.z));
    const auto [found, isNew] = cellByPlace.try_emplace(key, static_cast<int>(cells.size()));
    if (isNew) cells.emplace_back();
    return found->second;
}

void RendererGrid::Tighten(Cell& cell) {
    cell.bounds = {};
    for (const Entry& entry : cell.entries) cell.bounds.Include(entry.bounds);
    cell.loose = false;
}

void RendererGrid::Submit(DrawList& list) {
    for (Renderer* renderer : stale) Refile(*renderer);
    stale.clear();

    for (Cell& cell : cells) {
        // Emptied cells keep their slot, because cellByPlace refers to cells by index.
        if (cell.entries.empty()) continue;
        if (cell.loose) Tighten(cell);
        const Frustum::Overlap overlap = list.Classify(cell.bounds);
        if (overlap == Frustum::Overlap::Outside) continue;
        for (const Entry& entry : cell.entries) {
            if (overlap == Frustum::Overlap::Partly && !list.Sees(entry.bounds)) continue;
            if (entry.renderer->IsShownIn(list)) entry.renderer->Submit(list, entry.bounds);
        }
    }
}

}  // namespace Engine
