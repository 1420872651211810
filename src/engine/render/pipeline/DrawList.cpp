#include "engine/render/pipeline/DrawList.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

constexpr int Vacant = -1;
constexpr int Joined = -1;  ///< the first instance of a batch that another's call draws
constexpr std::size_t SmallestTable = 256;
constexpr float GlossyFrom = 0.5f;

/// Shadows fade out before the shadow distance and a lamp gives nothing beyond its reach, so these features change no
/// pixel of a copy that stands where they were not asked for. Otherwise a shape would cost a call on each side of the
/// shadow distance and of every lamp's reach.
constexpr unsigned WhereItStands = Shader::Shadowed | Shader::SoftShadows | Shader::Lamplit;
/// Batches that differ only in those features are drawn as one when no more copies than this would be shaded for them
/// in vain: a software rasteriser pays for every feature in every pixel.
constexpr int FewCopies = 32;

bool CanJoin(const DrawBatch& a, const DrawBatch& b) {
    return a.shape == b.shape && a.features == b.features && a.mirrored == b.mirrored;
}

/// Whether the two would be one batch but for where their copies stand.
bool AlikeButWhere(const DrawBatch& a, const DrawBatch& b) {
    return a.shape == b.shape && (a.features & ~WhereItStands) == (b.features & ~WhereItStands) &&
           a.mirrored == b.mirrored;
}

/// The copies that would be shaded for features that they do not need, were the two drawn as one.
int CopiesInVain(const DrawBatch& a, const DrawBatch& b) {
    const unsigned both = a.features | b.features;
    return (both != a.features ? a.instanceCount : 0) + (both != b.features ? b.instanceCount : 0);
}

std::size_t Hash(const DrawBatch& batch) {
    const auto bits = [](const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
    const std::uint64_t mixed = bits(batch.shape.mesh) + 31 * bits(batch.shape.material) +
                                7 * bits(batch.shape.tiling) + 131ull * batch.shape.indices.first + batch.features;
    return (mixed * 0x9E3779B97F4A7C15u) >> 40;
}

bool SameCopy(const Gl::Instance& a, const Gl::Instance& b) {
    return a.rowX == b.rowX && a.rowY == b.rowY && a.rowZ == b.rowZ && a.color == b.color;
}

/// Whether a batch of the stream can be drawn by the call before it, which is also of the stream and whose triangles
/// end where the batch's begin.
bool JoinsStreamed(const DrawBatch& before, const Gl::Instance& beforeCopy, const DrawBatch& batch,
                   const Gl::Instance& copy) {
    return !before.shape.mesh && before.shape.material == batch.shape.material &&
           before.shape.tiling == batch.shape.tiling && before.features == batch.features &&
           before.mirrored == batch.mirrored && SameCopy(beforeCopy, copy) &&
           before.shape.indices.first + before.shape.indices.count == batch.shape.indices.first;
}

/// The stream's triangles may carry colours of their own, so they always read them.
unsigned FeaturesOf(const DrawShape& shape, const DrawPlace& place) {
    const Material& material = *shape.material;
    const unsigned own = (material.texture ? Shader::Textured : 0u) |
                         (material.smoothness > GlossyFrom ? Shader::Glossy : 0u) |
                         (!shape.mesh || shape.mesh->HasColors() ? Shader::Colored : 0u);
    return (own | place.features) & material.shader.features;
}

/// Opaque batches go by program and then from near to far, which lets the depth test save shading; blended ones from
/// far to near.
bool DrawnBefore(const DrawBatch& a, const DrawBatch& b) {
    const Material& first = *a.shape.material;
    const Material& second = *b.shape.material;
    if (first.renderQueue != second.renderQueue) return first.renderQueue < second.renderQueue;
    if (first.IsBlended()) return a.distanceSquared > b.distanceSquared;
    if (&first.shader != &second.shader) return first.shader.name > second.shader.name;
    return std::tie(b.features, a.distanceSquared) < std::tie(a.features, b.distanceSquared);
}

}  // namespace

void DrawList::Begin(const View& passView) {
    view = &passView;
    frustum = view->frustum;
    rangeSquared = Square(view->range);
    forShadows = false;
    arrivals.clear();
    batches.clear();
    table.assign(std::max(table.size(), SmallestTable), Vacant);
    stream.vertices.clear();
    stream.indices.clear();
}

