#include "engine/scene/Profiler.h"

#include "engine/scene/StartupHook.h"

#include <map>

namespace Engine {

namespace {

/// Markers are statics of many files, so the table is made on first use. Its entries never move.
std::map<std::string, ProfilerSample, std::less<>>& Samples() {
    static std::map<std::string, ProfilerSample, std::less<>> samples;
    return samples;
}

const StartupHook resetHook(StartupHook::Reset, [] {
    for (auto& [name, sample] : Samples()) sample = {};
});

}  // namespace

ProfilerMarker::Scope::~Scope() {
    sample.lastMs = stopwatch.Milliseconds();
    sample.totalMs += sample.lastMs;
    ++sample.calls;
}

ProfilerMarker::ProfilerMarker(std::string markerName) : name(std::move(markerName)), sample(Samples()[name]) {}

std::optional<ProfilerSample> Profiler::Read(std::string_view name) {
    const auto found = Samples().find(name);
    return found == Samples().end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Profiler::Markers() {
    std::vector<std::string> names;
    for (const auto& [name, sample] : Samples()) names.push_back(name);
    return names;
}

}  // namespace Engine
