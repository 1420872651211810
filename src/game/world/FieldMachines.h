#pragma once

#include "game/world/FarmMachines.h"

#include <memory>

namespace Engine {
class Material;
class ParticleSystem;
}  // namespace Engine

namespace Railway::Game {

/// Keeps a few combines and tractors at work, by day, on the fields nearest the camera. Each sweeps its field lane by
/// lane, with a half loop at either end.
class FieldMachines final : public Component {
public:
    /// What grows on a field, as `kinds` gives it.
    static constexpr int Ploughland = 0, Wheat = 1, Meadow = 2;

    std::vector<Vec4> fields;                ///< each a rectangle of the world: least x, least z, most x, most z
    std::vector<int> kinds;                  ///< of each field by its index; one without an entry is ploughland
    std::vector<int> count{2, 3, 5};         ///< machines at once, by graphics quality; at least one entry
    float radius = 900;                      ///< metres from the camera within which a field gets one; at least 100
    std::shared_ptr<Material> dustMaterial;  ///< `RuntimeMaterials::SoftParticles` suits; none raises no dust

    /// Seconds for the half loop onto the next lane, at 60 % of the working speed: never crawling, never a jump.
    static float TurnSeconds(float laneStep, float speed);

private:
    static constexpr int Free = -1;

    struct Machine {
        FarmMachines::Rig rig;
        int field = Free;
        bool alongX = true;  ///< the runs go along x and the lanes are spread along z, or the other way round
        float x = 0;         ///< on the axis of the runs
        float lane = 0;      ///< on the other axis
        float laneStep = 0;  ///< metres to the next lane, signed
        float dir = 1;       ///< along the run
        float speed = 0;     ///< m/s
        bool turning = false;
        float turn = 0;  ///< 0..1 of the half loop
        Vec3 prev;       ///< where it was last posed: a new field counts as no move, so it swings round to it
        Ref<ParticleSystem> dust;

        /// From (along the run, across it) to the map, and back.
        Vec2 Oriented(Vec2 v) const { return alongX ? v : Vec2(v.y, v.x); }
    };

    void OnUpdate() override;

    void Assign(Vec3 camera);
    int KindOf(int field) const;
    Machine& GetMachine(bool combine);
    void Place(Machine& machine, int field) const;
    /// The field without its margins, in the machine's own axes.
    Rect WorkedArea(const Machine& machine) const;
    void Drive(Machine& machine, float dt) const;
    /// Both are in the machine's own axes.
    static void SetPose(Machine& machine, Vec2 place, Vec2 heading);

    std::vector<Machine> machines;
    float scan = 0;  ///< real seconds to the next assignment
};

}  // namespace Railway::Game
