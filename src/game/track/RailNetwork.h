#pragma once

#include "game/core/ModelAxis.h"
#include "game/track/TrackCursor.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Material;
}

namespace Railway {

struct TrackProfile;

/// Holds together the track nodes and segments below its object, and the settings of their geometry.
///
/// Marking a segment dirty is cheap: all rebuilding happens in one pass a frame. The registries keep the order of
/// registration, so that everything that walks them is repeatable.
class RailNetwork final : public Component {
public:
    enum class GeometryMode {
        Procedural,  ///< rails, sleepers and ballast extruded from `profile`
        Prefab,      ///< `trackPrefab` repeated and bent along each curve
    };

    GeometryMode geometryMode = GeometryMode::Procedural;
    std::shared_ptr<TrackProfile> profile;  ///< see `TrackProfile::CreateDefault`

    Ref<Object> trackPrefab;                     ///< the track module of mode `Prefab`
    ModelAxis prefabForward = ModelAxis::PlusZ;  ///< the module's axis that runs along the track
    float moduleLength = 0;                      ///< metres; 0 takes it from the model
    Vec2 prefabOffset;                           ///< metres: x sideways, y up
    float prefabRailTop = -1;                    ///< height of the rail top in the module; below 0, its highest point
    std::vector<std::shared_ptr<Material>> prefabMaterialOverrides;  ///< by slot; an empty one keeps the model's

    bool generateColliders = true;  ///< the player walks on them
    int geometryLayer = 0;          ///< layer of all generated geometry, 0 to 31
    bool streamGeometry = true;     ///< detail follows the camera; mode `Procedural` only
    bool autoCreateSwitches = true;
    std::shared_ptr<Material> indicatorMaterial;  ///< default material of switch indicators
    bool trackNodeMovementInPlayMode = false;     ///< rebuild segments whose nodes move

    /// Raised after each pass that had dirty segments.
    Event<> GeometryRebuilt;

    /// The enabled networks, in the order they were enabled.
    static const std::vector<Ref<RailNetwork>>& Active();
    /// The nearest track point of any enabled network that is strictly closer than `maxDistance`; it faces the
    /// segment's end node.
    static std::optional<TrackCursor> FindClosestPoint(Vec3 point, float maxDistance);

    const std::vector<Ref<TrackNode>>& Nodes() const { return nodes; }
    const std::vector<Ref<TrackSegment>>& Segments() const { return segments; }
    /// The nearest node that is strictly closer than `radius`.
    Ref<TrackNode> FindNearestNode(Vec3 point, float radius) const;

    void Register(Ref<TrackNode> node);
    void Unregister(Ref<TrackNode> node);
    void Register(Ref<TrackSegment> segment);
    void Unregister(Ref<TrackSegment> segment);

    void MarkDirty(Ref<TrackSegment> segment);
    void MarkNodeDirty(Ref<TrackNode> node);
    void MarkAllDirty() { allDirty = true; }
    /// Reads the track module again and rebuilds every segment at once.
    void RebuildAllNow();
    /// Gives every node with switch topology a switch; returns how many were added.
    int EnsureSwitches();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SubscribeTo(const std::shared_ptr<TrackProfile>& next);
    void PollNodeTransforms();
    void ProcessDirty();

    std::vector<Ref<TrackNode>> nodes;
    std::vector<Ref<TrackSegment>> segments;
    std::vector<Ref<TrackSegment>> dirty;
    std::vector<Ref<TrackSegment>> rebuildBuffer;
    bool allDirty = true;
    std::shared_ptr<TrackProfile> subscribedProfile;
};

}  // namespace Railway
