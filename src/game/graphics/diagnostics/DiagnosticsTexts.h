#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Railway::Game {

class FrameSamples;
class TimingAverage;

/// The lines that the overlay and its reports are made of. A figure that is not known shows as a dash.
namespace DiagnosticsTexts {

/// The frame rate of the worst 1 % of frames is that of the frame at this share.
inline constexpr double WorstShare = 0.99;

/// The renderer's counters of the last drawn frame by name: "Batches Count", "SetPass Calls Count", "Draw Calls
/// Count", "Triangles Count" and "Shadow Casters Count". -1 for a name that it does not keep, or before any frame.
std::int64_t RenderCounter(std::string_view name);
/// By `GraphicsOptions::UiLevel`; "Высокая" for any level that it does not know.
std::string PresetName(int level);
/// In thousands from 100,000; a negative count is not known.
std::string Num(std::int64_t count);
std::string GpuMs(const TimingAverage& timings);

/// Neither ends with a line break.
std::string SettingsLine();
std::string DeviceLine();

// The outcome of an action, in the colour that tells how it went
std::string Good(std::string_view text);
std::string Notice(std::string_view text);
std::string Bad(std::string_view text);

/// "`subject` скопирован… и записан в …", as far as either is true, for a report that went to the log in any case.
/// `ending` agrees the verbs with the subject; `path` is empty when the file could not be written.
std::string Delivered(std::string_view subject, std::string_view ending, bool copied, const std::string& path);

/// The overlay's figures, a line each.
std::string Stats(const FrameSamples& frames, const TimingAverage& timings);

}  // namespace DiagnosticsTexts
}  // namespace Railway::Game
