/*
 * Makes and poses a walking figure, while its caller decides where it goes: `SetOff` draws its
 * pace and offset, then `Pose` places it and `Stride` or `Stand` picks the mesh.
 */
#include "game/traffic/Pedestrian.h"

#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/stations/PeopleKit.h"
#include "game/track/LowPolyPalette.h"

namespace Railway::Game {

namespace {

constexpr float CyclesPerMetre = 0.9f;

}  // namespace

Pedestrian Pedestrian::Make(Object& parent, std::string name) {
    const int variant = Random::Range(0, PeopleKit::Variants);
    MeshRenderer& renderer = LowPolyPalette::Spawn(parent, std::move(name), PeopleKit::Walking(variant, 0));
    return {renderer.Owner(), renderer, variant};
}

void Pedestrian::SetOff(Vec2 speeds, float stray) {
    speed = Random::Range(speeds.x, speeds.y);
    side = Random::Range(-stray, stray);
    // A random start in the cycle keeps people who set off together from walking in step.
    phase = Random::Value();
    t->SetActive(true);
}

void Pedestrian::Pose(Vec3 point, Vec3 direction, float facing) const {
    const Vec3 ahead = Normalized(Flat(direction));
    // The offset follows the line and not `facing`, so a figure that turns back keeps to its side
    // instead of jumping across.
    t->SetPose(point + Cross(Axis::Up, ahead) * side, LookRotation(ahead * facing));
}

void Pedestrian::Stride(float dt) {
    // Wrapping below 1 keeps the frame index below `WalkFrames`. At 1 m/s a figure goes through
    // 0.9 cycles a second.
    phase = Repeat(phase + speed * dt * CyclesPerMetre, 1);
    Show(PeopleKit::Walking(variant, FloorToInt(phase * PeopleKit::WalkFrames)));
}

void Pedestrian::Stand() const {
    Show(PeopleKit::Standing(variant));
}

void Pedestrian::Show(const std::shared_ptr<Mesh>& mesh) const {
    if (mf && mf->GetMesh() != mesh) mf->SetMesh(mesh);
}

}  // namespace Railway::Game
