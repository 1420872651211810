/*
 * Lays copies of a track module along a segment. `GetSource` reads the module's meshes through
 * `ReadMesh` into one vertex list with triangles grouped by material, and caches the result.
 * `Build` then works out how many copies fit, places each vertex by the segment's pose at its
 * distance, and writes one sub-mesh for each material. The static buffers are overwritten by each
 * call, so calls must not overlap.
 */
#include "game/track/PrefabTrackBuilder.h"

#include "engine/base/Format.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/track/BuildBuffers.h"
#include "game/track/RailNetwork.h"

#include <algorithm>

namespace Railway {

namespace {

using TrackBuild::Reserved, TrackBuild::UnitOrZero;

// A configured module length up to this counts as unset, and a measured one below it cannot be
// laid.
constexpr float ShortestModule = 0.01f;  // metres
constexpr std::int64_t MaxVertices = 4'000'000;
// Below this squared length, up × forward is too short to give a direction: the track is
// practically vertical.
constexpr float LeastSquaredAcross = 1e-8f;

constexpr std::size_t UsualVertices = 4096, UsualIndices = 8192;
constexpr std::size_t UsualModuleVertices = 1024, UsualModuleIndices = 4096;

const StartupHook resetHook(StartupHook::Reset, &PrefabTrackBuilder::ClearCache);

}  // namespace

std::map<std::uint64_t, PrefabTrackBuilder::Source> PrefabTrackBuilder::cache;
std::vector<Vec3> PrefabTrackBuilder::outPos = Reserved<Vec3>(UsualVertices);
std::vector<Vec3> PrefabTrackBuilder::outNrm = Reserved<Vec3>(UsualVertices);
std::vector<Vec2> PrefabTrackBuilder::outUv = Reserved<Vec2>(UsualVertices);
std::vector<std::uint32_t> PrefabTrackBuilder::outTris = Reserved<std::uint32_t>(UsualIndices);
std::vector<Vec3> PrefabTrackBuilder::tmpV = Reserved<Vec3>(UsualModuleVertices);
std::vector<Vec3> PrefabTrackBuilder::tmpN = Reserved<Vec3>(UsualModuleVertices);
std::vector<Vec2> PrefabTrackBuilder::tmpUv = Reserved<Vec2>(UsualModuleVertices);
std::vector<std::uint32_t> PrefabTrackBuilder::tmpTris = Reserved<std::uint32_t>(UsualModuleIndices);

const PrefabTrackBuilder::Source& PrefabTrackBuilder::GetSource(const Object& module, ModelAxis axis) {
    // The axis takes the low four bits, so its values must stay below 16: serial 5 with axis value
    // 2 gives 82.
    const std::uint64_t key = std::uint64_t{module.Id().serial} << 4 | static_cast<std::uint64_t>(axis);
    // The entry exists before anything is read, so a module that yields no vertices is also
    // remembered as empty until `ClearCache`. Map entries stay put when others are added, which
    // keeps the returned reference valid until then.
    const auto [entry, isNew] = cache.try_emplace(key);
    Source& source = entry->second;
    if (!isNew) return source;

    const Quat correction = AxisCorrection(axis);
    // Cancels the module's own placement in the world, leaving just how its children sit relative
    // to it.
    const Mat4 worldToModule = module.WorldToLocal();
    for (const MeshRenderer* renderer : module.GetAllInChildren<MeshRenderer>(Include::Inactive)) {
        const std::shared_ptr<Mesh>& mesh = renderer->GetMesh();
        if (!mesh) continue;
        if (!mesh->IsReadable()) {
            Log::Warning("[Railway] Меш '" + mesh->name +
                         "' недоступен для чтения в билде. Включите Read/Write в настройках импорта модели.");
            continue;
        }
        ReadMesh(source, *renderer, worldToModule * renderer->Owner().LocalToWorld(), correction);
    }

    if (!source.positions.empty()) {
        // Starts from a real vertex, not from the default 0, which would stretch the extent of a
        // module lying wholly between z = 5 and z = 10.
        source.minZ = source.maxZ = source.positions.front().z;
        source.topY = source.positions.front().y;
        for (const Vec3 point : source.positions) {
            source.minZ = std::min(source.minZ, point.z);
            source.maxZ = std::max(source.maxZ, point.z);
            source.topY = std::max(source.topY, point.y);
        }
    }
    return source;
}

void PrefabTrackBuilder::ReadMesh(Source& source, const MeshRenderer& renderer, const Mat4& toModule, Quat correction) {
    const MeshData& data = renderer.GetMesh()->Data();
    // The inverse transpose keeps normals square to their surfaces under uneven scaling.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(toModule)));
    const bool mirrored = glm::determinant(Mat3(toModule)) < 0;

    tmpV.clear();
    tmpN.clear();
    tmpUv.clear();
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        // Missing normals and texture coordinates are filled in, so that the three arrays keep
        // equal lengths; `Build` reads them with one index.
        const Vec3 normal = i < data.normals.size() ? data.normals[i] : Axis::Up;
        tmpV.push_back(correction * TransformPoint(toModule, data.positions[i]));
        tmpN.push_back(UnitOrZero(correction * (normalMatrix * normal)));
        tmpUv.push_back(i < data.uvs.size() ? data.uvs[i] : Vec2());
    }
    // Taken before the vertices are appended: a mesh's indices count from 0 and must be moved past
    // those of the meshes read earlier.
    const auto base = static_cast<std::uint32_t>(source.positions.size());
    source.positions.insert(source.positions.end(), tmpV.begin(), tmpV.end());
    source.normals.insert(source.normals.end(), tmpN.begin(), tmpN.end());
    source.uvs.insert(source.uvs.end(), tmpUv.begin(), tmpUv.end());

