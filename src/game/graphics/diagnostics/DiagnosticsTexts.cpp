/*
 * Turns readings of the renderer, memory, settings and device into lines of Russian rich text.
 * Nothing is stored here: Stats gets the frame samples and timings from its caller, and the other
 * builders ask the engine and the game for current values. An unknown figure travels as a negative
 * count or as a GPU time that is not above zero, and Num and GpuMs make a dash of it. SettingsLine
 * and DeviceLine leave the line break to whoever joins them, while the private builders end their
 * own lines.
 */
#include "game/graphics/diagnostics/DiagnosticsTexts.h"

#include "engine/base/Format.h"
#include "engine/render/Graphics.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "game/graphics/FrameSamples.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/graphics/MemoryGuard.h"
#include "game/localisation/Loc.h"
#include "game/world/TreeInstancer.h"
#include "game/world/WorldVisibility.h"

namespace Railway::Game::DiagnosticsTexts {
namespace {

constexpr const char* Missing = "—";
// The position is the preset's level, from 0 to 4, so the order has to follow the levels.
constexpr const char* PresetNames[] = {"Минимальная", "Низкая", "Средняя", "Высокая", "Ультра"};

const char* YesNo(bool value) {
    return value ? "да" : "нет";
}

std::string FpsLine(const FrameSamples& frames) {
    // Read once, so that the colour, the rate and the frame time agree. 50 FPS gives 20.0 ms, and
    // the test below keeps zero out of the division.
    const float fps = frames.AverageFps();
    return Loc::Format("<b><color={0}>{1:0} FPS</color></b>  1% худших: {2:0}  кадр {3:0.0} мс\n", FpsColor(fps), fps,
                       frames.LowFps(WorstShare), fps > 0 ? 1000 / fps : 0);
}

std::string TimingLine(const TimingAverage& timings) {
    if (timings.IsEmpty()) return "CPU/GPU: нет данных (Frame Timing Stats выключен или не поддерживается)\n";
    const std::string_view bound = timings.Bound();
    // Any other word from Bound is shown as it came.
    const std::string_view side = bound == "gpu" ? "видеочип" : bound == "cpu" ? "процессор" : bound;
    return Loc::Format("CPU {0:0.0} мс (рендер {1:0.0})  GPU {2} мс  упор: <b>{3}</b>\n", timings.Main(),
                       timings.Render(), GpuMs(timings), side);
}

std::string CounterLine() {
    return Format("Batches {0}  SetPass {1}  Draw {2}  Треуг. {3}  Тени {4}\n", Num(RenderCounter("Batches Count")),
                  Num(RenderCounter("SetPass Calls Count")), Num(RenderCounter("Draw Calls Count")),
                  Num(RenderCounter("Triangles Count")), Num(RenderCounter("Shadow Casters Count")));
}

std::string MemoryLine() {
    // Bytes become whole mebibytes: 300,000,000 >> 20 is 286. When this comes to 0, the part about
    // the system is left out.
    const auto process = static_cast<int>(Device::Memory().resident >> 20);
    return Format("Память {0} МБ{1}{2}\n", MemoryGuard::UsedMb(),
                  process > 0 ? Format(" (система {0} МБ)", process) : "",
                  MemoryGuard::Pressure() ? " <color=#ff9a8a>нехватка</color>" : "");
}

std::string TreeLine() {
    if (TreeInstancer::Off()) return "Деревья: рисует Terrain (пачки выключены)\n";
    if (!TreeInstancer::Active()) return "Деревья: рисует Terrain (пачки недоступны)\n";
    return Format("Деревья пачками: {0} деревьев за {1} вызовов, дальность {2:0} м\n", TreeInstancer::DrawnTrees(),
                  TreeInstancer::DrawCalls(), GraphicsOptions::TreeDistance());
}

std::string VisibilityLines() {
    // With nothing counted, both lines disappear and leave no gap, as the text carries its own
    // line breaks.
    if (WorldVisibility::Count() == 0) return "";
    return Format("Видимость: спрятано {0} из {1} (из реестра {2}, без тени {3})\n  {4}\n", WorldVisibility::Hidden(),
                  WorldVisibility::Count(), WorldVisibility::Registered(), WorldVisibility::ShadowsOff(),
                  WorldVisibility::Summary());
}

}  // namespace

std::int64_t RenderCounter(std::string_view name) {
    // The whole name is compared, so a misspelt one gives -1 and ends up on screen as a dash, not
    // as an error.
    const std::optional<RenderStats> stats = Graphics::Stats();
    if (!stats) return -1;
    if (name == "Batches Count") return stats->batches;
    if (name == "SetPass Calls Count") return stats->stateChanges;
    if (name == "Draw Calls Count") return stats->drawCalls;
    if (name == "Triangles Count") return stats->triangles;
    if (name == "Shadow Casters Count") return stats->shadowCasters;
    return -1;
}

std::string PresetName(int level) {
    // Both ends are checked before indexing: -1 and 5 give the fallback, which is also the name of
    // level 3.
    return level >= 0 && level < static_cast<int>(std::size(PresetNames)) ? PresetNames[level] : "Высокая";
}

std::string Num(std::int64_t count) {
    if (count < 0) return Missing;
    // The division cuts off and does not round: 99,999 is written in full, 100,999 becomes "100k".
    return count < 100'000 ? std::to_string(count) : std::to_string(count / 1000) + "k";
}

std::string GpuMs(const TimingAverage& timings) {
    return timings.Gpu() > 0 ? Loc::Number(timings.Gpu(), "0.0") : Missing;
}

std::string Good(std::string_view text) {
    return Format("<color=#6be36b>{0}</color>", text);
}

std::string Notice(std::string_view text) {
    return Format("<color=#ffd75e>{0}</color>", text);
}

std::string Bad(std::string_view text) {
    return Format("<color=#ff9a8a>{0}</color>", text);
}

// With "Отчёт", an empty ending, a copy made and the path "a.txt", the result is "Отчёт скопирован
// в буфер обмена и записан в a.txt."
std::string Delivered(std::string_view subject, std::string_view ending, bool copied, const std::string& path) {
    const std::string clipboard = Format("скопирован{0} в буфер обмена", ending);
    const std::string file = Format("записан{0} в {1}", ending, path);
    // This case has to go first: the choice below takes a missing copy to mean that there is a
    // file.
    if (!copied && path.empty()) return Bad(Format("{0} только в журнале.", subject));
    return Good(Format("{0} {1}.", subject, !copied ? file : path.empty() ? clipboard : clipboard + " и " + file));
}

std::string SettingsLine() {
    using Options = GraphicsOptions;
    // The scales are shown with decimals, so their part goes through Loc::Format for the device's
    // decimal sign. The texture figure is a divisor: level 2 shows as 1/4.
    return Format("{0}{1}, дальность {2:0} м, ", PresetName(Options::UiLevel()), Options::HasCustom() ? " (свои)" : "",
                  Options::DrawDistance()) +
           Loc::Format("масштаб {0:0.00} (авто {1:0.00}), MSAA {2}, ", Options::RenderScaleNow(), Options::AutoScale(),
                       Options::MsaaNow()) +
           Format("тени {0}, пост {1}, ", YesNo(Options::ShadowsOn()), YesNo(Options::PostProcessing())) +
           Format("трава {0}, текстуры 1/{1}, лимит {2}", YesNo(Options::GrassOn()), 1 << Options::TextureLevel(),
                  Options::FpsLimit());
}

std::string DeviceLine() {
    const DeviceFacts& device = Device::Facts;
    return Format("{0} | {1} | {2} | ", device.model, device.gpuName, device.graphicsApi) +
           Format("RAM {0} МБ | {1}×{2}", device.ramMb, Screen::Width(), Screen::Height());
}

std::string Stats(const FrameSamples& frames, const TimingAverage& timings) {
    return FpsLine(frames) + TimingLine(timings) + CounterLine() + MemoryLine() + SettingsLine() + "\n" + DeviceLine() +
           "\n" + TreeLine() + VisibilityLines();
}

}  // namespace Railway::Game::DiagnosticsTexts