void DrawList::BeginShadows(const View& passView, const Frustum& casters) {
    Begin(passView);
    frustum = casters;
    forShadows = true;
}

DrawPlace DrawList::Locate(const Bounds& bounds, bool receivesShadows) const {
    DrawPlace place;
    place.distanceSquared = bounds.DistanceSquared(view->eye);
    place.lodDistanceSquared = place.distanceSquared / Square(view->lodBias);
    if (forShadows) return place;

    place.blendOrder = LengthSquared((bounds.min + bounds.max) * 0.5f - view->eye);
    if (receivesShadows && place.distanceSquared < Square(view->shadowDistance))
        place.features = Shader::Shadowed | (view->softShadows ? Shader::SoftShadows : 0u);
    for (const Lamp& lamp : view->lamps)
        if (bounds.DistanceSquared(lamp.center) < Square(lamp.radius)) place.features |= Shader::Lamplit;
    return place;
}

void DrawList::Add(const DrawShape& shape, const Gl::Instance& instance, const DrawPlace& place) {
    const bool blended = shape.material->IsBlended();
    if (shape.indices.count == 0 || (blended && forShadows)) return;

    const DrawBatch wanted{shape, forShadows ? 0 : FeaturesOf(shape, place), instance.IsMirrored(),
                           blended ? place.blendOrder : place.distanceSquared};
    int index = static_cast<int>(batches.size());
    if (blended)
        batches.push_back(wanted);
    else
        index = BatchFor(wanted);

    DrawBatch& batch = batches[index];
    ++batch.instanceCount;
    batch.distanceSquared = std::min(batch.distanceSquared, wanted.distanceSquared);
    arrivals.push_back({instance, index});
}

void DrawList::AddCopies(const InstancedDraw& draw, std::span<const Mat4> transforms, float maxDistance) {
    if (!Takes(draw.layer, draw.shadows) || draw.mesh->LocalBounds().IsEmpty()) return;
    const Vec3 center = draw.mesh->LocalBounds().Center();
    const Vec3 extents = draw.mesh->LocalBounds().Extents();
    for (const Mat4& transform : transforms) {
        const Mat3 basis(transform);
        const Vec3 position(transform[3]);
        if (LengthSquared(OnMap(position - view->eye)) > Square(maxDistance)) continue;
        const Vec3 middle = position + basis * center;
        const Vec3 reach = Mat3(glm::abs(basis[0]), glm::abs(basis[1]), glm::abs(basis[2])) * extents;
        const Bounds bounds{middle - reach, middle + reach};
        if (!Sees(bounds)) continue;

        const DrawPlace place = Locate(bounds, draw.receiveShadows);
        const Mesh& mesh = draw.mesh->ForDistance(place.lodDistanceSquared);
        Gl::Instance instance = Gl::Instance::Of(basis, view->Relative(position));
        instance.color = draw.material->color;
        Add({&mesh, mesh.Range(draw.subMesh, draw.subMesh + 1), draw.material.get()}, instance, place);
    }
}

void DrawList::AddStreamed(std::size_t firstIndex, const Renderer& renderer, const Bounds& bounds) {
    if (renderer.materials.empty() || !renderer.materials[0]) return;
    const Material& material = *renderer.materials[0];
    const Gl::IndexRange range{static_cast<int>(firstIndex), static_cast<int>(stream.indices.size() - firstIndex)};
    const std::optional<Vec4>& tiling = renderer.overrides.tiling;
    Add({nullptr, range, &material, tiling ? &*tiling : nullptr},
        {.color = renderer.overrides.color.value_or(material.color)}, Locate(bounds, renderer.receiveShadows));
}

int& DrawList::SlotFor(const DrawBatch& wanted) {
    const std::size_t mask = table.size() - 1;
    std::size_t slot = Hash(wanted) & mask;
    while (table[slot] != Vacant && !CanJoin(batches[table[slot]], wanted)) slot = (slot + 1) & mask;
    return table[slot];
}

