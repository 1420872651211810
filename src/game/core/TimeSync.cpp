#include "game/core/TimeSync.h"

#include "engine/system/Http.h"

namespace Railway::Game {
namespace {

/// September 2020. An earlier answer comes from a server whose own clock is not set.
constexpr std::int64_t EarliestBelievable = 1'600'000'000;

struct {
    bool hasTime = false;
    bool firstAttemptDone = false;
    std::int64_t syncedUnix = 0;
    double syncedAt = 0;  ///< real time
} known;

void ResetStatics() {
    known = {};
    TimeSync::Synced.Clear();
}

const StartupHook resetHook(StartupHook::Reset, &ResetStatics);

void Accept(std::int64_t unixTime) {
    if (unixTime <= EarliestBelievable) return;
    known.syncedUnix = unixTime;
    known.syncedAt = Time::PreciseRealNow();
    known.hasTime = true;
    TimeSync::Synced.RaiseGuarded(unixTime);
}

}  // namespace

bool TimeSync::HasTime() {
    return known.hasTime;
}

bool TimeSync::FirstAttemptDone() {
    return known.firstAttemptDone;
}

std::int64_t TimeSync::NowUnix() {
    return known.hasTime ? known.syncedUnix + TruncateToInt<std::int64_t>(Time::PreciseRealNow() - known.syncedAt) : 0;
}

void TimeSync::Request() {
    if (!attempt.IsRunning()) attempt = StartRoutine(Attempt());
}

void TimeSync::OnWake() {
    if (Instance)
        DestroyNow();
    else
        Instance = this;
}

void TimeSync::OnUpdate() {
    timer += Time::RealDelta();
    if (timer < resyncInterval) return;
    timer = 0;
    Request();
}

void TimeSync::OnPause(bool inBackground) {
    if (!inBackground) RequestNextFrame();
}

void TimeSync::OnFocus(bool focused) {
    if (focused) RequestNextFrame();
}

/// Real time only catches up with a stay in the background when the next frame begins. A request sent before that
/// would count the whole stay as its round trip, and put the trusted time ahead for good.
void TimeSync::RequestNextFrame() {
    timer = resyncInterval;
}

Routine TimeSync::Attempt() {
    timer = 0;
    const std::vector<std::string> urls = Http::IsReachable() ? timeUrls : std::vector<std::string>();
    for (const std::string& url : urls) {
        if (url.empty()) continue;
        const double sentAt = Time::PreciseRealNow();
        const auto request = Http::Head(url, RequestTimeout);
        while (!request->IsDone()) co_await NextFrame();

        // The status does not matter: an error page tells the time as well as any other.
        if (const auto date = Http::ParseDate(request->Response().Header("Date"))) {
            const double wayBack = (Time::PreciseRealNow() - sentAt) / 2;
            Accept(*date + TruncateToInt<std::int64_t>(wayBack));
            break;
        }
    }
    known.firstAttemptDone = true;
}

}  // namespace Railway::Game
