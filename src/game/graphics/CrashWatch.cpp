#include "game/graphics/CrashWatch.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "game/core/Analytics.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/GraphicsOptions.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <set>

namespace Railway::Game {
namespace {

constexpr float ProvenSeconds = 15;                    ///< after which a ready game counts as launched
constexpr std::size_t MostQueued = 20;                 ///< a queue this long takes one more, and then no more
constexpr int MessageLength = 180, PlaceLength = 300;  ///< characters
constexpr int PlaceLines = 3;
constexpr const char* SceneName = "Railway";
constexpr std::size_t MarkerBytes = 1024;  ///< far more than a marker holds; what lies beyond is garbage anyway

/// An exception heard on some thread, waiting for the main one.
struct HeardException {
    std::string condition, stackTrace;
};

// This run, from before there is a scene to keep it in. The marker "launch.txt" holds "stage|background|fails".
std::string stage = "boot";
bool background = false;
int fails = 0;                         ///< launches in a row before this one that ended early in the foreground
std::optional<std::string> prevStage;  ///< of the last run's marker, until it is reported
bool prevBackground = false;
bool safeMode = false;
Ref<CrashWatch> instance;
std::set<std::string> sentExceptions;
std::atomic<int> exceptionCount = 0;  ///< written on the main thread alone
std::mutex exLock;                    ///< for the queue, and for the count as the listener reads it
std::deque<HeardException> exQueue;
std::optional<Log::Listener> listener;

std::string FilePath() {
    return Paths::User("launch.txt");
}

/// Empty when there is none, or it cannot be read.
std::string ReadMark() {
    try {
        // The marker is the game's own: a link in its place was put there by someone else, and is not followed.
        return Files::ReadBounded(FilePath(), MarkerBytes, LinkAtPath::Refuse).value_or(FileStart{}).bytes;
    } catch (const FileError&) {
        return {};
    }
}

/// The empty text removes the marker. The save's writer puts it in place, after what it has to write first, so that
/// a disk that stalls holds up no frame; a newer mark replaces one that waits.
void WriteMark(const std::string& text) {
    PlayerPrefsSaveBackend::WriteFile(FilePath(), text, "[Railway] CrashWatch: ");
}

void Save() {
    WriteMark(Format("{0}|{1}|{2}", stage, background ? 1 : 0, fails));
}

void Mark(std::string_view newStage) {
    if (stage == newStage || stage == "done") return;
    stage = newStage;
    Save();
}

void SetBackground(bool bg) {
    if (bg == background || stage == "done") return;
    background = bg;
    Save();
}

std::string Trim(std::string_view s, int max) {
    return Utf8::Substring(s, 0, max);
}

std::string FirstLines(std::string_view s, int lines, int max) {
    std::vector<std::string> pieces = Utf8::Split(s, '\n');
    if (std::ssize(pieces) > lines) pieces.resize(lines);
    return Trim(Utf8::Replace(Utf8::Join(pieces, " | "), "\r", ""), max);
}

/// On whatever thread logged.
void OnLog(const std::string& condition, const std::string& stackTrace, Log::Level type) {
    if (type != Log::Level::Exception) return;
    const std::lock_guard guard(exLock);
    if (exceptionCount < CrashWatch::MaxExceptions && exQueue.size() <= MostQueued)
        exQueue.push_back({condition, stackTrace});
}

std::optional<HeardException> TakeException() {
    const std::lock_guard guard(exLock);
    if (exQueue.empty()) return {};
    HeardException taken = std::move(exQueue.front());
    exQueue.pop_front();
    return taken;
}

/// Reports each distinct exception once, and ten at most.
void FlushExceptions() {
    while (const std::optional<HeardException> heard = TakeException()) {
        const std::string msg = Trim(heard->condition, MessageLength);
        const std::string where = FirstLines(heard->stackTrace, PlaceLines, PlaceLength);
        if (!sentExceptions.insert(msg + where).second || exceptionCount >= CrashWatch::MaxExceptions) continue;
        ++exceptionCount;
        Analytics::Event("exception", {{"msg", msg},
                                       {"where", where},
                                       {"stage", stage},
                                       {"scene", SceneName},
                                       {"device", Device::Facts.model},
                                       {"version", Device::Facts.appVersion}});
    }
}

void ResetStatics() {
    listener.reset();
    stage = "boot";
    background = prevBackground = safeMode = false;
    fails = 0;
    prevStage.reset();
    instance = nullptr;
    sentExceptions.clear();
    exceptionCount = 0;
    const std::lock_guard guard(exLock);
    exQueue.clear();
}

const StartupHook resetHook(StartupHook::Reset, &ResetStatics);
const StartupHook bootHook(StartupHook::BeforeLoad, &CrashWatch::Boot, -1);
const StartupHook sceneHook(StartupHook::AfterLoad, &CrashWatch::AfterScene);

void ReportFailedLaunch() {
    const DeviceFacts& device = Device::Facts;
    Analytics::Event("startup_fail", {{"stage", *prevStage},
                                      {"bg", prevBackground},
                                      {"fails", fails},
                                      {"safe", safeMode},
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
    return safeMode;
}

void CrashWatch::Boot() {
    listener.reset();
    listener.emplace([](const Log::Entry& entry) { OnLog(entry.text, entry.stack, entry.level); });

    if (const std::string mark = ReadMark(); !mark.empty()) {
        std::vector<std::string> parts = Utf8::Split(mark, '|');
        parts.resize(3);
        prevStage = parts[0].empty() ? "?" : parts[0];
        prevBackground = parts[1] == "1";
        // A count that is not one counts as none; the largest is held one short, so that counting on cannot overflow.
        const auto n = static_cast<int>(Clamp(ParseInteger(parts[2]).value_or(0), std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max() - 1));
        // A game that was in the background may have been ended by the system, which is no failure of its own.
        fails = prevBackground ? n : n + 1;
    }
    // The renderer has a single quality level, so safe mode has nothing to lower until the saved settings are read.
    safeMode = fails >= SafeModeAfter;

    stage = "boot";
    background = false;
    Save();
}

void CrashWatch::AfterScene() {
    Mark("scene");
    if (!instance) instance = &Object::Create("Crash watch").Add<CrashWatch>();
    RailwayGame::Ready.RemoveAll(instance.Get());
    RailwayGame::Ready.Add(instance.Get(), &CrashWatch::OnReady);
    if (prevStage) {
        ReportFailedLaunch();
        prevStage.reset();
    }
}

void CrashWatch::OnUpdate() {
    if ((stage == "boot" || stage == "scene") && RailwayGame::Instance && !RailwayGame::IsReady()) Mark("save");
    FlushExceptions();
}

void CrashWatch::OnReady() {
    Mark("world");
    if (safeMode && RailwayGame::IsReady() && !GraphicsOptions::Minimal()) {
        GraphicsOptions::ApplyPreset(0);
        Analytics::Event("safe_mode",
                         {{"fails", fails}, {"device", Device::Facts.model}, {"gpu", Device::Facts.gpuName}});
    }
    StartRoutine(LaunchOk());
}

Routine CrashWatch::LaunchOk() {
    co_await RealSeconds(ProvenSeconds);
    stage = "done";
    fails = 0;
    WriteMark("");
}

void CrashWatch::OnPause(bool inBackground) {
    SetBackground(inBackground);
}

void CrashWatch::OnFocus(bool focused) {
    if (focused) SetBackground(false);
}

/// A quit while starting is no failure.
void CrashWatch::OnQuit() {
    if (stage == "done") return;
    background = true;
    Save();
}

}  // namespace Railway::Game
