#pragma once

#include "game/Prelude.h"
#include "game/core/StorePlatform.h"
#include "game/platform/MobileAdsBackend.h"

namespace Engine {
class UiText;
}

namespace Railway::Game {

/// Runs the ad flows: decides whether an ad may show now, pauses the game while one does, and pays its reward.
///
/// Every step has a time-out, so that no behaviour of the ad network can leave the game paused, and a reward is paid
/// at most once, even when it is reported after the ad has closed. All times are real seconds.
class AdsManager final : public Component {
public:
    static inline Ref<AdsManager> Instance;
    /// The place of an interstitial that really opened, once its flow has ended.
    static inline Event<const std::string&> InterstitialFinished;

    float interstitialCooldown = 300;  ///< after any ad
    float firstAdDelay = 120;          ///< from the start of the game
    int countdownSeconds = 2;          ///< warning before an interstitial during play
    float openTimeout = 2.5f;          ///< the game goes on if the ad has not opened by then
    float maxAdSeconds = 90;           ///< or has not closed
    float rewardGraceSeconds = 10;     ///< a reward still counts this long after the ad closed
    float rewardLateSeconds = 120;     ///< or this long for an ad that never said that it opened
    bool logEvents = true;

    /// In this flavour offers pay without an ad, and there are no interstitials.
    static bool Free() { return StorePlatform::IsPremiumPc; }
    static bool CanShowRewarded();
    /// The text key for a rewarded button whose ad is not ready.
    static std::string RewardedWaitKey();
    /// False when nothing started; `onReward` runs later, and only if the ad pays.
    static bool ShowRewarded(std::function<void()> onReward, const std::string& place = "other");
    /// During play it counts down first, and comes less often.
    static bool TryInterstitial(bool duringGameplay);
    static bool TryInterstitialNow(const std::string& place);

    bool Busy() const { return state != State::Idle; }
    bool InterstitialReady() const;
    bool InterstitialDueSoon() const;

    static void ResetStatics() { InterstitialFinished.Clear(); }

private:
    enum class State { Idle, Countdown, WaitingOpen, Showing };

    void OnWake() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override { backend.OnFocus(focused); }
    void OnDisable() override;
    void OnDestroy() override;

    Routine InitWhenIdle();
    bool CanInitWhileLoading() const;
    /// Whether the delays before an interstitial will have passed in so many seconds.
    bool CooledDownIn(float seconds) const;

    bool StartInterstitial(bool duringGameplay, const std::string& place);
    bool StartRewarded(std::function<void()> onReward, const std::string& place);
    void Begin(AdKind flowKind, const std::string& place);
    bool CallSdk();
    void OnOpened();
    void OnClosed();
    void HandleError(const std::string& reason);
    void OnRewardVideo(int id);
    void GrantReward();
    void TimeOut(const char* reason, float rewardWait);
    /// A rewarded flow goes on accepting its reward for `rewardWait`.
    void Finish(float rewardWait);

    void ShowCountdown();
    void HideOverlay();
    void Report(const char* result, const std::string& reason = {}) const;
    void LogStep(std::string_view step) const;

    MobileAdsBackend backend;
    State state = State::Idle;
    AdKind kind = AdKind::Interstitial;
    std::string placement;
    float timer = 0;  ///< what is left of the state
    double startTime = 0;
    double lastInterstitial = -100'000;  ///< when the last flow of either kind ended
    bool shownNow = false;
    int mobileShowId = 0;  ///< tells the current show's answers from an older one's

    int rewardId = 0;
    std::function<void()> pendingReward;
    std::string pendingRewardPlace;
    bool rewardGranted = false;
    double rewardDeadline = 0;

    Ref<Object> overlay;
    Ref<UiText> overlayText;
};

}  // namespace Railway::Game
