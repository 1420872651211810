#pragma once

#include "game/Prelude.h"

namespace Engine {
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Railway::Game {

/// A figure on foot, wherever it is going. Hidden, it waits to be used again.
struct Pedestrian {
    Ref<Object> t;
    Ref<MeshRenderer> mf;  ///< none for a figure that has only one pose
    int variant = 0;
    float speed = 0;  ///< m/s
    float side = 0;   ///< metres to the right of its line
    float phase = 0;  ///< walking cycles

    /// Somebody at random.
    static Pedestrian Make(Object& parent, std::string name);

    bool IsActive() const { return t && t->IsActiveSelf(); }
    /// Shows it, at a pace within `speeds` and up to `stray` metres off its line.
    void SetOff(Vec2 speeds, float stray);
    /// Stands it beside a point of a line that runs along `direction`. A `facing` of -1 looks back along the line.
    void Pose(Vec3 point, Vec3 direction, float facing = 1) const;
    void Stride(float dt);
    void Stand() const;

private:
    /// Only a change of pose is written.
    void Show(const std::shared_ptr<Mesh>& mesh) const;
};

}  // namespace Railway::Game
