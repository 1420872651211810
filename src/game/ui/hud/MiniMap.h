#pragma once

#include "engine/canvas/UiRect.h"
#include "game/ui/hud/map/MapSettings.h"

#include <memory>

namespace Railway {
class TrainInputHub;
}

namespace Railway::Game {

/// The map of the driving screen, on a canvas of its own: in the corner while the player's train is out, and over the
/// whole screen on request. It keeps the route guide ticking, and its parts are in `map/`.
class MiniMap final : public Component {
public:
    static inline Ref<MiniMap> Instance;

    MapSettings settings;  ///< read once, in the first frame

    MiniMap();
    ~MiniMap() override;

    /// The frame of the corner map; none until it is built.
    UiRect* MiniFrame() const;
    bool FullOpen() const;
    /// The full map opens only from the corner map.
    void ToggleFull();

    static bool IsFullOpen() { return Instance && Instance->FullOpen(); }
    static void CloseFull();

private:
    struct Parts;

    void OnWake() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ListenToMapKey();
    void ApplyLayering();
    void RebuildMarkers();

    std::unique_ptr<Parts> parts;
    Ref<Canvas> canvas;
    Ref<TrainInputHub> hub;
    int stationCount = -1;  ///< of the zones, when the markers were last built
};

}  // namespace Railway::Game
