#pragma once

#include "game/track/TrackPathWalker.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Railway {

class SwitchOccupancy;
class TrainContacts;
class TrainMotion;

/// Moves every train. It places vehicles on the track, keeps the consists that they form, and is the only one to
/// join and divide those.
///
/// A fixed step advances each consist (`TrainMotion`), settles what ran into what (`TrainContacts`), locks the
/// switches under the trains (`SwitchOccupancy`) and poses the vehicles. Weather, signals and the rules of crashing
/// steer it through static hooks, so that it need not know them.
class TrainManager final : public Component, public TrainSettings {
public:
    static constexpr int Priority = -100;

    using ConsistFilter = std::function<bool(const TrainConsist&)>;

    static inline Ref<TrainManager> Instance;
    /// Factor on all traction and braking: 1 on dry rails.
    static inline float Adhesion = 1;
    /// Whether the first consist may crash into the second. While it is empty nothing ever derails.
    static inline std::function<bool(const TrainConsist&, const TrainConsist&)> CrashRule;
    /// Two consists have crashed and derailed: with the closing speed in m/s and the point of impact.
    static inline Event<TrainConsist&, TrainConsist&, float, Vec3> Crashed;
    /// The distance along a consist's look ahead at which it must stop for a signal; infinite for none.
    static inline std::function<float(const TrainConsist&, const TrackPathWalker&)> ExtraStopDistance;

    /// A localised notice that consists were joined or divided.
    Event<const std::string&> Message;

    TrainManager();
    ~TrainManager() override;

    static TrainManager& GetOrCreate();

    /// In the order of their creation, which is the order in which they move.
    const std::vector<std::shared_ptr<TrainConsist>>& Consists() const { return consists; }
    /// The nearest end of any consist but `except` that lies on the walk.
    NeighbourEnd NearestEndOn(const TrackPathWalker& walk, const TrainConsist& except) const;

    // Vehicles coming and going

    void Register(RailVehicle& vehicle);
    /// The vehicles behind it go on as a consist of their own.
    void Unregister(RailVehicle& vehicle);
    /// Places the registered vehicles now instead of in the next fixed step: all, or only those on these objects.
    void ProcessPending();
    void ProcessPending(const std::vector<Ref<Object>>& only);
    /// Rebuilds a saved consist: call it for each vehicle from end A on, then `UpdateOccupancy`.
    void RestoreVehicle(const std::shared_ptr<TrainConsist>& consist, RailVehicle& vehicle, const TrackCursor& bogieA,
                        const TrackCursor& bogieB, bool flipped);
    void UpdateOccupancy(TrainConsist& consist);

    /// Stands a derailed consist back on the track where it left it.
    void Rerail(const std::shared_ptr<TrainConsist>& consist);

    // Coupling. A derailed consist can be neither coupled nor uncoupled.

    /// The nearest end of another consist within `maxGap` metres of track, as the switches are set.
    NeighbourEnd FindNeighbourEnd(const TrainConsist& consist, bool endA, float maxGap);
    /// Couples at whichever end has the nearer neighbour. `notify` also raises `Message`.
    Outcome TryCouple(std::shared_ptr<TrainConsist> consist, bool notify = true);
    Outcome TryCoupleAt(RailVehicle* vehicle, RailVehicle::End end);
    /// Silently gathers onto the anchor's consist everything within `maxGap` that the filter accepts, and so on from
    /// the new ends. Returns the number of merges.
    int CoupleAllNear(RailVehicle* anchor, float maxGap, const ConsistFilter& filter = {});

    Outcome CanUncoupleNow(const TrainConsist& consist) const;
    Outcome Uncouple(RailVehicle* vehicle, RailVehicle::End end);
    /// Leaves behind the vehicle that is farthest from the locomotive.
    Outcome UncoupleLastVehicle(LocomotiveController* locomotive);

private:
    friend class TrainContacts;

    void OnWake() override;
    void OnDestroy() override;
    void OnFixedStep() override;

    void PlacePending(const std::vector<Ref<Object>>* only);
    void DropPending(const RailVehicle& vehicle);
    std::shared_ptr<TrainConsist> AddConsist();
    void RemoveConsist(TrainConsist& consist);
    /// The vehicles from that index on become a new consist, which moves as this one does.
    std::shared_ptr<TrainConsist> DetachTail(TrainConsist& consist, int firstIndex);
    void RemoveFromConsist(RailVehicle& vehicle);

    void AutoCoupleOnStart(const std::vector<std::shared_ptr<TrainConsist>>& newlyPlaced);
    bool CoupleOnStart(const ConsistEnd& end);
    bool CoupleOnContact(const ConsistEnd& a, const ConsistEnd& b);
    bool CoupleNearest(const std::shared_ptr<TrainConsist>& anchor, float maxGap, const ConsistFilter& filter);
    Outcome CoupleChecked(const ConsistEnd& a, const NeighbourEnd& b, bool notify);
    static bool MayCoupleByItself(const TrainConsist& consist);
    void StartCooldown(TrainConsist& consist) const;
    /// Joins `b` onto `a`, which keeps its identity.
    void Merge(const ConsistEnd& a, const ConsistEnd& b, float gap, bool notify);
    void Split(TrainConsist& consist, int index);

    std::vector<std::shared_ptr<TrainConsist>> consists;
    std::vector<Ref<RailVehicle>> pending;
    /// Those told of once that they have no track near; for the manager's whole life.
    std::vector<Ref<RailVehicle>> warnedNoTrack;
    TrackPathWalker walker;
    std::unique_ptr<TrainMotion> motion;
    std::unique_ptr<TrainContacts> contacts;
    std::unique_ptr<SwitchOccupancy> occupancy;
};

}  // namespace Railway
