#pragma once

#include "game/track/TrackPathWalker.h"
#include "game/trains/RailSignal.h"

#include <functional>
#include <unordered_map>

namespace Railway {

/// Two tracks that cross on one level (a diamond), and the crossing point on each.
struct TrackCrossing {
    Ref<TrackSegment> a;
    float da = 0;  ///< metres from the start of `a`
    Ref<TrackSegment> b;
    float db = 0;  ///< metres from the start of `b`
};

/// A signal found by looking along the track; tests false when there was none.
struct SignalAhead {
    Ref<RailSignal> signal;
    float distance = Infinity;  ///< path metres

    explicit operator bool() const { return static_cast<bool>(signal); }
};

/// The scene's signal system: sets every signal's aspect from the block ahead of it.
///
/// A block runs from a signal to the next one facing the same way, as the switches are set. The signal shows red
/// while the block or a diamond in it is occupied or the way is blocked, yellow while the next signal shows red, and
/// green otherwise.
class RailSignals final : public Component {
public:
    static inline Ref<RailSignals> Instance;
    /// Raised when a consist passes a signal that was red on its approach.
    static inline Event<TrainConsist&, RailSignal&> RedPassed;
    /// The consists that do not stop by themselves at red signals.
    static inline std::function<bool(const TrainConsist&)> NoAutoStop;

    float updateInterval = 0.25f;          ///< seconds between two evaluations of all aspects
    float maxBlockLength = 4000;           ///< metres
    float crossingGuard = 16;              ///< metres around a diamond that must be free on the other track
    float visibleDistance = 1400;          ///< metres; signals farther from the camera are hidden
    std::vector<TrackCrossing> crossings;  ///< read once, in the first frame

    static Ref<RailSignals> GetOrCreate();

    void Register(Ref<RailSignal> signal);
    void Unregister(Ref<RailSignal> signal);

    /// The first signal ahead that governs travel the way the cursor faces.
    SignalAhead NextSignal(const TrackCursor& cursor, float maxDistance);
    /// The path distance on `walk` to the nearest red signal that the consist must stop at; infinite when none.
    float StopDistance(const TrainConsist& consist, const TrackPathWalker& walk) const;
    /// Whether a consist stood between these two segment distances at the last evaluation.
    bool Occupied(Ref<TrackSegment> segment, float a, float b) const;
    /// The registered signals that stand on a segment.
    const std::vector<Ref<RailSignal>>& SignalsOn(Ref<TrackSegment> segment) const { return At(segment).signals; }

private:
    struct Stretch {
        float low, high;
        std::shared_ptr<TrainConsist> consist;
    };
    struct Diamond {
        float distance;
        Ref<TrackSegment> other;
        float otherDistance;
    };
    struct SegmentIndex {
        std::vector<Ref<RailSignal>> signals;
        std::vector<Stretch> occupancy;
    };
    /// Who was found in a stretch of track.
    struct Occupants {
        std::shared_ptr<TrainConsist> cause;  ///< the first consist found
        bool manyCauses = false;              ///< a second, different consist was found too
    };
    struct Approach {
        std::shared_ptr<TrainConsist> consist;
        Ref<RailSignal> signal;
        bool red = false;
    };

    void OnWake() override;
    void OnDestroy() override;
    void OnUpdate() override;

    const SegmentIndex& At(Ref<TrackSegment> segment) const;
    void InstallStopHook();
    void IndexCrossings();
    void RebuildOccupancy();
    void Evaluate(Ref<RailSignal> signal);
    Occupants OccupantsOfBlock(float blockLength) const;
    void CollectOccupants(Ref<TrackSegment> segment, float a, float b, Occupants& found) const;
    template <class Filter> SignalAhead FirstSignal(const TrackPathWalker& walk, float beyond, Filter accepts) const;
    void CheckPassing();
    void CheckPassing(const std::shared_ptr<TrainConsist>& consist);
    void UpdateVisibility();

    std::vector<Ref<RailSignal>> signals;
    std::unordered_map<Ref<TrackSegment>, SegmentIndex> bySegment;
    std::unordered_map<Ref<TrackSegment>, std::vector<Diamond>> crossBySeg;
    std::vector<Approach> approaching;
    std::vector<std::shared_ptr<TrainConsist>> tmpConsists;
    TrackPathWalker walker;   ///< block walks
    TrackPathWalker walker2;  ///< occupancy, next-signal and passing walks
    float timer = 0;
    float passTimer = 0;
    float visTimer = 0;
    bool crossingsIndexed = false;
};

}  // namespace Railway