int DrawList::BatchFor(const DrawBatch& wanted) {
    if (2 * batches.size() >= table.size()) GrowTable();
    int& slot = SlotFor(wanted);
    if (slot == Vacant) {
        slot = static_cast<int>(batches.size());
        batches.push_back(wanted);
    }
    return slot;
}

void DrawList::GrowTable() {
    table.assign(std::bit_ceil(4 * batches.size()), Vacant);
    for (std::size_t i = 0; i < batches.size(); ++i) SlotFor(batches[i]) = static_cast<int>(i);
}

void DrawList::JoinAcrossPlaces() {
    const auto key = [&](int index) {
        const DrawShape& shape = batches[index].shape;
        return std::tuple(shape.mesh, shape.indices.first, shape.material, shape.tiling, batches[index].mirrored);
    };
    order.clear();
    for (int index = 0; index < std::ssize(batches); ++index)
        if (batches[index].shape.mesh && !batches[index].shape.material->IsBlended()) order.push_back(index);
    std::ranges::sort(order, {}, key);

    joinedInto.resize(batches.size());
    std::iota(joinedInto.begin(), joinedInto.end(), 0);
    for (auto first = order.begin(); first != order.end();) {
        const auto end = std::find_if(first, order.end(), [&](int index) { return key(index) != key(*first); });
        for (auto into = first; into != end; ++into) {
            DrawBatch& kept = batches[*into];
            for (auto other = into + 1; other != end && kept.instanceCount > 0; ++other) {
                DrawBatch& joined = batches[*other];
                if (joined.instanceCount == 0 || !AlikeButWhere(kept, joined) || CopiesInVain(kept, joined) > FewCopies)
                    continue;
                kept.features |= joined.features;
                kept.instanceCount += joined.instanceCount;
                kept.distanceSquared = std::min(kept.distanceSquared, joined.distanceSquared);
                joined.instanceCount = 0;
                joinedInto[*other] = *into;
            }
        }
        first = end;
    }
    for (Arrival& arrival : arrivals) arrival.batch = joinedInto[arrival.batch];
}

void DrawList::SortBatches() {
    order.clear();
    for (int index = 0; index < std::ssize(batches); ++index)
        if (batches[index].instanceCount > 0) order.push_back(index);
    std::ranges::stable_sort(order, [&](int a, int b) { return DrawnBefore(batches[a], batches[b]); });
}

void DrawList::Finish() {
    if (!forShadows) JoinAcrossPlaces();
    SortBatches();
    streamedInstance.assign(batches.size(), nullptr);
    for (const Arrival& arrival : arrivals)
        if (!batches[arrival.batch].shape.mesh) streamedInstance[arrival.batch] = &arrival.instance;

    // The stream's triangles are laid out again in the order of drawing, so that neighbours can share a call.
    drawnStream.clear();
    ordered.clear();
    opaqueCount = 0;
    int nextInstance = 0;
    const Gl::Instance* lastStreamed = nullptr;  ///< the copy of the last batch, when it is of the stream
    for (int index : order) {
        DrawBatch& batch = batches[index];
        const Gl::Instance* streamed = streamedInstance[index];
        if (streamed) {
            const auto from = stream.indices.begin() + batch.shape.indices.first;
            batch.shape.indices.first = static_cast<int>(drawnStream.size());
            drawnStream.insert(drawnStream.end(), from, from + batch.shape.indices.count);
        }
        if (streamed && lastStreamed && JoinsStreamed(ordered.back(), *lastStreamed, batch, *streamed)) {
            ordered.back().shape.indices.count += batch.shape.indices.count;
            batch.firstInstance = Joined;
        } else {
            batch.firstInstance = nextInstance;
            nextInstance += batch.instanceCount;
            if (!ordered.empty() && CanJoin(ordered.back(), batch)) {
                ordered.back().instanceCount += batch.instanceCount;
            } else {
                ordered.push_back(batch);
                lastStreamed = streamed;
            }
        }
        if (!batch.shape.material->IsBlended()) opaqueCount = ordered.size();
    }
    stream.indices.swap(drawnStream);

    if (instances.size() < arrivals.size()) instances.resize(arrivals.size());
    for (const Arrival& arrival : arrivals) {
        int& slot = batches[arrival.batch].firstInstance;
        if (slot != Joined) instances[slot++] = arrival.instance;
    }
}

}  // namespace Engine
