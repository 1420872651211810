#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Railway::Game {

/// The lengths of a run of frames, and the frame rates that they come to.
class FrameSamples {
public:
    explicit FrameSamples(std::size_t room) { lengths.reserve(room); }

    /// A frame of no length, or a stall such as a return from the background, says nothing about the frame rate.
    static bool Counts(float seconds) { return seconds > 0 && seconds <= 1; }

    void Add(float seconds);
    /// Drops the oldest frames, but never the last, until the rest fit in so many seconds.
    void KeepLast(float seconds);
    void Clear();

    float Seconds() const { return static_cast<float>(total); }
    /// Both rates are 0 without frames.
    float AverageFps() const;
    /// The rate of the frame that this share of all frames is faster than.
    float LowFps(double share) const;

private:
    std::vector<float> lengths;
    double total = 0;
};

/// Means of `FrameTimes`, in milliseconds, over the frames that had any; 0 without one.
class TimingAverage {
public:
    void AddThisFrame();

    bool IsEmpty() const { return frames == 0; }
    float Main() const { return Mean(main); }
    float Render() const { return Mean(render); }
    float Gpu() const { return Mean(gpu); }
    std::string_view Bound() const;

private:
    float Mean(double sum) const { return IsEmpty() ? 0 : static_cast<float>(sum / frames); }

    double main = 0, render = 0, gpu = 0;
    int frames = 0;
};

/// Green, yellow or red, for markup.
const char* FpsColor(float fps);

}  // namespace Railway::Game
