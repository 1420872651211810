#pragma once

#include <cstdint>
#include <string>

namespace Railway::Game {

class FrameSamples;
class TimingAverage;

/// The lines that the overlay and its reports are made of. A figure that is not known shows as a dash.
namespace DiagnosticsTexts {

/// The frame rate of the worst 1 % of frames is that of the frame at this share.
inline constexpr double WorstShare = 0.99;

/// In thousands from 100,000; a negative count is not known.
std::string Num(std::int64_t count);
std::string GpuMs(const TimingAverage& timings);

/// Neither ends with a line break.
std::string SettingsLine();
std::string DeviceLine();

/// The overlay's figures, a line each.
std::string Stats(const FrameSamples& frames, const TimingAverage& timings);

}  // namespace DiagnosticsTexts
}  // namespace Railway::Game
