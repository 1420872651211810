/*
 * Runs one ad flow at a time, interstitial or rewarded, from request to end. A flow goes from
 * Idle, through Countdown if it interrupts driving, to WaitingOpen and Showing, and Finish brings
 * it back to Idle. The game is paused from Begin to Finish, so each way out has to pass through
 * Finish or the pause would stay. Backend callbacks and the timer in OnUpdate drive the steps. A
 * reward can outlive its flow: it stays pending until a deadline, since its report may come after
 * the ad has closed.
 */
#include "game/platform/AdsManager.h"

#include "engine/base/Format.h"
#include "engine/canvas/Ui.h"
#include "engine/system/Device.h"
#include "game/core/Analytics.h"
#include "game/core/GamePause.h"
#include "game/core/GameSettings.h"
#include "game/core/RailwayGame.h"
#include "game/core/TimeSync.h"
#include "game/core/Unlocks.h"
#include "game/economy/Tutorial.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/localisation/Loc.h"
#include "game/photo/PhotoMode.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/screens/LoadingScreen.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {
namespace {

// In seconds, like the others here: a cooldown set to 120 still means 300.
constexpr float MinInterval = 300;       ///< whatever the cooldown is set to
constexpr float GameplayInterval = 360;  ///< before an interstitial that interrupts driving
constexpr float PreloadLead = 30;
constexpr int OverlayOrder = 1000;

const StartupHook resetHook(StartupHook::Reset, &AdsManager::ResetStatics);

double Now() {
    // Real time, because the waits must go on while the game is paused.
    return Time::PreciseRealNow();
}

/// The interstitial and the rewarded unit of this store flavour.
std::pair<std::string, std::string> UnitIds() {
    const AdUnits& units = GameSettings::Current.adUnits;
    switch (StorePlatform::Current) {
    case StoreKind::AppStore: return {units.iosInterstitialId, units.iosRewardedId};
    case StoreKind::RuStore: return {units.rustoreInterstitialId, units.rustoreRewardedId};
    default: return {units.androidInterstitialId, units.androidRewardedId};
    }
}

}  // namespace

void AdsManager::OnWake() {
    if (Instance) return Destroy();
    Instance = this;
    startTime = Now();
    StartRoutine(InitWhenIdle());
}

void AdsManager::OnDisable() {
    // Without OnUpdate nothing would time the flow out, so a component disabled in mid-flow must
    // give up its pause here.
    GamePause::Set(this, false);
}

void AdsManager::OnDestroy() {
    if (overlay) overlay->Destroy();
}

Routine AdsManager::InitWhenIdle() {
    while (!backend.HasFocus() || !(RailwayGame::IsReady() || CanInitWhileLoading())) co_await NextFrame();
    // The ids are read only after the wait, so they reflect the settings in force when the backend
    // starts.
    const auto [interstitialId, rewardedId] = UnitIds();
    backend.Init(interstitialId, rewardedId, !RailwayGame::IsReady());
}

/// The network's slow start is best hidden where the loading screen is only waiting for the time anyway.
bool AdsManager::CanInitWhileLoading() const {
    // An unknown amount of memory, 0 or less, is treated like too little: the start then waits
    // until the game is ready.
    if (GraphicsOptions::LowRamDevice() || Device::Facts.ramMb <= 0) return false;
    const LoadingScreen* loading = Owner().Get<LoadingScreen>();
    return loading && loading->IsRunning() && loading->HasRenderedFrame() &&
           RailwayGame::LoadStage() == RailwayGame::LoadingStage::Time && RailwayGame::TimeWaitProgress() < 1 &&
           !TimeSync::HasTime() && !TimeSync::FirstAttemptDone();
}

bool AdsManager::CanShowRewarded() {
    return Instance && !Instance->Busy() && Instance->backend.HasFocus() && Instance->backend.RewardedReady();
}

std::string AdsManager::RewardedWaitKey() {
    return Instance && Instance->backend.RewardedLoadFailed() ? "ui.ads.unavailable" : "ui.ads.loading";
}

bool AdsManager::ShowRewarded(std::function<void()> onReward, const std::string& place) {
    // CanShowRewarded also proves that `Instance` exists, so it has to come before the call
    // through it. An empty callback starts no ad.
    if (!Free()) return onReward && CanShowRewarded() && Instance->StartRewarded(std::move(onReward), place);
    Analytics::Event("free_reward", {{"place", place}});
    if (onReward) onReward();
    return true;
}

bool AdsManager::TryInterstitial(bool duringGameplay) {
    return Instance && Instance->StartInterstitial(duringGameplay, duringGameplay ? "gameplay" : "menu");
}

bool AdsManager::TryInterstitialNow(const std::string& place) {
    return Instance && Instance->StartInterstitial(false, place.empty() ? "menu" : place);
}

