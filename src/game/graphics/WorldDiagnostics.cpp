/*
 * Drives an overlay from a single component that polls its keys and touches every frame. Two
 * pointers are its state: groups is set while the overlay is open, bench while a benchmark runs.
 * OnUpdate samples frames, then advances the run or refreshes the text; OnLateUpdate holds the
 * run's camera or recounts the scenery. Actions tell their outcome through Say, and the two long
 * reports go through Publish first, which keeps the latest for copying.
 */
#include "game/graphics/WorldDiagnostics.h"

#include "engine/base/Format.h"
#include "engine/render/Terrain.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Files.h"
#include "engine/system/Input.h"
#include "engine/system/Paths.h"
#include "game/core/Analytics.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/GraphicsMaster.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/graphics/diagnostics/Benchmark.h"
#include "game/graphics/diagnostics/DiagnosticsPanel.h"
#include "game/graphics/diagnostics/DiagnosticsTexts.h"
#include "game/graphics/diagnostics/MemoryReport.h"
#include "game/graphics/diagnostics/ObjectGroups.h"
#include "game/photo/PhotoMode.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/world/TreeInstancer.h"

namespace Railway::Game {
namespace {

using DiagnosticsTexts::Bad, DiagnosticsTexts::Good, DiagnosticsTexts::Notice;

// Nothing polls F3 or the fingers until the component exists, so it is created at startup; its
// panel waits for the first opening.
const StartupHook bootHook(StartupHook::AfterLoad, &WorldDiagnostics::Boot);

constexpr int HoldFingers = 3;
constexpr std::size_t ReportRowsReserved = 4096;  ///< enough for a whole map without growing
// Seconds
constexpr float RefreshEvery = 0.5f, RecountEvery = 2, RecentFrames = 2;

// Asked only when a run starts. A missing UI counts as not idle, a missing spawner as no train on
// the line.
bool IdleInDepot() {
    const RailwayUI* ui = RailwayUI::Instance;
    const bool deployed = TrainSpawner::Instance && TrainSpawner::Instance->IsDeployed();
    return RailwayGame::IsReady() && ui && ui->Current() == RailwayUI::Screen::Depot && !deployed &&
           !GraphicsMaster::IsOpen() && !PhotoMode::Active();
}

}  // namespace

// Both are defined here because the header only declares Benchmark and ObjectGroups, and
// unique_ptr needs the whole types to delete them.
WorldDiagnostics::WorldDiagnostics() = default;
WorldDiagnostics::~WorldDiagnostics() = default;

void WorldDiagnostics::Boot() {
    if (!instance) instance = &Object::Create("World diagnostics").Add<WorldDiagnostics>();
}

void WorldDiagnostics::Toggle() {
    Boot();
    // Ignored during a run: with the overlay closed, OnUpdate returns before it advances the
    // benchmark, which would then hang with the screen taken.
    if (!Benchmarking()) instance->SetOpen(!Shown());
}

void WorldDiagnostics::OnUpdate() {
    // FingersHeld stands first because it keeps the hold timer: behind the key test, the short
    // circuit would skip a frame of it.
    if (FingersHeld() || Input::Pressed(Key::F3)) Toggle();
    if (bench && Input::Pressed(Key::Escape)) AbortBench();
    if (!Shown()) return;

    const float dt = Time::RealDelta();
    if (FrameSamples::Counts(dt)) {
        frameTimes.Add(dt);
        frameTimes.KeepLast(RecentFrames);
        timings.AddThisFrame();
    }
    if (bench) {
        const bool progressDue = bench->Advance(dt);
        if (bench->IsFinished())
            FinishBench();
        else if (progressDue)
            panel->SetBody(bench->Progress());
        // A run still going owns the text. One that has just finished falls through to the
        // ordinary refresh.
        if (bench) return;
    }
    // SetOpen zeroes the timer, so the text is filled in the very frame that opens the overlay.
    if ((refresh -= dt) > 0) return;
    refresh = RefreshEvery;
    ShowStats();
}

void WorldDiagnostics::OnLateUpdate() {
    // The main screen turns the main camera about the train in the depot, and the benchmark's camera is the main one.
    if (bench) return bench->HoldCamera();
    if (!groups || (groupsTimer -= Time::RealDelta()) > 0) return;
    groupsTimer = RecountEvery;
    groups->Count();
}

/// A run cut short this way ends as if finished, with nothing reported.
void WorldDiagnostics::OnDestroy() {
    if (!bench) return;
    // StopBench is not used here, as it also touches the panel, which hangs under this same owner.
    bench.reset();
    GraphicsOptions::Reapply();
}

/// True once for each hold.
bool WorldDiagnostics::FingersHeld() {
    const float before = hold;
    hold = Input::PressedTouchCount() >= HoldFingers ? hold + Time::RealDelta() : 0;
    // Only the frame that crosses the limit answers true: going from 1.49 to 1.51 s does, the next
    // frame starts from 1.51 and does not. Lifting a finger resets the time to 0.
    return before < HoldSeconds && hold >= HoldSeconds;
}

void WorldDiagnostics::SetOpen(bool open) {
    if (!panel) BuildUi();
    panel->Owner().SetActive(open);
    // This pointer is what Shown() tests, so setting it opens the overlay for the rest of the
    // class.
    groups = open ? std::make_unique<ObjectGroups>() : nullptr;
    refresh = groupsTimer = 0;
    frameTimes.Clear();
}

void WorldDiagnostics::BuildUi() {
    constexpr Color Plain{1, 1, 1, 0.15f};
    using enum DiagnosticsPanel::Row;
    panel = &DiagnosticsPanel::Build(Owner());
    // The label's time follows from the route: eight spots of 2 s settling and 20 s measuring make
    // 176 s a loop, and three loops about 9 minutes.
    panel->AddButton(Idle, "Тест ~3 мин", {0.2f, 0.55f, 0.95f}, [this] { StartBench(1); });
    panel->AddButton(Idle, "Тест ~9 мин", {0.2f, 0.45f, 0.8f}, [this] { StartBench(3); });
    panel->AddButton(Idle, "Копировать", Plain, [this] { CopyReport(); });
    panel->AddButton(Idle, "Деревья вкл/выкл", Plain, [this] { ToggleTrees(); });
    panel->AddButton(Idle, "Пачки деревьев", Plain, [this] { ToggleInstancer(); });
    panel->AddButton(Idle, "Закрыть", Plain, [this] { SetOpen(false); });
    panel->AddButton(Idle2, "Память подробно", {0.55f, 0.35f, 0.85f}, [this] {
        // One scan at a time: a press while the routine runs does nothing.
        if (!memJob.IsRunning()) memJob = StartRoutine(ReportMemory());
    });
    panel->AddButton(Bench, "Стоп", {0.8f, 0.3f, 0.25f}, [this] { AbortBench(); });
}

void WorldDiagnostics::ShowStats() {
    if (bench) return panel->SetBody(bench->Progress());
    // An action may end after the overlay was closed, as the memory report can. Its message is
    // kept and shows at the next opening.
    if (!groups) return;
    // The exchange hands over the timings gathered since the last refresh and starts them anew.
    // Say comes through here too, so the average after a message covers a shorter stretch.
    const std::string stats = DiagnosticsTexts::Stats(frameTimes, std::exchange(timings, {})) + groups->Text();
    panel->SetBody(message.empty() ? stats : stats + "\n" + message);
}

void WorldDiagnostics::Say(std::string text) {
    message = std::move(text);
    ShowStats();
}

/// Each terrain's own switch is turned over, so that a second press leaves every terrain as the settings had it. The
/// instanced trees follow the last terrain.
void WorldDiagnostics::ToggleTrees() {
    bool shown = true;
    for (Terrain* terrain : Terrain::Active()) shown = terrain->drawTreesAndFoliage = !terrain->drawTreesAndFoliage;
    TreeInstancer::Hidden = !shown;
    Say(shown ? Good("Деревья и трава рельефа — показаны.")
              : Notice("Деревья и трава рельефа скрыты (только для замера; вернуть — кнопкой ещё раз)."));
}

void WorldDiagnostics::ToggleInstancer() {
    TreeInstancer::SetOff(!TreeInstancer::Off());
    Say(TreeInstancer::Off() ? Notice("Деревья рисует Terrain (как раньше).")
                             : Good("Деревья — пачками (TreeInstancer)."));
}

void WorldDiagnostics::CopyReport() {
    // Once a report has been published, it is what gets copied, not the figures on screen.
    const bool copied = Clipboard::SetText(lastReport.empty() ? panel->PlainBody() : lastReport);
    Say(copied ? Good("Скопировано в буфер обмена.") : Bad("Не удалось скопировать в буфер обмена."));
}

/// A kind a frame, after a frame that lets the click's own work settle: no frame walks every loaded object.
Routine WorldDiagnostics::ReportMemory() {
    Say("<color=#9fd3ff>Собираю память…</color>");
    co_await NextFrame();
    co_await NextFrame();
    std::vector<MemoryReport::Row> rows;
    rows.reserve(ReportRowsReserved);
    for (const MemoryReport::Kind kind : MemoryReport::Kinds) {
        std::ranges::move(MemoryReport::Scan(kind), std::back_inserter(rows));
        co_await NextFrame();
    }
    const MemoryReport report(std::move(rows));
    const Delivery sent = Publish(report.Text(), "mem.txt");
    Say(DiagnosticsTexts::Delivered("Память: отчёт", "", sent.copied, sent.path) + "\n" + report.Summary());
}

WorldDiagnostics::Delivery WorldDiagnostics::Publish(std::string report, std::string_view fileName) {
    lastReport = std::move(report);
    Log::Info("[Railway] " + lastReport);
    Delivery delivery{Clipboard::SetText(lastReport), Paths::User(fileName)};
    try {
        // Appending keeps earlier reports in the same file, parted by a blank line. An empty path
        // tells the caller that writing failed; the log and the clipboard have been served by
        // then.
        Files::Append(delivery.path, lastReport + "\n\n");
    } catch (const FileError&) {
        delivery.path.clear();
    }
    return delivery;
}

void WorldDiagnostics::StartBench(int loops) {
    if (bench) return;
    if (!IdleInDepot()) return Say(Notice("Тест запускается только из меню депо (поезд не на линии)."));
    std::vector<BenchmarkSpot> spots = BenchmarkRoute::FindSpots();
    // An empty route must stop here, since Benchmark takes the remainder by the number of spots.
    if (spots.empty()) return Say(Bad("Не найдено ни одной точки маршрута."));

    bench = std::make_unique<Benchmark>(*this, std::move(spots), loops);
    panel->SetBenchUi(true);
    // Clears the last message; as bench is set by now, the text shown is the run's progress.
    Say("");
}

void WorldDiagnostics::FinishBench() {
    // A copy, because StopBench destroys the benchmark and the short line is made after that. The
    // report and the analytics go out before the options are reapplied. Say must wait until bench
    // is empty, or ShowStats would print the progress of a finished run.
    const BenchmarkResults results = bench->Results();
    const Delivery sent = Publish(results.Report(), "bench.txt");
    results.SendAnalytics();
    StopBench();
    Say(DiagnosticsTexts::Delivered("Тест завершён — таблица", "а", sent.copied, sent.path) + "\n" + results.Short());
}

void WorldDiagnostics::AbortBench() {
    // The rows gathered so far are dropped with the run; only the abort event is sent.
    StopBench();
    Analytics::Event("bench", {{"action", "abort"}});
    Say(Notice("Тест прерван."));
}

void WorldDiagnostics::StopBench() {
    // The destructor writes the saved frame cap and vsync back, so it must run before the options
    // are applied, not after.
    bench.reset();
    GraphicsOptions::Reapply();
    panel->SetBenchUi(false);
}

}  // namespace Railway::Game
