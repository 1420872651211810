#pragma once
// PROVISIONAL

#include "engine/canvas/UiRect.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// The map in the corner, and over the whole screen.
class MiniMap final : public Component {
public:
    static inline Ref<MiniMap> Instance;

    /// The frame of the corner map; none until it is built.
    UiRect* MiniFrame() const { return nullptr; }
    static bool IsFullOpen() { return false; }
    static void CloseFull() {}
};

}  // namespace Railway::Game
