/*
 * Measures the length of each frame and sends an event with the state of the game when one reaches
 * the threshold. A startup hook creates the single monitor. OnUpdate filters the frames and hands
 * those that pass to Report, while a change of focus or a pause stamps the frame from which a
 * short blind period runs.
 */
#include "game/graphics/LongFrameMonitor.h"

#include "engine/system/Device.h"
#include "game/core/Analytics.h"
#include "game/core/FrameHint.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/graphics/MemoryGuard.h"
#include "game/platform/AdsManager.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {
namespace {

const StartupHook bootHook(StartupHook::AfterLoad, &LongFrameMonitor::Boot);

constexpr int FramesToComeBack = 3;  ///< after a change of focus; the time spent away is no long frame

void Report(float seconds, bool collected) {
    const RailwayUI* ui = RailwayUI::Instance;
    // A long frame can fall while the interface, the spawner or the ads are absent, so each is
    // tested first and gives "none" or false.
    Analytics::Event("long_frame", {{"ms", RoundToInt(seconds * 1000)},
                                    {"screen", ui ? ToString(ui->Current()) : "none"},
                                    {"window", ui && ui->MenuBusy()},
                                    {"deployed", TrainSpawner::Instance && TrainSpawner::Instance->IsDeployed()},
                                    {"ready", RailwayGame::IsReady()},
                                    {"ad", AdsManager::Instance && AdsManager::Instance->Busy()},
                                    {"gc", collected},
                                    {"hint", FrameHint::Recent()},
                                    {"preset", GraphicsOptions::UiLevel()},
                                    {"ram", Device::Facts.ramMb},
                                    {"mem_mb", MemoryGuard::UsedMb()},
                                    {"device", Device::Facts.model},
                                    {"gpu", Device::Facts.gpuName}});
}

}  // namespace

void LongFrameMonitor::Boot() {
    if (!instance) instance = &Object::Create("Long frame monitor").Add<LongFrameMonitor>();
}

void LongFrameMonitor::OnFocus(bool value) {
    focused = value;
    focusFrame = Time::Frame();
}

void LongFrameMonitor::OnUpdate() {
    // Comes before the returns, so that the stored count moves on in short frames too. Otherwise a
    // collection from long ago would be put down to the next long frame.
    const bool collected = std::exchange(collections, MemoryGuard::Collections()) != MemoryGuard::Collections();
    if (Time::RealDelta() < ThresholdSeconds || Time::Frame() == 1 || sent >= MaxEvents) return;
    // After a change at frame 500, frames 500 to 502 are dropped and 503 counts again. The initial
    // stamp of -10 lets frame 2 pass.
    if (!focused || Time::Frame() - focusFrame < FramesToComeBack) return;
    ++sent;
    Report(Time::RealDelta(), collected);
}

}  // namespace Railway::Game
