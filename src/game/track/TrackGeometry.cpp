/*
 * Builds the generated object of one track segment and keeps it in step with the network's
 * settings. A rebuild settles first whether the segment is plain or streamed, then makes the
 * collider and the visible mesh. Streamed segments can later swap the visible mesh alone when
 * another detail is asked for. All visible meshes, of whichever form, go through Show, which also
 * decides whether the renderer is on. Procedural meshes and collider strips are made from one
 * shared list of samples, so each sampling must be used up before the next.
 */
#include "game/track/TrackGeometry.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/RailUtility.h"
#include "game/track/RailNetwork.h"
#include "game/track/TrackProfile.h"

namespace Railway {

namespace {

// Applies to the longest step of the collider strip and of the lite mesh.
constexpr float CoarseStepFactor = 4;
constexpr float BallastDropPerBranch = 0.003f;  // metres
constexpr int HighestLayer = 31;

/// The segment's place among the branches of a switch at that end; 0 when it is no branch there.
int BranchRank(const TrackSegment& segment, const TrackNode& node, TrackNode::Side side) {
    // The first branch has rank 0 as well, just like a segment that is no branch, so callers give
    // special treatment only to ranks above 0.
    if (node.TryGetSwitchTopology() != side) return 0;
    int rank = 0;
    for (const auto& branch : node.GetSegments(side)) {
        if (branch == &segment) return rank;
        // Empty slots don't count: in {empty, A, B}, A has rank 0 and B has rank 1.
        if (branch) ++rank;
    }
    return 0;
}

bool IsOpenEnd(const TrackNode& node, TrackNode::Side side) {
    // Other segments on the same side are branches beside this one and don't continue it, so only
    // the opposite side counts.
    return node.CountOnSide(TrackNode::Opposite(side)) == 0;
}

}  // namespace

void TrackGeometry::Rebuild() {
    const Ref<RailNetwork> network = segment.Network();
    if (!network || !segment.IsValid()) return DestroyGeometry();
    const bool procedural = network->geometryMode == RailNetwork::GeometryMode::Procedural;

    EnsureGeometryRoot();
    // This must be set before RebuildStreamed, whose call to SetDetail does nothing unless
    // IsStreamed holds.
    streamed = procedural && network->profile && network->streamGeometry && TrackSegment::StreamDetail;
    if (streamed)
        RebuildStreamed(*network);
    else
        RebuildPlain(*network);
    // Comes last, so that a collider child added during the rebuild gets the layer too.
    geometryObject->SetLayerRecursively(Clamp(network->geometryLayer, 0, HighestLayer));
}

void TrackGeometry::SetDetail(int detail) {
    detail = Clamp(detail, TrackSegment::NoDetail, TrackSegment::FullDetail);
    const Ref<RailNetwork> network = segment.Network();
    // Asking again for the detail that already stands costs nothing, so this may be called often.
    if (IsStreamed() && detail != builtDetail && network && network->profile) BuildVisual(*network->profile, detail);
}

void TrackGeometry::Hide() {
    // The mesh, the collider and builtDetail stay as they are; Show sets the renderer's state
    // anew.
    if (renderer) renderer->SetEnabled(false);
}

void TrackGeometry::DestroyGeometry() {
    if (geometryObject) geometryObject->DestroyNow();
    streamed = false;
    builtDetail = -1;
}

void TrackGeometry::EnsureGeometryRoot() {
    if (geometryObject) return;
    geometryObject = RailUtility::GetOrCreateGeneratedChild(segment.Owner(), std::string(TrackSegment::GeometryName));
    // With no offset or scale of its own, the child shares the owner's space. This is done once,
    // when the child is first taken up.
    geometryObject->SetLocalPose({}, {});
    geometryObject->SetLocalScale(Vec3(1));
    renderer = geometryObject->GetOrAdd<MeshRenderer>();
}

// Without a module or a profile the renderer stays, empty and switched off.
void TrackGeometry::RebuildPlain(const RailNetwork& network) {
    TrackModel model;
    if (network.geometryMode == RailNetwork::GeometryMode::Prefab) {
        if (network.trackPrefab)
            PrefabTrackBuilder::Build(model.mesh, segment, *geometryObject, network, model.materials);
    } else if (network.profile) {
        model = BuildProcedural(*network.profile, false);
    }
    MeshCollider* own = geometryObject->Get<MeshCollider>();
    // The collider gets its mesh before Show is called, because Show is handed the model by move
    // and leaves nothing to copy. A collider from an earlier rebuild is reused.
    if (network.generateColliders && !model.mesh.positions.empty()) {
        const auto shape = Mesh::Create("Track_" + segment.Owner().name, model.mesh);
        (own ? *own : geometryObject->Add<MeshCollider>()).SetMesh(shape.get());
    } else if (own) {
        // Colliders are switched off or there is no mesh, so the shape of an earlier rebuild must
        // not linger.
        own->DestroyNow();
    }
    Show(std::move(model), "");
}

void TrackGeometry::RebuildStreamed(const RailNetwork& network) {
    const TrackProfile& profile = *network.profile;
    // The plain form puts its collider on the geometry object itself; the streamed form has it on
    // a child, and both together would overlap.
    if (MeshCollider* own = geometryObject->Get<MeshCollider>()) own->DestroyNow();
    static const std::vector<TrackPathSample> none;
    // Both choices are lvalues of one type, so the reference binds to the list without a copy. An
    // empty list stands for no collider.
    const std::vector<TrackPathSample>& spine = network.generateColliders ? SampleCurve(profile, true) : none;
    if (spine.empty()) {
        if (collider) collider->DestroyNow();
    } else {
        // If the builder refuses the spine, the strip stays empty and SetCollider removes the old
        // shape.
        MeshData strip;
        TrackMeshBuilder::BuildCollider(strip, spine, profile, geometryObject->InverseTransformDirection(Axis::Up),
                                        MakeOptions(profile));
        SetCollider(std::move(strip));
    }

    // Forgetting the built detail makes SetDetail build again even when the detail is the same as
    // before, since the curve or the profile may have changed. The collider is finished by now, as
    // this build overwrites the shared samples.
    builtDetail = -1;
    SetDetail(TrackSegment::StreamDetail(segment));
}

void TrackGeometry::BuildVisual(const TrackProfile& profile, int detail) {
    const bool lite = detail == TrackSegment::LiteDetail;
    TrackModel model;
    // Without detail the model stays empty, and Show then drops the old mesh.
    if (detail != TrackSegment::NoDetail) model = BuildProcedural(profile, lite);
    Show(std::move(model), lite ? " lite" : "");
    // A build that yields no mesh is recorded as no detail, so the next request for the wanted
    // detail tries again.
    builtDetail = renderer->GetMesh() ? detail : TrackSegment::NoDetail;
}

TrackModel TrackGeometry::BuildProcedural(const TrackProfile& profile, bool lite) const {
    TrackMeshOptions options = MakeOptions(profile);
    options.lite = lite;
    TrackModel model{{}, profile.GetMaterials()};
    TrackMeshBuilder::Build(model.mesh, SampleCurve(profile, lite), profile,
                            geometryObject->InverseTransformDirection(Axis::Up), options);
    return model;
}

// The curve is sampled about its own start: kilometres from the origin, coordinates are too
// coarse for the directions between fine points. One list serves every segment in turn.
const std::vector<TrackPathSample>& TrackGeometry::SampleCurve(const TrackProfile& profile, bool coarse) const {
    static std::vector<TrackPathSample> spine;
    const Bezier& world = segment.Curve().Shape();
    // The control points are taken into the object's space first, since the mesh is drawn there.
    const Vec3 start = geometryObject->InverseTransformPoint(world.p0);
    const Bezier fromStart{Vec3(), geometryObject->InverseTransformPoint(world.p1) - start,
                           geometryObject->InverseTransformPoint(world.p2) - start,
                           geometryObject->InverseTransformPoint(world.p3) - start};
    // The end directions come from the nodes and not from the curve. Both must follow the run from
    // start to end, so the outward direction at the end node is negated.
    TrackPathSampler::Sample(
        [&](float t) { return fromStart.Point(t); },
        TrackPathSampler::SuggestResolution(segment.Length(), profile.fineSamplesPerMeter), profile.maxBendAngle,
        profile.maxStepLength * (coarse ? CoarseStepFactor : 1),
        geometryObject->InverseTransformDirection(segment.StartNode()->OutwardDirection(segment.StartSide())),
        geometryObject->InverseTransformDirection(-segment.EndNode()->OutwardDirection(segment.EndSide())), spine);
    // Only positions need the start added back; directions and distances don't depend on it.
    for (TrackPathSample& sample : spine) sample.position += start;
    return spine;
}

TrackMeshOptions TrackGeometry::MakeOptions(const TrackProfile& profile) const {
    // A segment of rank 2 at its start and 0 at its end skips sleepers at the start only, while
    // its whole bed sinks by 2 × 0.003 = 0.006 m. The greater rank decides the drop, so the bed
    // stays level with itself from end to end.
    const int startRank = BranchRank(segment, *segment.StartNode(), segment.StartSide());
    const int endRank = BranchRank(segment, *segment.EndNode(), segment.EndSide());
    return {
        .capStart = IsOpenEnd(*segment.StartNode(), segment.StartSide()),
        .capEnd = IsOpenEnd(*segment.EndNode(), segment.EndSide()),
        .sleeperSkipStart = startRank > 0 ? profile.switchSleeperSkip : 0,
        .sleeperSkipEnd = endRank > 0 ? profile.switchSleeperSkip : 0,
        .ballastOffsetY = -BallastDropPerBranch * static_cast<float>(std::max(startRank, endRank)),
    };
}

void TrackGeometry::Show(TrackModel model, const char* nameSuffix) {
    // Must be read before the mesh is moved away below.
    const bool built = !model.mesh.positions.empty();
    const std::string name = "Track_" + segment.Owner().name + nameSuffix;
    renderer->SetMesh(built ? Mesh::Create(name, std::move(model.mesh), MeshAccess::DrawOnly) : nullptr);
    renderer->materials = std::move(model.materials);
    renderer->SetEnabled(built);
}

void TrackGeometry::SetCollider(MeshData strip) {
    // The child outlives its shape and is used again by later rebuilds.
    if (!collider) collider = geometryObject->AddChild(std::string(TrackSegment::ColliderName));
    MeshCollider* shape = collider->Get<MeshCollider>();
    if (strip.positions.empty()) {
        if (shape) shape->DestroyNow();
        return;
    }
    (shape ? *shape : collider->Add<MeshCollider>())
        .SetMesh(Mesh::Create("TrackCol_" + segment.Owner().name, std::move(strip)).get());
}

}  // namespace Railway
