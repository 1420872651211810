#pragma once

#include "game/track/TrackSegment.h"

#include <vector>

namespace Railway {

/// Keeps full track meshes near the camera, light ones out to the draw distance, and none beyond.
///
/// Distances count from the camera and from where it will be shortly, with hysteresis at both boundaries. The
/// rebuilds are spread over frames, nearest first, except after a jump, when the track in view is built at once.
class TrackStreaming final : public Component {
public:
    static constexpr int Priority = -390;

    static inline Ref<TrackStreaming> Instance;

    /// Creates the service unless there is one.
    static void Ensure();
    /// How many segments had a full or a light mesh after the last evaluation.
    static int FullCount();
    static int LiteCount();

    /// The detail that the segment should be built at now.
    int Desired(const TrackSegment& segment);
    /// The detail that a segment which has `current` should have by the last look at the camera; `distance` is what
    /// it was judged by, the nearer of the camera and the point that the camera is heading for.
    int Level(const TrackSegment& segment, int current, float& distance) const;
    /// Across the ground, x and z only: 0 inside the box.
    static float DistXZ(Vec3 point, const Bounds& box);

private:
    struct Change {
        float order;
        Ref<TrackSegment> segment;
        int level;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool SampleCamera(float dt);
    float DistanceTo(const TrackSegment& segment) const;
    int LevelAt(float distance, int current) const;
    void Tick();
    void Reconsider(Ref<TrackSegment> segment, bool urgent, bool& builtAtOnce);
    void Work();

    std::vector<Change> pending;
    size_t cursor = 0;  ///< the next entry of `pending` to apply
    float timer = 0;
    float lastTick = 0;
    Vec3 pos;  ///< the camera at the last sample
    Vec3 ahead;
    bool havePos = false;
    bool jump = false;
    bool first = true;
    float fullR = 300;
    float farR = 1000;
};

}  // namespace Railway
