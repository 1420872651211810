/*
 * Decides when to ask for a store review and runs the store's two-step flow. Each update watches
 * the train: when a long enough trip ends, a prompt becomes pending, and it is retried until the
 * screen is quiet. Launch records the attempt in the saved settings before it calls the port. The
 * answers then pass through RunStep to the static Result, which reports them.
 */
#include "game/platform/ReviewPrompt.h"

#include "engine/system/Clock.h"
#include "game/core/Analytics.h"
#include "game/core/GamePause.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/economy/Tutorial.h"
#include "game/graphics/GraphicsMaster.h"
#include "game/graphics/PerfMonitor.h"
#include "game/graphics/WorldDiagnostics.h"
#include "game/platform/PortCalls.h"
#include "game/platform/ports/Ports.h"
#include "game/platform/ports/ReviewPort.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/screens/OfferPopup.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {
namespace {

constexpr double DelayAfterTrip = 1.5, DelayWhileBusy = 1;  // real seconds

const StartupHook resetHook(StartupHook::Reset, &ReviewPrompt::ResetStatics);
const StartupHook createHook(StartupHook::AfterLoad, [] { ReviewPrompt::Ensure(); });

/// Runs one step of the store's flow, and `next` if it succeeds.
void RunStep(void (ReviewPort::*step)(std::function<void(ReviewError)>), ReviewError whenItThrows,
             std::function<void()> next) {
    // The callback holds a copy of `next` and no pointer to the prompt, so a late answer still
    // works after the component is gone.
    const auto answer = [next](ReviewError error) {
        error == ReviewError::NoError ? next() : ReviewPrompt::Result("error", ToString(error));
    };
    // A throw takes the same path as an error answer, so the flow still ends in Result.
    if (!CallPort("Отзыв", [&] { (*Ports::Current.review.*step)(answer); })) answer(whenItThrows);
}

}  // namespace

ReviewPrompt& ReviewPrompt::Ensure() {
    ReviewPrompt* existing = Scene::Find<ReviewPrompt>();
    return existing ? *existing : Object::Create("Review prompt").Add<ReviewPrompt>();
}

void ReviewPrompt::OnUpdate() {
    if (!Ports::Current.review || !RailwayGame::IsReady()) return;
    WatchTrip();
    if (!afterTrip || Time::PreciseRealNow() < readyAt) return;
    if (!CanShowNow()) {
        // A busy moment only delays the prompt: `afterTrip` stays set, and the next try comes a
        // second later, however often that happens.
        readyAt = Time::PreciseRealNow() + DelayWhileBusy;
        return;
    }
    afterTrip = false;
    // The rules are checked again, as Result may have set `reviewDone` during the wait.
    if (Allowed()) Launch();
}

void ReviewPrompt::WatchTrip() {
    const bool deployed = TrainSpawner::Instance && TrainSpawner::Instance->IsDeployed();
    if (deployed && !GamePause::IsPaused()) tripSeconds += Time::RealDelta();
    // Goes on only in the frame where the train stops being deployed.
    if (!std::exchange(wasDeployed, deployed) || deployed) return;
    // The exchange stands first so that every trip's end clears the time. Trips of 90 and 40
    // seconds therefore don't add up to the 120 needed.
    if (std::exchange(tripSeconds, 0.f) < MinTripSeconds || !Allowed()) return;
    afterTrip = true;
    readyAt = Time::PreciseRealNow() + DelayAfterTrip;
}

bool ReviewPrompt::Allowed() const {
    const SettingsState& settings = RailwayGame::Instance->State().settings;
    if (askedThisSession || settings.reviewDone || settings.reviewAsked >= MaxAsks) return false;
    // The first ask needs no wait. After one at 1,000,000 the next is allowed from 1,604,800.
    return settings.reviewAsked <= 0 || Clock::UnixNow() - RetrySeconds >= settings.reviewLastUnix;
}

bool ReviewPrompt::CanShowNow() {
    const RailwayUI* ui = RailwayUI::Instance;
    const bool quietDepot =
        ui && ui->Current() == RailwayUI::Screen::Depot && !ui->MenuBusy() && !GamePause::IsPaused();
    const bool overlaid = GraphicsMaster::IsOpen() || OfferPopup::IsOpen() || PerfMonitor::OfferOpen() ||
                          WorldDiagnostics::Benchmarking();
    return quietDepot && !overlaid && !Tutorial::Active() && RailwayGame::Instance->Progression().Level() > 1;
}

void ReviewPrompt::Launch() {
    SettingsState& settings = RailwayGame::Instance->State().settings;
    askedThisSession = true;
    settings.reviewLastUnix = Clock::UnixNow();
    // The ask counts before the store answers, so a failed flow uses one up too. The second takes
    // the count from 1 to 2 and ends the asking for good.
    if (++settings.reviewAsked >= MaxAsks) settings.reviewDone = true;
    RailwayGame::Instance->RequestSave();
    Analytics::Event("review_prompt", {{"n", settings.reviewAsked}});

    RunStep(&ReviewPort::RequestFlow, ReviewError::ErrorRequestingFlow,
            [] { RunStep(&ReviewPort::LaunchFlow, ReviewError::ErrorLaunchingFlow, [] { Result("shown", ""); }); });
}

void ReviewPrompt::Result(std::string_view result, std::string_view detail) {
    SettingsState* settings = RailwayGame::IsReady() ? &RailwayGame::Instance->State().settings : nullptr;
    Analytics::Event("review_result",
                     {{"result", result}, {"detail", detail}, {"n", settings ? settings->reviewAsked : 0}});
    // The results "shown" and "error" from RunStep are only reported; these two also stop further
    // asks.
    if (!settings || (result != "sent" && result != "already")) return;
    settings->reviewDone = true;
    RailwayGame::Instance->RequestSave();
}

}  // namespace Railway::Game
