/*
 * Frees unused resources and trims the device's memory, a few seconds after the game becomes ready
 * and on low-memory notices that do not follow each other too closely. Both paths go through
 * Collect, whose count lets the long frame monitor tell that a clean-up took place. A notice also
 * sends an event and, once the game is ready, lowers the graphics settings. The component's update
 * drives the tick of the vehicle prefabs as well.
 */
#include "game/graphics/MemoryGuard.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Resources.h"
#include "engine/system/Device.h"
#include "game/core/Analytics.h"
#include "game/core/FrameHint.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/VehiclePrefabs.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/trains/TrainSpawner.h"

namespace Railway::Game {
namespace {

const StartupHook bootHook(StartupHook::AfterLoad, &MemoryGuard::Boot);

constexpr float CleanupDelay = 3;       ///< seconds after a save was applied
constexpr float QuietSeconds = 20;      ///< after a notice, in which further ones are dropped
constexpr float PressedDistance = 500;  ///< metres

// The shift divides by 1,048,576 and rounds down, so 1,572,864 bytes give 1.
int Megabytes(std::int64_t bytes) {
    return static_cast<int>(bytes >> 20);
}

}  // namespace

void MemoryGuard::Boot() {
    if (!instance) instance = &Object::Create("Memory guard").Add<MemoryGuard>();
}

int MemoryGuard::UsedMb() {
    return Megabytes(Device::Memory().heapUsed + Graphics::GpuBytes());
}

MemoryGuard::Figures MemoryGuard::Breakdown() {
    const MemoryFigures memory = Device::Memory();
    // This platform has no Android debug interface to give the first two. The game's code is compiled with the
    // engine's and allocates on the same heap.
    return {.allocated = Megabytes(memory.heapUsed),
            .reserved = Megabytes(memory.heapReserved),
            .scriptUsed = Megabytes(memory.heapUsed),
            .scriptHeap = Megabytes(memory.heapReserved),
            .graphics = Megabytes(Graphics::GpuBytes())};
}

void MemoryGuard::OnWake() {
    RailwayGame::Ready.Add(this, [this] { StartRoutine(CleanupAfterLoad()); });
}

void MemoryGuard::OnUpdate() {
    VehiclePrefabs::Tick();
}

Routine MemoryGuard::CleanupAfterLoad() {
    co_await RealSeconds(CleanupDelay);
    Collect();
}

void MemoryGuard::Collect() {
    // Noted before the work starts, so that a long frame caused by it can be reported with this
    // hint.
    FrameHint::Note("unload_mem");
    Resources::ReleaseUnused();
    Device::TrimMemory();
    ++collections;
}

void MemoryGuard::OnLowMemory() {
    // The first notice passes because the last one starts at minus infinity. A dropped notice does
    // not extend the period: after one at 100 s, those at 110 and 119 are ignored and one at 120
    // is handled.
    if (Time::PreciseRealNow() - lastWarning < QuietSeconds) return;
    lastWarning = Time::PreciseRealNow();
    ++warnings;

    // Taken before Collect, so that the event tells what was in use when the notice came.
    const int usedBefore = UsedMb();
    Collect();
    if (RailwayGame::IsReady()) LowerSettings();
    Analytics::Event("low_memory", {{"n", warnings},
                                    {"mem_mb", usedBefore},
                                    {"ram", Device::Facts.ramMb},
                                    {"device", Device::Facts.model},
                                    {"gpu", Device::Facts.gpuName},
                                    {"preset", GraphicsOptions::UiLevel()},
                                    {"tex", GraphicsOptions::TextureLevel()},
                                    {"ready", RailwayGame::IsReady()},
                                    {"driving", TrainSpawner::Instance && TrainSpawner::Instance->IsDeployed()}});
}

// Works on the saved settings, so the caller first checks that the game is ready. On the first
// notice a stored distance of 800 becomes 500, while 300 stays.
void MemoryGuard::LowerSettings() const {
    SettingsState& settings = RailwayGame::Instance->State().settings;
    // The exchange hands back the old mark, so a save is requested only when the mark is new.
    if (!std::exchange(settings.lowMemoryDevice, true)) RailwayGame::Instance->RequestSave();
    if (warnings > 1) return;
    // A distance never set is left so, and still reads as the longest.
    if (settings.drawDistanceM > PressedDistance) settings.drawDistanceM = PressedDistance;
    GraphicsOptions::Reapply();
}

}  // namespace Railway::Game
