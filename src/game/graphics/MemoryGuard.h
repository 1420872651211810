#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// Gives memory back: after a load, after models were used, and when the system says that it is running out.
///
/// The first such notice also marks the device in the saved settings, and shortens the draw distance.
class MemoryGuard final : public Component {
public:
    /// Megabytes; 0 where the system does not tell.
    struct Figures {
        int proportional = 0;  ///< the process's share of the pages that it uses, from Android's debug interface
        int nativeHeap = 0;    ///< allocated on the native heap, from Android's debug interface
        int allocated = 0;     ///< by the engine
        int reserved = 0;      ///< for the engine's heap
        int scriptUsed = 0;    ///< of the heap that the game's own code allocates on
        int scriptHeap = 0;    ///< the size of that heap
        int graphics = 0;      ///< by the graphics driver
    };

    /// A notice has been handled in this run.
    static bool Pressure() { return instance && instance->warnings > 0; }
    /// The heap and the graphics memory together.
    static int UsedMb();
    static Figures Breakdown();
    /// How often memory has been given back in this run.
    static int Collections() { return instance ? instance->collections : 0; }

    static void Boot();

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnLowMemory() override;

    Routine CleanupAfterLoad();
    void Collect();
    void LowerSettings() const;

    static inline Ref<MemoryGuard> instance;

    int warnings = 0;
    int collections = 0;
    double lastWarning = -Infinity;  ///< real time
};

}  // namespace Railway::Game
