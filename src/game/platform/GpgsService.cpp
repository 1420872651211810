/*
 * Drives Google Play Games through the games port. Init tries a silent sign-in and SignIn a manual
 * one; both end in OnAuth, which settles the shared `Auth` state and answers the callers queued in
 * `authWaiters`. While signed in, the frame update reports the score and achievements at
 * intervals; the cloud copy is ticked even without a sign-in. Opening the leaderboard is spread
 * over frames: the request sets a deadline, and the update opens the screen once the score is
 * answered or the time is up.
 */
#include "game/platform/GpgsService.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "game/core/Analytics.h"
#include "game/core/GameSettings.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/platform/PortCalls.h"
#include "game/platform/ports/GamesPort.h"
#include "game/platform/ports/Ports.h"

namespace Railway::Game {
namespace {

constexpr const char* Context = "Google Play Игры";
constexpr const char* BoardContext = "Google Play Игры, лидеры";
constexpr float ScoreWaitSeconds = 4;
constexpr float AchievementInterval = 30;

const StartupHook resetHook(StartupHook::Reset, [] {
    GpgsService::Auth = GpgsService::AuthState::Unknown;
    GpgsService::PlayerName.reset();
    GpgsService::Instance = nullptr;
});

GamesPort& Games() {
    return *Ports::Current.games;
}

}  // namespace

std::map<std::string, std::string> GpgsService::AchievementIds() {
    static constexpr const char* Keys[] = {
        "pax_100", "pax_1000",  "pax_10000", "cargo_500", "cargo_5000", "money_50k", "money_1m",  "km_100",
        "km_1000", "orders_10", "runs_10",   "photo_1",   "photo_10",   "photo_50",  "photo_100", "spotter_hello"};
    const auto& ids = GameSettings::Current.achievementIds;
    std::map<std::string, std::string> carried;
    // A key without an id in the settings is left out, and CheckAchievements then skips it.
    for (const char* key : Keys)
        if (const auto id = ids.find(key); id != ids.end()) carried.emplace(key, id->second);
    return carried;
}

bool GpgsService::Supported() {
    return Ports::Current.games != nullptr;
}

GpgsService* GpgsService::Get() {
    // An instance that has not woken yet is initialised here; its own OnWake later finds
    // `initialized` set and does nothing more.
    if (GpgsService* unstarted = Instance ? nullptr : Scene::Find<GpgsService>()) unstarted->Init();
    return Instance;
}

void GpgsService::Init() {
    if (std::exchange(initialized, true)) return;
    if (Instance) return Destroy();
    Instance = this;
    if (!Supported()) return;

    // Set before the call, so an answer given during the call is not overwritten.
    Auth = AuthState::Pending;
    const auto answer = WhileAlive(this, [this](SignInStatus status) { OnAuth(status); });
    if (!CallPort(Context, [&] { Games().SignInSilently(answer); })) Auth = AuthState::Failed;
}

void GpgsService::SignIn(Answer done) {
    GpgsService* service = Instance;
    if (!Supported() || !service) return done(false);
    if (SignedIn()) return done(true);

    // Queued before the state is looked at, so a caller that finds a sign-in pending is answered
    // by that one and starts no second.
    service->authWaiters.push_back(std::move(done));
    if (std::exchange(Auth, AuthState::Pending) == AuthState::Pending) return;
    const auto answer = WhileAlive(service, [service](SignInStatus status) { service->OnAuth(status); });
    // A failed call goes through OnAuth as well, because the queued callers still need their
    // answer.
    if (!CallPort(Context, [&] { Games().SignInManually(answer); })) service->OnAuth(SignInStatus::InternalError);
}

void GpgsService::OnAuth(SignInStatus status) {
    const bool success = status == SignInStatus::Success;
    Auth = success ? AuthState::SignedIn : AuthState::Failed;
    PlayerName.reset();
    if (success) CallPort(Context, [] { PlayerName = Games().DisplayName(); });
    Log::Info(Format("[Railway] Google Play Игры: вход — {0}", ToString(status)));
    Analytics::Event("gpgs_sign_in", {{"result", Utf8::ToLower(ToString(status))}});

    // The queue is emptied before the callbacks run, so one that signs in again joins a fresh
    // queue. `Auth` is already settled by then.
    for (const Answer& waiter : std::exchange(authWaiters, {})) Log::Guarded([&] { waiter(success); });
    if (!success) return;
    // Makes both reports due at the next update instead of after a full interval.
    boardTimer = achTimer = 0;
    cloud.ResumeDeletion();
}

void GpgsService::WhenAuthed(Answer done) {
    if (Auth == AuthState::Pending)
        authWaiters.push_back(std::move(done));
    else
        done(SignedIn());
}

void GpgsService::ShowLeaderboard() {
    SignIn([](bool success) {
        GpgsService* service = Instance;
        if (!success || !service) return;
        // Cleared before the report, which may answer at once, for instance when the score has not
        // changed.
        service->boardReported = false;
        service->boardShowDeadline = Time::PreciseRealNow() + ScoreWaitSeconds;
        service->ReportScoreNow([service](bool) { service->boardReported = true; });
    });
}

void GpgsService::ShowBoardUI() {
    const auto answer = WhileAlive(this, [this](ScreenStatus status) {
        Log::Info(Format("[Railway] Google Play Игры, таблица лидеров: {0}", ToString(status)));
        // Only raises a flag; UpdateBoardScreen opens the list of all leaderboards, in the same
        // frame if the call itself failed, otherwise when it next runs.
        if (status != ScreenStatus::Valid && status != ScreenStatus::UserClosedUI) boardFallback = true;
    });
    if (!CallPort(BoardContext, [&] { Games().ShowLeaderboard(GameSettings::Current.leaderboardId, answer); }))
        boardFallback = true;
}

void GpgsService::ShowAchievements() {
    SignIn([](bool success) {
        if (!success || !Instance) return;
        Instance->CheckAchievements();
        CallPort(Context, [] { Games().ShowAchievements(); });
    });
}

void GpgsService::ReportScoreNow(Answer done) {
    if (!done) done = [](bool) {};
    if (!SignedIn() || !RailwayGame::IsReady()) return done(false);
    const std::int64_t score = RailwayGame::Instance->Progression().TotalXp();
    // Having nothing new to send counts as success, so the leaderboard need not wait for the
    // deadline.
    if (score <= 0 || score == lastScore) return done(true);

    // Remembered before the answer, so the same score is not sent twice meanwhile. A refusal puts
    // back -1: a refused 500 is sent again at the next interval even if no XP was earned.
    lastScore = score;
    const auto answer = WhileAlive(this, [this, done](bool accepted) {
        if (!accepted) {
            lastScore = -1;
            Log::Warning("[Railway] Google Play Игры: очки не отправлены (проверьте id таблицы и публикацию).");
        }
        done(accepted);
    });
    if (CallPort(BoardContext, [&] { Games().ReportScore(GameSettings::Current.leaderboardId, score, answer); }))
        return;
    lastScore = -1;
    done(false);
}

void GpgsService::CheckAchievements() {
    if (!SignedIn()) return;
    const auto serviceIds = AchievementIds();
    for (const std::string& key : ReportedAchievements::Reached()) {
        const std::string id = serviceIds.contains(key) ? serviceIds.at(key) : std::string();
        // The stored set holds the service's ids, not the game's keys.
        if (id.empty() || unlocked.Contains(id)) continue;
        const auto answer = WhileAlive(this, [this, id](bool accepted) {
            // Recorded only once accepted, so a refused unlock is tried again at a later check.
            if (accepted) unlocked.Add(id);
        });
        CallPort("Google Play Игры, достижение", [&] { Games().Unlock(id, answer); });
    }
}

void GpgsService::OnUpdate() {
    if (!Supported() || !RailwayGame::IsReady()) return;
    UpdateBoardScreen();
    cloud.Tick(Time::RealDelta());
    if (SignedIn()) UpdateReports();
}

void GpgsService::UpdateBoardScreen() {
    // Whichever comes first opens the screen; clearing the deadline makes it open once per
    // request.
    if (boardShowDeadline && (boardReported || Time::PreciseRealNow() > *boardShowDeadline)) {
        boardShowDeadline.reset();
        ShowBoardUI();
    }
    if (std::exchange(boardFallback, false)) CallPort(Context, [] { Games().ShowAllLeaderboards(); });
}

void GpgsService::UpdateReports() {
    if ((boardTimer -= Time::RealDelta()) <= 0) {
        boardTimer = leaderboardInterval;
        ReportScoreNow();
    }
    if ((achTimer -= Time::RealDelta()) <= 0) {
        achTimer = AchievementInterval;
        CheckAchievements();
    }
}

void GpgsService::OnPause(bool inBackground) {
    // The game may not come back from the background, so the cloud copy is flushed now.
    if (inBackground) cloud.FlushCloud();
}

void GpgsService::ReadCloud(std::function<void(const std::string&)> done) {
    // Starts no sign-in of its own: it waits for a pending one, and otherwise answers at once,
    // with the empty text unless signed in.
    WhenAuthed([this, done](bool signedIn) { signedIn ? cloud.Read(done) : done({}); });
}

void GpgsService::QueueCloud(const std::string& json) {
    if (Supported()) cloud.Queue(json);
}

void GpgsService::DeleteCloud() {
    if (Supported()) cloud.Delete();
}

}  // namespace Railway::Game
