#pragma once

#include "game/track/PrefabTrackBuilder.h"
#include "game/track/TrackMeshBuilder.h"

namespace Engine {
class MeshRenderer;
}

namespace Railway {

/// The generated child of a segment that carries its visible track and its collider.
///
/// In the plain form the visible mesh is the collider too. In the streamed form a coarse collider strip always
/// stands, while the visible mesh comes and goes with the detail that `TrackStreaming` asks for.
class TrackGeometry {
public:
    explicit TrackGeometry(TrackSegment& segment) : segment(segment) {}

    void Rebuild();
    void SetDetail(int detail);
    void Hide();

    bool IsStreamed() const { return streamed && geometryObject; }
    int BuiltDetail() const { return builtDetail; }

private:
    void DestroyGeometry();
    void EnsureGeometryRoot();
    void RebuildPlain(const RailNetwork& network);
    void RebuildStreamed(const RailNetwork& network);
    void BuildVisual(const TrackProfile& profile, int detail);
    TrackModel BuildProcedural(const TrackProfile& profile, bool lite) const;
    /// Valid until the next call.
    const std::vector<TrackPathSample>& SampleCurve(const TrackProfile& profile, bool coarse) const;
    TrackMeshOptions MakeOptions(const TrackProfile& profile) const;
    void Show(TrackModel model, const char* nameSuffix);
    /// The collider strip of the streamed form, on a child of its own; an empty strip leaves the child bare.
    void SetCollider(MeshData strip);

    TrackSegment& segment;
    Ref<Object> geometryObject;
    Ref<MeshRenderer> renderer;
    Ref<Object> collider;
    bool streamed = false;
    int builtDetail = -1;
};

}  // namespace Railway
