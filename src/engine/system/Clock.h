#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/base/Calendar.h"

namespace Engine {

/// The device's wall clock, which the player can set to anything.
class Clock {
public:
    static std::int64_t UnixNow();
    static DateTime LocalNow() { return Calendar::Local(UnixNow()); }

    /// Takes the time, in Unix seconds, from `source` instead of the machine; an empty function undoes that.
    static void SetSource(std::function<std::int64_t()> source);
};

/// Measures how long work really takes, from its construction. It is never simulated, so what it reads differs from
/// run to run: use it for reports and time-outs, and FrameBudget to spread work over frames.
class Stopwatch {
public:
    void Restart() { start = std::chrono::steady_clock::now(); }
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
    double Milliseconds() const { return Seconds() * 1000; }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace Engine
