#include "game/track/PrefabTrackBuilder.h"

#include "engine/base/Format.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/track/RailNetwork.h"

#include <algorithm>
#include <map>

namespace Railway {

namespace {

constexpr float ShortestModule = 0.01f;  // metres
constexpr std::int64_t MaxVertices = 4'000'000;

/// A module in the frame of the track: x sideways, y up, z along it.
struct Source {
    MeshData mesh;                                     ///< one sub-mesh for each material
    std::vector<std::shared_ptr<Material>> materials;  ///< distinct, in the order of first appearance
    Bounds extent;

    int SlotOf(const std::shared_ptr<Material>& material) {
        if (std::ranges::find(materials, material) == materials.end()) materials.push_back(material);
        return static_cast<int>(std::ranges::find(materials, material) - materials.begin());
    }

    void Append(const MeshRenderer& renderer, const Mat4& toTrack) {
        MeshData part = renderer.GetMesh()->Data();
        const std::vector<MeshData::Indices> subMeshes = std::exchange(part.subMeshes, {});
        const int lastMaterial = std::max(static_cast<int>(renderer.materials.size()) - 1, 0);
        for (int i = 0; i < std::ssize(subMeshes); ++i) {
            MeshData::Indices& list = part.SubMesh(SlotOf(renderer.GetMaterial(std::min(i, lastMaterial))));
            list.insert(list.end(), subMeshes[i].begin(), subMeshes[i].end());
        }
        mesh.Append(part, toTrack);
        extent = mesh.ComputeBounds();
    }
};

std::map<std::pair<Identity, ModelAxis>, Source> cache;

const StartupHook resetHook(StartupHook::Reset, &PrefabTrackBuilder::ClearCache);

const Source& GetSource(const Object& module, ModelAxis axis) {
    const auto [entry, isNew] = cache.try_emplace({module.Id(), axis});
    if (!isNew) return entry->second;

    const Mat4 worldToTrack = Compose({}, AxisCorrection(axis)) * module.WorldToLocal();
    for (const MeshRenderer* renderer : module.GetAllInChildren<MeshRenderer>(Include::Inactive)) {
        const std::shared_ptr<Mesh>& mesh = renderer->GetMesh();
        if (!mesh) continue;
        if (mesh->IsReadable())
            entry->second.Append(*renderer, worldToTrack * renderer->Owner().LocalToWorld());
        else
            Log::Warning("[Railway] Меш '" + mesh->name +
                         "' недоступен для чтения в билде. Включите Read/Write в настройках импорта модели.");
    }
    return entry->second;
}

/// Straight track from the origin along +z, with its rail top at a height of 0.
MeshData LayCopies(const Source& source, int copies, float moduleLength, const RailNetwork& network) {
    const float railTop = network.prefabRailTop >= 0 ? network.prefabRailTop : source.extent.max.y;
    const Vec3 first = Vec3(network.prefabOffset, 0) - Vec3(0, railTop, source.extent.min.z);
    MeshData straight;
    for (int i = 0; i < copies; ++i)
        straight.Append(source.mesh, Compose(first + Axis::Forward * (moduleLength * static_cast<float>(i))));
    return straight;
}

void BendAlong(MeshData& mesh, const TrackSegment& segment, float stretch, const Object& space) {
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const Vec3 point = mesh.positions[i];
        const TrackPose pose = segment.GetPose(stretch * point.z);
        const Vec3 across = Cross(Axis::Up, pose.forward);
        const Vec3 right = LengthSquared(across) > 1e-8f ? Normalized(across) : Axis::Right;
        const Mat3 frame(right, Cross(pose.forward, right), pose.forward);
        mesh.positions[i] = space.InverseTransformPoint(pose.position + frame * Vec3(point.x, point.y, 0));
        mesh.normals[i] = space.InverseTransformDirection(frame * mesh.normals[i]);
    }
}

std::vector<std::shared_ptr<Material>> MaterialsFor(const Source& source, const RailNetwork& network) {
    std::vector<std::shared_ptr<Material>> materials = source.materials;
    const auto& overrides = network.prefabMaterialOverrides;
    for (size_t slot = 0; slot < std::min(materials.size(), overrides.size()); ++slot)
        if (overrides[slot]) materials[slot] = overrides[slot];
    return materials;
}

}  // namespace

TrackModel PrefabTrackBuilder::Build(const TrackSegment& segment, const Object& space, const RailNetwork& network) {
    if (!network.trackPrefab) return {};
    const Source& source = GetSource(*network.trackPrefab, network.prefabForward);
    if (source.mesh.positions.empty()) return {};

    const float moduleLength = network.moduleLength > ShortestModule ? network.moduleLength : source.extent.Size().z;
    if (moduleLength < ShortestModule) {
        Log::Warning("[Railway] Модуль пути имеет нулевую длину вдоль выбранной оси. Проверьте «Ось вдоль пути».");
        return {};
    }
    const int copies = std::max(1, RoundToInt(segment.Length() / moduleLength));
    if (copies * std::ssize(source.mesh.positions) > MaxVertices) {
        Log::Warning(
            Format("[Railway] Сегмент '{0}' слишком длинный для модуля ({1} вершин × {2}). Разбейте его на части.",
                   segment.Owner().name, source.mesh.VertexCount(), copies));
        return {};
    }
    TrackModel model{LayCopies(source, copies, moduleLength, network), MaterialsFor(source, network)};
    BendAlong(model.mesh, segment, segment.Length() / (moduleLength * static_cast<float>(copies)), space);
    return model;
}

void PrefabTrackBuilder::ClearCache() {
    cache.clear();
}

}  // namespace Railway
