#pragma once

#include "game/Prelude.h"

#include <memory>

namespace Engine {
class Mesh;
}

namespace Railway::Game {

/// Makes every human figure in the world, out of boxes.
///
/// There are no bones: a figure changes its pose by showing another mesh. The meshes are built on first use and shared,
/// so all figures in one variant and pose are drawn in one call. A figure stands on its origin and looks along +z.
/// Any integer names a variant, and it looks the same in every run.
class PeopleKit {
public:
    PeopleKit() = delete;

    static constexpr int Variants = 24;
    static constexpr int WalkFrames = 6;

    static const std::shared_ptr<Mesh>& Standing(int variant);
    static const std::shared_ptr<Mesh>& Walking(int variant, int frame);
    /// The frame of the walking cycle after so many metres.
    static int WalkFrame(float walked);
    /// From standing at 0 to seated at 1.
    static const std::shared_ptr<Mesh>& Sitting(int variant, float progress);
    /// Metres from a seated figure's origin up to its seat.
    static float SeatHeight(int variant);

    /// A figure without arms, for one that waves.
    static const std::shared_ptr<Mesh>& Body(int variant);
    /// Hangs from its origin, which belongs at `ShoulderPos`.
    static const std::shared_ptr<Mesh>& Arm(int variant);
    /// `side` is +1 for the right shoulder, -1 for the left.
    static Vec3 ShoulderPos(int variant, int side);

    /// A new child "Person" with a `MeshRenderer`.
    static Object& SpawnStanding(Object& parent, int variant);

    static void ResetStatics();
};

}  // namespace Railway::Game
