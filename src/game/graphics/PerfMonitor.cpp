/*
 * Gathers frame times in windows while the player drives, and turns finished windows into events
 * and, where the rate is low, an offer of lighter graphics. An update first tries to show an offer
 * that is waiting, then either measures the frame or throws away the window in progress. The offer
 * goes through steps that can lie far apart: CheckOffer marks it as pending, TryShowOffer builds
 * the panel, and Answer stores that it was answered and may lower the preset.
 */
#include "game/graphics/PerfMonitor.h"

#include "engine/base/Format.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "game/core/Analytics.h"
#include "game/core/GamePause.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/StorePlatform.h"
#include "game/economy/Tutorial.h"
#include "game/graphics/GraphicsMaster.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/graphics/LowFpsOffer.h"
#include "game/graphics/MemoryGuard.h"
#include "game/graphics/WorldDiagnostics.h"
#include "game/photo/PhotoMode.h"
#include "game/track/TrackStreaming.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/screens/OfferPopup.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/world/CellStreaming.h"
#include "game/world/WorldVisibility.h"

namespace Railway::Game {
namespace {

const StartupHook bootHook(StartupHook::AfterLoad, &PerfMonitor::Boot);

constexpr double LowShare = 0.95;
// The two tables are ordered differently: "minimal" is 0 here and 3 in TierNames, so an index into
// one must not be used on the other.
constexpr const char* PresetNames[] = {"minimal", "low", "medium", "high", "ultra"};  ///< by `UiLevel`
constexpr const char* TierNames[] = {"weak", "medium", "strong", "minimal"};          ///< by stored quality
constexpr std::pair<float, const char*> Buckets[] = {{20, "<20"}, {30, "20-29"}, {45, "30-44"}, {58, "45-57"}};

// The length comes from the array's type, so a name added to a table is in range without further
// changes. A negative index gives the fallback too.
template <size_t N> const char* NameOf(const char* const (&names)[N], int index, const char* otherwise) {
    return index >= 0 && index < static_cast<int>(N) ? names[index] : otherwise;
}

const char* PresetNow() {
    return PerfMonitor::PresetName(GraphicsOptions::UiLevel());
}

// For example, 16.67 is scaled to 166.7, rounded to 167 and returned as 16.7.
float Tenths(float value) {
    return Round(value * 10) / 10;
}

float Hundredths(float value) {
    return Round(value * 100) / 100;
}

// A reference into the state that gets saved, so assigning to the result changes the save. It goes
// through RailwayGame::Instance, and its callers run only once the game is ready.
bool& OfferDone() {
    return RailwayGame::Instance->State().settings.lowFpsOfferDone;
}

// Without an interface the answer is no, and the offer goes on waiting.
bool DepotIsQuiet() {
    const RailwayUI* ui = RailwayUI::Instance;
    return ui && ui->Current() == RailwayUI::Screen::Depot && !ui->MenuBusy() && !OfferPopup::IsOpen() &&
           !GraphicsMaster::IsOpen() && !GamePause::IsPaused() && !WorldDiagnostics::Benchmarking() &&
           !Tutorial::Active();
}

}  // namespace

const char* PerfMonitor::PresetName(int ui) {
    return NameOf(PresetNames, ui, "high");
}

const char* PerfMonitor::TierName(int tier) {
    return NameOf(TierNames, tier, "strong");
}

// Takes the first entry whose limit lies above the rate, so the table must stay in ascending
// order. Exactly 30 is not below 30 and lands in "30-44"; from 58 on no entry matches.
const char* PerfMonitor::Bucket(float fps) {
    for (const auto& [below, name] : Buckets)
        if (fps < below) return name;
    return "58+";
}

void PerfMonitor::Boot() {
    if (!instance) instance = &Object::Create("Perf monitor").Add<PerfMonitor>();
}

// All of this must hold in every frame of a window. One frame that fails it sends both the warm-up
// and the window back to zero, so a finished window stands for 10 seconds of driving left out and
// 60 measured without a break.
bool PerfMonitor::Driving() const {
    return RailwayGame::IsReady() && focused && !GamePause::IsPaused() && !GraphicsMaster::IsOpen() &&
           !PhotoMode::Active() && TrainSpawner::DeployedLocomotive();
}

void PerfMonitor::OnUpdate() {
    if (offerPending) TryShowOffer();
    if (Driving()) return Measure(Time::RealDelta());
    warmup = 0;
    ResetWindow();
}

void PerfMonitor::Measure(float dt) {
    // A frame that does not count is passed over without ending the window, and adds to neither
    // the warm-up nor the totals.
    if (!FrameSamples::Counts(dt)) return;
    if (warmup < WarmupSeconds) {
        warmup += dt;
        return;
    }
    frames.Add(dt);
    timings.AddThisFrame();
    // Unlike the window, this total survives an interruption, so driving in windows that were
    // dropped still counts towards the next report.
    drivenSinceReport += dt;
    if (frames.Seconds() >= WindowSeconds) FinishWindow();
}

void PerfMonitor::ResetWindow() {
    frames.Clear();
    timings = {};
}

void PerfMonitor::FinishWindow() {
    // The first finished window is reported at once, later ones after 300 more seconds of measured
    // driving. With unbroken windows of 60 seconds these are windows 1, 6, 11 and 16, and then the
    // limit is reached.
    if (reports == 0 || (reports < MaxReports && drivenSinceReport >= ReportEverySeconds)) {
        drivenSinceReport = 0;
        ++reports;
        Report();
    }
    // Only the first two windows go into the sum, and the count equals OfferWindows just once, so
    // the offer is weighed a single time although the count grows on.
    if (++windows <= OfferWindows) offerSum += frames.AverageFps();
    if (windows == OfferWindows) CheckOffer(offerSum / OfferWindows);
    ResetWindow();
}

// Reads the frames and timings of the finished window, so it has to run before ResetWindow. The
// settings are those in force at that moment.
void PerfMonitor::Report() const {
    const DeviceFacts& device = Device::Facts;
    const MemoryGuard::Figures memory = MemoryGuard::Breakdown();
    const int tier = GraphicsOptions::DetectTier();
    Analytics::Event("perf", {{"mem_pss", memory.proportional},
                              {"mem_native_heap", memory.nativeHeap},
                              {"mem_engine_alloc", memory.allocated},
                              {"mem_engine_reserved", memory.reserved},
                              {"mem_script_used", memory.scriptUsed},
                              {"mem_script_heap", memory.scriptHeap},
                              {"mem_gfx", memory.graphics},
                              {"cells_loaded", CellStreaming::LoadedUnits()},
                              {"cells_total", CellStreaming::TotalUnits()},
                              {"tracks_full", TrackStreaming::FullCount()},
                              {"tracks_lite", TrackStreaming::LiteCount()},
                              {"fps", RoundToInt(frames.AverageFps())},
                              {"fps_low", RoundToInt(frames.LowFps(LowShare))},
                              {"fps_bucket", Bucket(frames.AverageFps())},
                              {"fps_cap", GraphicsOptions::FpsLimit()},
                              {"preset", PresetNow()},
                              {"custom", GraphicsOptions::HasCustom()},
                              {"dist", RoundToInt(GraphicsOptions::DrawDistance())},
                              {"scale", Hundredths(GraphicsOptions::RenderScaleNow())},
                              {"msaa", GraphicsOptions::MsaaNow()},
                              {"shadows", GraphicsOptions::ShadowsOn()},
                              {"hdr", GraphicsOptions::HdrNow()},
                              {"post", GraphicsOptions::PostProcessing()},
                              {"grass", GraphicsOptions::GrassOn()},
                              {"tex", GraphicsOptions::TextureLevel()},
                              {"tier", tier},
                              {"tier_name", TierName(tier)},
                              {"device", device.model},
                              {"gpu", device.gpuName},
                              {"ram", device.ramMb},
                              {"mem_mb", MemoryGuard::UsedMb()},
                              {"mem_low", MemoryGuard::Pressure()},
                              {"auto_scale", Hundredths(GraphicsOptions::AutoScale())},
                              {"culled_details", WorldVisibility::Count()},
                              {"culled_now", WorldVisibility::Hidden()},
                              {"api", device.graphicsApi},
                              {"cpu_ms", Tenths(timings.Main())},
                              {"render_ms", Tenths(timings.Render())},
                              {"gpu_ms", Tenths(timings.Gpu())},
                              {"bound", timings.Bound()},
                              {"vram", device.videoMemoryMb},
                              {"cores", device.processorCount},
                              {"os", device.operatingSystem},
                              {"res", Format("{0}x{1}", Screen::Width(), Screen::Height())},
                              {"platform", device.runtimePlatform},
                              {"store", KindName(StorePlatform::Current)}});
}

void PerfMonitor::CheckOffer(float fps) {
    // With a target of 60 the limit is 42: windows of 50 and 30 average 40 and lead to an offer,
    // while 50 and 36 average 43 and do not. On the minimal preset there is nothing lighter to
    // offer.
    if (OfferDone() || GraphicsOptions::Minimal() || fps >= LowRatio * GraphicsOptions::TargetFps()) return;
    offerPending = true;
    offerFps = RoundToInt(fps);
    Analytics::Event("lowfps_detected", {{"fps", offerFps}, {"preset", PresetNow()}, {"device", Device::Facts.model}});
}

void PerfMonitor::TryShowOffer() {
    if (offer || !RailwayGame::IsReady()) return;
    // The wait for the depot has no time limit, so the saved mark is read again here and not taken
    // from CheckOffer's test.
    if (OfferDone()) {
        offerPending = false;
        return;
    }
    // The offer stays pending, and the next update tries again.
    if (!DepotIsQuiet()) return;
    // Cleared before the panel is built, so that one decision leads to one panel at most.
    offerPending = false;
    offer = &BuildLowFpsOffer(Owner(), offerFps, GraphicsOptions::TargetFps(), [this](bool yes) { Answer(yes); });
    Analytics::Event("lowfps_offer", {{"action", "shown"}, {"fps", offerFps}});
}

void PerfMonitor::Answer(bool openMaster) {
    // While the game is not ready there is no save to mark, but the rest of the answer is still
    // carried out.
    if (RailwayGame::IsReady()) {
        OfferDone() = true;
        RailwayGame::Instance->RequestSave();
    }
    // Read before the preset changes, because afterwards PresetNow gives the new one, which the
    // event sends as "to". A step from level 3 to level 2 is reported as from "high" to "medium".
    const char* from = PresetNow();
    if (openMaster && !GraphicsOptions::Minimal()) GraphicsOptions::ApplyPreset(GraphicsOptions::UiLevel() - 1);
    Analytics::Event(
        "lowfps_offer",
        {{"action", openMaster ? "master" : "keep"}, {"fps", offerFps}, {"from", from}, {"to", PresetNow()}});
    offer->DestroyNow();
    if (openMaster) GraphicsMaster::Open(false);
}

}  // namespace Railway::Game