// Asks whether both waits will be over `seconds` from now. If the last flow ended at 1000 and the
// cooldown is 300, the answer for 30 seconds ahead turns true at 1270 and for now at 1300,
// provided the first delay has passed as well.
bool AdsManager::CooledDownIn(float seconds) const {
    const double then = Now() + seconds;
    return then - startTime >= firstAdDelay && then - lastInterstitial >= std::max(interstitialCooldown, MinInterval);
}

bool AdsManager::InterstitialReady() const {
    return !Busy() && backend.InterstitialReady() && CooledDownIn(0);
}

// Lets loading begin 30 seconds before an ad may be shown, so that it can be ready in time.
bool AdsManager::InterstitialDueSoon() const {
    return !Free() && Unlocks::AdsReady() && !Tutorial::Active() && CooledDownIn(PreloadLead);
}

bool AdsManager::StartInterstitial(bool duringGameplay, const std::string& place) {
    if (Free() || Tutorial::Active() || PhotoMode::Active() || !Unlocks::AdsReady() || !InterstitialReady())
        return false;
    // Stricter than the cooldown in InterstitialReady: with that at 300 seconds, an ad from a menu
    // is possible after 300 but one during driving only after 360.
    if (duringGameplay && Now() - lastInterstitial < GameplayInterval) return false;

    Begin(AdKind::Interstitial, place);
    if (duringGameplay && countdownSeconds > 0) {
        state = State::Countdown;
        timer = static_cast<float>(countdownSeconds);
        ShowCountdown();
    } else {
        CallSdk();
    }
    return true;
}

bool AdsManager::StartRewarded(std::function<void()> onReward, const std::string& place) {
    // All of this must be in place before CallSdk, whose reward callback captures `rewardId`. The
    // new id makes a late report from an earlier ad fail the comparison in OnRewardVideo.
    pendingReward = std::move(onReward);
    pendingRewardPlace = place;
    rewardGranted = false;
    ++rewardId;
    Begin(AdKind::Rewarded, place);
    return CallSdk();
}

void AdsManager::Begin(AdKind flowKind, const std::string& place) {
    // Set before the report, which reads both.
    kind = flowKind;
    placement = place;
    shownNow = false;
    Report("request");
    GamePause::Set(this, true);
}

bool AdsManager::CallSdk() {
    LogStep("вызов SDK");
    state = State::WaitingOpen;
    timer = openTimeout;
    if (overlayText && overlayText->IsRunning()) overlayText->SetText(Loc::T("ads.opening"));

    // Drops callbacks of an earlier show. The number alone is not enough during a countdown: if
    // show 7 has timed out and a new flow is counting down, the latest number is still 7, and a
    // late close of the old ad would end the new flow.
    const auto isCurrent = [this, showId = ++mobileShowId] {
        return showId == mobileShowId && state != State::Countdown;
    };
    // The reward skips that test and carries its own id, because it may rightly arrive after a
    // later show has begun.
    MobileAdsBackend::Callbacks callbacks{.onOpened =
                                              [this, isCurrent] {
                                                  if (isCurrent()) OnOpened();
                                              },
                                          .onClosed =
                                              [this, isCurrent] {
                                                  if (isCurrent()) OnClosed();
                                              },
                                          .onError =
                                              [this, isCurrent](const std::string& reason) {
                                                  if (isCurrent()) HandleError(reason);
                                              },
                                          .onRewarded = [this, id = rewardId] { OnRewardVideo(id); }};
    const bool accepted = kind == AdKind::Rewarded ? backend.ShowRewarded(std::move(callbacks), rewardGraceSeconds)
                                                   : backend.ShowInterstitial(std::move(callbacks));
    // If a callback has already ended the flow during the call, Busy() is false and it must not be
    // reported and finished again.
    if (!accepted && Busy()) {
        Report("not_loaded");
        Finish(0);
    }
    return accepted;
}

void AdsManager::OnOpened() {
    LogStep("открыта");
    // An ad that opens after its flow timed out must not bring the state back.
    if (!Busy()) return;
    state = State::Showing;
    // The timer now limits the ad itself instead of the wait for it to open.
    timer = maxAdSeconds;
    shownNow = true;
    Report("shown");
    HideOverlay();
}

void AdsManager::OnClosed() {
    LogStep("закрыта");
    if (!Busy()) return;
    Report("closed");
    // Closing may be reported before the reward, so the reward is given its grace time rather than
    // dropped.
    Finish(rewardGraceSeconds);
}

void AdsManager::HandleError(const std::string& reason) {
    LogStep("ошибка");
    const bool rewarded = kind == AdKind::Rewarded;
    // After its flow an error matters only to a reward that is still awaited.
    if (!Busy() && !(rewarded && pendingReward)) return;
    if (rewarded && !rewardGranted) TrainInteraction::Post(Loc::T("ads.unavailable"));
    Report("error", reason);
    // An error ends the wait for the reward, even within the grace time after the flow.
    if (rewarded) pendingReward = nullptr;
    if (Busy()) Finish(0);
}

