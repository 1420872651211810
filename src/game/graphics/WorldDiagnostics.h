#pragma once

#include "game/Prelude.h"
#include "game/graphics/FrameSamples.h"

#include <memory>

namespace Railway::Game {

class Benchmark;
class DiagnosticsPanel;
class ObjectGroups;

/// The developers' overlay, hidden in every build behind F3 or three fingers held down: frame rate, counters, memory
/// and the busiest scenery, with buttons for the benchmark and the memory report. Its texts are Russian only.
class WorldDiagnostics final : public Component {
public:
    static constexpr int Priority = 32000;  ///< late, so that its figures are those of the finished frame
    static constexpr float HoldSeconds = 1.5f;

    WorldDiagnostics();
    ~WorldDiagnostics() override;

    static bool Benchmarking() { return instance && instance->bench; }
    static bool Shown() { return instance && instance->groups; }
    static void Toggle();
    static void Boot();

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    bool FingersHeld();
    void SetOpen(bool open);
    void BuildUi();
    void ShowStats();
    /// Shows the outcome of an action at the end of the overlay, until the next.
    void Say(std::string text);

    void ToggleTrees();
    void ToggleInstancer();
    void CopyReport();
    Routine ReportMemory();
    /// Where a report went.
    struct Delivery {
        bool copied = false;
        std::string path;  ///< empty when the file could not be written
    };
    /// Logs a report, appends it to a file of the player's folder and copies it.
    Delivery Publish(std::string report, std::string_view fileName);

    void StartBench(int loops);
    void FinishBench();
    void AbortBench();
    void StopBench();

    static inline Ref<WorldDiagnostics> instance;

    Ref<DiagnosticsPanel> panel;
    std::unique_ptr<ObjectGroups> groups;  ///< while open
    std::unique_ptr<Benchmark> bench;      ///< while one runs
    RoutineHandle memJob;
    FrameSamples frameTimes{256};
    TimingAverage timings;  ///< since the last refresh
    // Seconds
    float hold = 0;
    float refresh = 0, groupsTimer = 0;
    std::string message, lastReport;
};

}  // namespace Railway::Game
