#pragma once

#include "game/traffic/events/Obstacle.h"
#include "game/world/FarmMachines.h"

#include <optional>

namespace Railway::Game {

/// A tree across the line. Once the train has come up to it a tractor arrives from the side of its roots, the crown
/// is lopped, the trunk is loaded in three logs, and the tractor drives off with them.
class FallenTree final : public Obstacle {
public:
    FallenTree(Object& root, const TrackEventSettings& settings);

    void Meet(const Approach& train) override;
    void Animate(float dt) override;

private:
    enum class Stage { Waiting, Arriving, Loading, Departing, Done };
    struct Log {
        Ref<Object> object;
        struct Pose {
            Vec3 p;
            Quat r;
        };
        std::optional<Pose> logStart;  ///< in the world, as it was lifted
    };

    void BuildFallenTree();
    void AnimateTree(float dt);
    void Begin(Stage next);
    void CallTractor();
    void Arrive();
    void Load();
    void Lift(Log& log, int index, float progress);
    void Depart();
    void PlaceTractor(Vec3 position, Vec3 heading);
    /// The point so many metres out to the side of the roots and along the line.
    Vec3 Beside(Vec2 offset) const;

    const float side;  ///< +1 when the roots lie right of the line
    std::vector<Log> logs;
    std::vector<Ref<Object>> crown;
    FarmMachines::Rig tractor;
    Vec3 stopPos, fromPos;  ///< where the tractor stops beside the tree, and where it comes from
    Stage stage = Stage::Waiting;
    float stageT = 0;     ///< seconds in this stage
    float callTimer = 0;  ///< seconds that the train has been at the tree
};

}  // namespace Railway::Game