void AdsManager::OnRewardVideo(int id) {
    LogStep(Format("награда за видео id={0} (ждём id={1}, награда {2})", id, rewardId,
                   pendingReward ? "ожидается" : "не ожидается"));
    if (id != rewardId || !pendingReward || rewardGranted) return;
    // While the ad's own flow runs there is no deadline to meet. Once it has ended, or an
    // interstitial has taken its place, the report must arrive by the time that Finish set.
    const bool itsFlowRuns = Busy() && kind == AdKind::Rewarded;
    if (itsFlowRuns || Now() <= rewardDeadline) GrantReward();
}

void AdsManager::GrantReward() {
    LogStep("награда выдана");
    // Marked first, and the callback is taken out before it runs, so a repeated report pays
    // nothing and the callback may itself leave a new pending reward.
    rewardGranted = true;
    Analytics::Event("ad", {{"type", AdKind::Rewarded}, {"place", pendingRewardPlace}, {"result", "reward"}});
    Log::Guarded(std::exchange(pendingReward, nullptr));
    // Saved after the callback, so that the save holds what it paid.
    if (RailwayGame::Instance) RailwayGame::Instance->SaveNow();
}

void AdsManager::TimeOut(const char* reason, float rewardWait) {
    Report("timeout", reason);
    Finish(rewardWait);
}

void AdsManager::Finish(float rewardWait) {
    // Set for both kinds, so a rewarded ad also puts off the next interstitial, as does a flow
    // that failed or timed out.
    lastInterstitial = Now();
    state = State::Idle;
    HideOverlay();
    GamePause::Set(this, false);

    if (kind == AdKind::Interstitial) {
        // Listeners hear of it only if the ad was seen to open, and after the state and the pause
        // are released. They get a copy of the place, since a listener that starts another flow
        // would overwrite the member.
        if (shownNow) InterstitialFinished.RaiseGuarded(std::string(placement));
    } else if (rewardWait <= 0 || rewardGranted) {
        pendingReward = nullptr;
    } else {
        // The callback is kept, and OnRewardVideo may still pay it until then.
        rewardDeadline = Now() + rewardWait;
    }
}

void AdsManager::OnUpdate() {
    // Pumped before the Busy() test, so the backend gets its turn during a flow too, though it may
    // not load then.
    backend.Pump({.mayLoad = RailwayGame::IsReady() && !Busy(),
                  .interstitialDue = InterstitialDueSoon(),
                  .offerPlace = RailwayUI::Instance ? RailwayUI::Instance->RewardedOfferPlace() : std::string()});
    if (!Busy()) return;

    // The flow has paused the game, so only real time can move the timer on.
    timer -= Time::RealDelta();
    if (state == State::Countdown && timer > 0) ShowCountdown();
    // At zero a countdown calls the SDK, which sets a new timer. The other two states time out,
    // each with its own wait for a late reward.
    if (timer > 0) return;
    if (state == State::Countdown)
        CallSdk();
    else if (state == State::WaitingOpen)
        TimeOut("waiting_open", rewardLateSeconds);
    else
        TimeOut("showing", rewardGraceSeconds);
}

void AdsManager::ShowCountdown() {
    if (!overlay) {
        overlay = UiKit::CreateCanvas("AdsOverlay", OverlayOrder).Owner();
        UiRect& panel = UiKit::Panel(*overlay, "Overlay", Color::Black.WithAlpha(0.85f));
        UiKit::Stretch(panel);
        overlayText = Ui::Label(panel, "Text", At::Fill(40), "", {.size = 48, .bold = true});
    }
    overlay->SetActive(true);
    // Rounded up, so 2.3 seconds left reads as 3, and 1 stays until the time is up instead of a 0
    // being shown.
    const int seconds = CeilToInt(timer);
    overlayText->SetText(seconds == 1 ? Loc::T("ads.countdown_1") : Loc::T("ads.countdown", seconds));
}

void AdsManager::HideOverlay() {
    // Hidden and kept for the next countdown; OnDestroy removes it.
    if (overlay) overlay->SetActive(false);
}

void AdsManager::Report(const char* result, const std::string& reason) const {
    const std::optional<std::string> given = reason.empty() ? std::nullopt : std::optional(reason);
    Analytics::Event("ad", {{"type", kind}, {"place", placement}, {"result", result}, {"reason", given}});
}

void AdsManager::LogStep(std::string_view step) const {
    // Indexed by the value of `state`, so the names must keep the order of the enum.
    constexpr std::array StateNames{"Idle", "Countdown", "WaitingOpen", "Showing"};
    if (!logEvents) return;
    Log::Info(Format("[Railway] Реклама ({0}, {1}): {2}", kind == AdKind::Rewarded ? "Rewarded" : "Interstitial",
                     StateNames[static_cast<int>(state)], step));
}

}  // namespace Railway::Game
