#pragma once

#include "engine/scene/Resources.h"
#include "game/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Railway::Game {

/// The meshes of one cell: a named resource.
struct CellMeshSet {
    std::vector<std::shared_ptr<Mesh>> meshes;  ///< one for each of the unit's `filters`
};

/// Gives scenery its meshes as the camera comes near, and takes them away as it leaves.
///
/// It runs on real time, so it goes on through a pause. Cells load in the background, nearest first and early in the
/// direction of travel; only after a jump of the camera are the closest made at once.
class CellStreaming final : public Component {
public:
    static constexpr int Priority = -400;

    static constexpr float Margin = 150;          ///< metres beyond its radius at which a unit is already wanted
    static constexpr float Hysteresis = 250;      ///< metres further that it is kept
    static constexpr float TickEvery = 0.25f;     ///< seconds
    static constexpr float JumpDistance = 300;    ///< metres between two ticks
    static constexpr float LookAhead = 3;         ///< seconds
    static constexpr float MaxLookAhead = 400;    ///< metres
    static constexpr float SyncRadius = 350;      ///< metres within which a jump loads at once
    static constexpr size_t MaxAsync = 2;         ///< loads in flight
    static constexpr size_t MaxAsyncLoading = 6;  ///< the same behind the loading screen

    struct Unit {
        enum class State { Unloaded, Loading, Loaded };

        std::string path;   ///< of its `CellMeshSet`
        Bounds bounds;      ///< only x and z count
        bool near = false;  ///< holds only small scenery, and streams within `NearRadius`
        std::vector<Ref<MeshRenderer>> filters;
        std::vector<Bounds> rendererBounds;  ///< one for each filter, which keeps them while its mesh is away

        State state = State::Unloaded;
        bool want = false;
        ResourceRequest<CellMeshSet> req;
    };

    static inline Ref<CellStreaming> Instance;

    std::vector<Unit> units;

    static int LoadedUnits() { return Instance ? Instance->loaded : 0; }
    static int TotalUnits() { return Instance ? static_cast<int>(Instance->units.size()) : 0; }
    /// The farthest that any small scenery is seen at a graphics level, in metres.
    static float NearRadius(int level);
    /// Metres on the map from a point to a box; 0 over it.
    static float DistXZ(Vec3 point, const Bounds& box);

private:
    struct Candidate {
        float distance;
        size_t unit;
    };

    void OnWake() override;
    void OnStart() override { Tick(true); }
    void OnUpdate() override;

    void LandFinishedLoads();
    bool CameraJumped() const;
    void Tick(bool sync);
    void Review(Vec3 camera, Vec3 ahead, bool sync);
    void StartLoads();
    void Apply(Unit& unit, const std::shared_ptr<CellMeshSet>& set);
    void Unload(Unit& unit);

    std::vector<size_t> inFlight;
    std::vector<Candidate> candidates;
    std::optional<Vec3> lastPos;
    float timer = 0;
    int loaded = 0;
};

}  // namespace Railway::Game
