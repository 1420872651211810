#include "game/graphics/CrashWatch.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/render/Quality.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "game/core/Analytics.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/GraphicsOptions.h"

#include <mutex>
#include <set>

namespace Railway::Game {
namespace {

constexpr float ProvenSeconds = 15;  ///< after which a ready game counts as launched
constexpr size_t MostQueued = 21;
constexpr int MessageLength = 180, PlaceLength = 300;  ///< characters
constexpr size_t PlaceLines = 3;
constexpr const char* SceneName = "Railway";
constexpr std::size_t MarkerBytes = 1024;  ///< far more than a marker holds; what lies beyond is garbage anyway

/// How far a launch has come: "stage|background|fails" in the file.
struct Marker {
    std::string stage = "boot";
    bool background = false;
    int fails = 0;  ///< launches in a row before it that ended early in the foreground

    static std::string Path() { return Paths::User("launch.txt"); }
    static std::optional<Marker> Read();
    void Write() const;
    bool IsDone() const { return stage == "done"; }
};

std::optional<Marker> Marker::Read() {
    std::string text;
    try {
        // The marker is the game's own: a link in its place was put there by someone else, and is not followed.
        text = Files::ReadBounded(Path(), MarkerBytes, LinkAtPath::Refuse).value_or(FileStart{}).bytes;
    } catch (const FileError&) {
        return {};
    }
    if (text.empty()) return {};
    std::vector<std::string> parts = Utf8::Split(text, '|');
    parts.resize(3);
    const std::int64_t fails = Clamp(ParseInteger(parts[2]).value_or(0), 0, std::numeric_limits<int>::max() - 1);
    return Marker{parts[0].empty() ? "?" : parts[0], parts[1] == "1", static_cast<int>(fails)};
}

void Marker::Write() const {
    try {
        if (IsDone())
            Files::Remove(Path());
        else
            Files::Replace(Path(), Format("{0}|{1}|{2}", stage, background ? 1 : 0, fails), LinkAtPath::Refuse);
    } catch (const FileError& error) {
        Log::Warning(Format("[Railway] CrashWatch: {0}", error.what()));
    }
}

std::string FirstLines(std::string_view stack) {
    std::vector<std::string> lines = Utf8::Split(stack, '\n');
    if (lines.size() > PlaceLines) lines.resize(PlaceLines);
    return Utf8::Substring(Utf8::Replace(Utf8::Join(lines, " | "), "\r", ""), 0, PlaceLength);
}

/// Hears exceptions on any thread, and reports each distinct one from the main thread.
class ExceptionReports {
public:
    void Flush(const std::string& stage) {
        for (const Log::Entry& entry : TakeQueue()) {
            const std::string message = Utf8::Substring(entry.text, 0, MessageLength), place = FirstLines(entry.stack);
            if (std::ssize(sent) >= CrashWatch::MaxExceptions || !sent.insert(message + place).second) continue;
            Analytics::Event("exception", {{"msg", message},
                                           {"where", place},
                                           {"stage", stage},
                                           {"scene", SceneName},
                                           {"device", Device::Facts.model},
                                           {"version", Device::Facts.appVersion}});
        }
    }

private:
    void OnLog(const Log::Entry& entry) {
        if (entry.level != Log::Level::Exception) return;
        const std::lock_guard guard(lock);
        if (queue.size() < MostQueued) queue.push_back(entry);
    }
    std::vector<Log::Entry> TakeQueue() {
        const std::lock_guard guard(lock);
        return std::exchange(queue, {});
    }

    std::set<std::string> sent;
    std::mutex lock;  ///< for the queue
    std::vector<Log::Entry> queue;
    const Log::Listener listener{[this](const Log::Entry& entry) { OnLog(entry); }};
};

/// This run, from before there is a scene to keep it in.
struct Launch {
    const std::optional<Marker> previous = Marker::Read();
    /// A game that was in the background may have been ended by the system, which is no failure of its own.
    Marker marker{.fails = previous ? previous->fails + !previous->background : 0};
    const bool safeMode = marker.fails >= CrashWatch::SafeModeAfter;
    ExceptionReports exceptions;

    void Mark(std::string_view stage) {
        if (!marker.IsDone() && std::exchange(marker.stage, stage) != stage) marker.Write();
    }
    void SetBackground(bool background) {
        if (!marker.IsDone() && std::exchange(marker.background, background) != background) marker.Write();
    }
};

std::optional<Launch> launch;

const StartupHook resetHook(StartupHook::Reset, [] { launch.reset(); });
const StartupHook bootHook(StartupHook::BeforeLoad, &CrashWatch::Boot, -1);
const StartupHook sceneHook(StartupHook::AfterLoad, &CrashWatch::AfterScene);

void ReportFailedLaunch(const Marker& previous) {
    const DeviceFacts& device = Device::Facts;
    Analytics::Event("startup_fail", {{"stage", previous.stage},
                                      {"bg", previous.background},
                                      {"fails", launch->marker.fails},
                                      {"safe", launch->safeMode},
                                      {"device", device.model},
                                      {"gpu", device.gpuName},
                                      {"api", device.graphicsApi},
                                      {"ram", device.ramMb},
                                      {"vram", device.videoMemoryMb},
                                      {"os", device.operatingSystem},
                                      {"version", device.appVersion}});
}

}  // namespace

bool CrashWatch::SafeMode() {
    return launch && launch->safeMode;
}

void CrashWatch::Boot() {
    launch.emplace().marker.Write();
    if (SafeMode()) Quality::Shadows = false;  // The only costly thing that is on behind the loading screen.
}

void CrashWatch::AfterScene() {
    launch->Mark("scene");
    auto& watch = Object::Create("Crash watch").Add<CrashWatch>();
    RailwayGame::Ready.Add(&watch, &CrashWatch::OnReady);
    if (launch->previous) ReportFailedLaunch(*launch->previous);
    if (RailwayGame::IsReady()) watch.OnReady();
}

void CrashWatch::OnUpdate() {
    if (launch->marker.stage == "scene" && RailwayGame::Instance && !RailwayGame::IsReady()) launch->Mark("save");
    launch->exceptions.Flush(launch->marker.stage);
}

void CrashWatch::OnReady() {
    launch->Mark("world");
    if (SafeMode() && !GraphicsOptions::Minimal()) {
        GraphicsOptions::ApplyPreset(0);
        Analytics::Event(
            "safe_mode",
            {{"fails", launch->marker.fails}, {"device", Device::Facts.model}, {"gpu", Device::Facts.gpuName}});
    }
    StartRoutine(LaunchOk());
}

Routine CrashWatch::LaunchOk() {
    co_await RealSeconds(ProvenSeconds);
    launch->marker.fails = 0;
    launch->Mark("done");
}

void CrashWatch::OnPause(bool inBackground) {
    launch->SetBackground(inBackground);
}

void CrashWatch::OnFocus(bool focused) {
    if (focused) launch->SetBackground(false);
}

void CrashWatch::OnQuit() {
    launch->SetBackground(true);
}

}  // namespace Railway::Game
