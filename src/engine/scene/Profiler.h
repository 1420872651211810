#pragma once

#include "engine/system/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What the profiler has seen of one marker since the scene started.
struct ProfilerSample {
    std::int64_t calls = 0;  ///< closed scopes
    double lastMs = 0;       ///< the latest of them
    double totalMs = 0;
};

/// A named stretch of work, such as one component's frame step. Each is declared once, as a static, and opens a
/// scope round the work that it names:
///
///     const ProfilerMarker Marker("Railway.AiTraffic");
///     void AiTraffic::OnUpdate() {
///         const ProfilerMarker::Scope timed = Marker.Time();
///
/// Markers of the same name add to one sample. Main thread only.
class ProfilerMarker {
public:
    class Scope {
    public:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        friend class ProfilerMarker;
        explicit Scope(ProfilerSample& sample) : sample(sample) {}

        ProfilerSample& sample;
        Stopwatch stopwatch;
    };

    explicit ProfilerMarker(std::string name);

    const std::string& Name() const { return name; }
    /// Times the work until the scope closes.
    [[nodiscard]] Scope Time() const { return Scope(sample); }

private:
    std::string name;
    ProfilerSample& sample;
};

/// Reads the markers by name.
class Profiler {
public:
    /// None for a name that no marker bears.
    static std::optional<ProfilerSample> Read(std::string_view name);
    /// In the order of their names.
    static std::vector<std::string> Markers();
};

}  // namespace Engine
