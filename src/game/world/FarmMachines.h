#pragma once

#include "game/Prelude.h"

#include <array>
#include <vector>

namespace Railway::Game {

/// Builds tractors and combine harvesters out of palette-coloured boxes. They stand on their origin and face +z.
///
/// Meshes are built on first use and shared. A machine does nothing by itself: its owner moves the root and calls
/// `Rig::Roll`.
class FarmMachines {
public:
    FarmMachines() = delete;

    enum class Tool { None, Plow, Mower, Trailer };

    /// The moving parts of one machine, which goes with the parent that it was built under.
    struct Rig {
        Ref<Object> root;
        Ref<Object> reel;                 ///< only on a combine
        Ref<Object> trailer;              ///< only with `Tool::Trailer`
        Ref<Object> trailerBed;           ///< the middle of the trailer's floor: the parent for a load
        std::vector<Ref<Object>> wheels;  ///< the spinning part of each wheel, in the order that they were built
        std::vector<float> radii;         ///< metres, one for each of `wheels`
        float wheelAngle = 0;             ///< metres rolled in all, which each wheel turns by at its own radius
        float reelAngle = 0;              ///< degrees

        /// Turns the wheels by a distance, and the reel by this frame's share whatever the distance.
        void Roll(float metres);
    };

    static constexpr std::array<Color, 4> TractorColors{
        {{0.2f, 0.38f, 0.72f}, {0.75f, 0.14f, 0.1f}, {0.22f, 0.5f, 0.22f}, {0.92f, 0.85f, 0.8f}}};
    static constexpr std::array<Color, 3> CombineColors{
        {{0.78f, 0.13f, 0.1f}, {0.25f, 0.5f, 0.2f}, {0.88f, 0.75f, 0.18f}}};

    static Rig Tractor(Object& parent, Color body, Tool tool, bool shadows = true);
    static Rig Combine(Object& parent, Color body, bool shadows = true);

    static void ResetStatics();
};

}  // namespace Railway::Game
