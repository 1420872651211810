#pragma once

#include "game/Prelude.h"
#include "game/graphics/FrameSamples.h"

namespace Railway::Game {

/// Measures the frame rate while the player drives, reports it, and offers lighter settings to a slow device.
///
/// Any interruption drops the window being measured. The offer is decided once a run, on the first two windows, waits
/// for a quiet moment in the depot, and is never made again once it has been answered.
class PerfMonitor final : public Component {
public:
    // Seconds of driving
    static constexpr float WarmupSeconds = 10, WindowSeconds = 60, ReportEverySeconds = 300;
    static constexpr int MaxReports = 4;  ///< in one run
    static constexpr int OfferWindows = 2;
    static constexpr float LowRatio = 0.7f;  ///< of the target frame rate, below which the offer is made

    static bool OfferOpen() { return instance && instance->offer; }
    /// For analytics. Out of range, a preset is "high" and a tier "strong".
    static const char* PresetName(int ui);
    static const char* TierName(int tier);
    static const char* Bucket(float fps);
    static void Boot();

private:
    void OnUpdate() override;
    void OnFocus(bool value) override { focused = value; }

    bool Driving() const;
    void Measure(float dt);
    void ResetWindow();
    void FinishWindow();
    void Report() const;
    void CheckOffer(float fps);
    void TryShowOffer();
    void Answer(bool openMaster);

    static inline Ref<PerfMonitor> instance;

    FrameSamples frames{4096};
    TimingAverage timings;
    float warmup = 0, drivenSinceReport = 0;
    int reports = 0, windows = 0;
    bool focused = true;

    float offerSum = 0;  ///< of the first windows' frame rates
    int offerFps = 0;
    bool offerPending = false;
    Ref<Object> offer;
};

}  // namespace Railway::Game
