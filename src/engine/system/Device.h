#pragma once

#include "engine/base/Format.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

/// What the game may know about the machine under it. The defaults are a plain desktop, for tests.
struct DeviceFacts {
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    std::string runtimePlatform = "Linux";  ///< what the program is built for and runs under
    std::string gpuName;
    std::string graphicsApi = "OpenGLES3";
    std::string language = "en";  ///< the system's, as a lower-case two-letter code; empty when unknown
    NumberCulture numbers;        ///< how the system's current culture writes numbers
    std::string appVersion = "1.0.0";
    bool mobile = false;
    int ramMb = 8192;       ///< 0 when not reported
    int videoMemoryMb = 0;  ///< 0 when not reported
    int processorCount = 8;
    int pointerSize = sizeof(void*);  ///< bytes
    float dpi = 0;                    ///< 0 takes the display's
    float notch = 0;                  ///< share of the screen's width that is cut out at its left edge
};

/// Bytes; 0 where the system does not tell.
struct MemoryFigures {
    std::int64_t resident = 0;      ///< of this process
    std::int64_t heapUsed = 0;      ///< allocated and not yet freed
    std::int64_t heapReserved = 0;  ///< taken from the system for the heap
    std::int64_t available = 0;     ///< what the device could still give
};

/// Where the device's number culture is read from: the environment that names a locale, and the C library's locales.
/// A test hands in its own, so that it depends neither on the machine's variables nor on what it has installed.
struct LocaleSources {
    std::function<std::string(const char* variable)> variable;  ///< empty when unset
    /// The separators of an installed locale; none when the system has no locale of that name.
    std::function<std::optional<NumberCulture>(const std::string& locale)> installed;

    static LocaleSources System();
};

/// The device that the game believes it runs on. The application, or a test, says which.
class Device {
public:
    static inline DeviceFacts Facts;

    static bool IsMobile() { return Facts.mobile; }
    /// Asks the system, which takes some tens of microseconds: not for every frame.
    static MemoryFigures Memory();
    /// Hands the heap's free pages back to the system.
    static void TrimMemory();
    /// Makes the heap keep what a frame frees. A software rasteriser takes and frees megabytes a frame, and runs at a
    /// third of its speed when they go back to the system each time.
    static void TuneAllocator();

    /// The real machine's facts, but for the GPU, which only a window knows.
    static DeviceFacts Detect();
    /// How the culture that the environment names writes numbers. Where the system has no locale of that name, the
    /// separators are those of its language, so that a fresh system set to Russian still writes a decimal comma.
    static NumberCulture SystemNumbers(const LocaleSources& sources = LocaleSources::System());
};

}  // namespace Engine