    // A renderer with fewer materials than sub-meshes shows its last one on the rest.
    const int materialCount = static_cast<int>(renderer.materials.size());
    for (int s = 0; s < std::ssize(data.subMeshes); ++s) {
        const std::shared_ptr<Material> material =
            materialCount > 0 ? renderer.materials[std::min(s, materialCount - 1)] : nullptr;
        // Meshes that share a material end in one sub-mesh. `materials` and `triangles` grow
        // together, so one index serves both; no material at all is a group too.
        auto slot = std::ranges::find(source.materials, material);
        if (slot == source.materials.end()) {
            source.materials.push_back(material);
            source.triangles.emplace_back();
            slot = source.materials.end() - 1;
        }
        tmpTris.clear();
        for (const std::uint32_t index : data.subMeshes[s]) tmpTris.push_back(index + base);
        // A mirroring transform turns the faces inside out; swapping two corners turns them back.
        if (mirrored)
            for (std::size_t i = 0; i + 2 < tmpTris.size(); i += 3) std::swap(tmpTris[i + 1], tmpTris[i + 2]);
        auto& list = source.triangles[slot - source.materials.begin()];
        list.insert(list.end(), tmpTris.begin(), tmpTris.end());
    }
}

bool PrefabTrackBuilder::Build(MeshData& mesh, const TrackSegment& segment, const Object& space,
                               const RailNetwork& network, std::vector<std::shared_ptr<Material>>& materialsOut) {
    if (!network.trackPrefab) return false;
    const Source& source = GetSource(*network.trackPrefab, network.prefabForward);
    if (source.positions.empty()) return false;

    // The configured length sets the spacing of the copies and may differ from the module's
    // measured extent.
    const float moduleLength = network.moduleLength > ShortestModule ? network.moduleLength : source.maxZ - source.minZ;
    if (moduleLength < ShortestModule) {
        Log::Warning("[Railway] Модуль пути имеет нулевую длину вдоль выбранной оси. Проверьте «Ось вдоль пути».");
        return false;
    }
    // A negative setting means that the module's highest point is taken as the rail top.
    const float railTop = network.prefabRailTop >= 0 ? network.prefabRailTop : source.topY;
    const float length = segment.Length();
    // At least one copy is laid, however short the segment. For 103 m and a 12.5 m module, 8.24
    // rounds to 8 copies, and `stretch` becomes 103 / 100 = 1.03.
    const int copies = std::max(1, RoundToInt(length / moduleLength));
    const std::int64_t vertexCount = std::ssize(source.positions);
    // The product is computed in 64 bits. The limit also keeps the vertex indices below well
    // within 32 bits.
    if (copies * vertexCount > MaxVertices) {
        Log::Warning(
            Format("[Railway] Сегмент '{0}' слишком длинный для модуля ({1} вершин × {2}). Разбейте его на части.",
                   segment.Owner().name, vertexCount, copies));
        return false;
    }
    const float stretch = length / (moduleLength * static_cast<float>(copies));

    // The module's along-track coordinate becomes distance along the curve; its sideways and vertical ones follow the
    // curve's level right and its up, so that the module's rail top lies on the curve.
    outPos.clear();
    outNrm.clear();
    outUv.clear();
    for (int copy = 0; copy < copies; ++copy) {
        for (std::size_t i = 0; i < source.positions.size(); ++i) {
            const Vec3 point = source.positions[i], normal = source.normals[i];
            // In copy 2 of that example, a vertex 3 m into the module lands at 1.03 × (25 + 3) =
            // 28.84 m. The clamp holds vertices at the segment's end when the module is longer
            // than its configured length.
            const float s =
                Clamp(stretch * (moduleLength * static_cast<float>(copy) + (point.z - source.minZ)), 0, length);
            const TrackPose pose = segment.GetPose(s);
            // Horizontal by construction, so the track does not bank in curves; `up` still tilts
            // with the gradient.
            const Vec3 across = Cross(Axis::Up, pose.forward);
            const Vec3 right = LengthSquared(across) > LeastSquaredAcross ? UnitOrZero(across) : Axis::Right;
            const Vec3 up = Cross(pose.forward, right);
            const float ox = point.x + network.prefabOffset.x, oy = point.y - railTop + network.prefabOffset.y;
            outPos.push_back(space.InverseTransformPoint(pose.position + right * ox + up * oy));
            outNrm.push_back(
                space.InverseTransformDirection(right * normal.x + up * normal.y + pose.forward * normal.z));
            outUv.push_back(source.uvs[i]);
        }
    }

    // The outputs are first touched here, after the last early return, which leaves them unchanged
    // on failure.
    mesh = MeshData();
    mesh.positions = outPos;
    mesh.normals = outNrm;
    mesh.uvs = outUv;
    const auto& overrides = network.prefabMaterialOverrides;
    for (std::size_t j = 0; j < source.triangles.size(); ++j) {
        outTris.clear();
        for (int copy = 0; copy < copies; ++copy) {
            // With 500 vertices in a module, the indices of copy 2 move up by 1000.
            const auto shift = static_cast<std::uint32_t>(copy * vertexCount);
            for (const std::uint32_t index : source.triangles[j]) outTris.push_back(index + shift);
        }
        mesh.SubMesh(static_cast<int>(j)) = outTris;
        // Overrides go by sub-mesh number; a null or absent one keeps the module's own material.
        materialsOut.push_back(j < overrides.size() && overrides[j] ? overrides[j] : source.materials[j]);
    }
    return true;
}

void PrefabTrackBuilder::ClearCache() {
    // Ends the life of every `Source` reference handed out, so it must not run while `Build` is
    // using one.
    cache.clear();
}

}  // namespace Railway
