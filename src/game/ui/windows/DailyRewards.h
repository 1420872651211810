#pragma once

#include "game/ui/windows/WindowBody.h"

namespace Railway::Game {

class DailyRewardCard;
class DailyRewardWindow;

/// The strip of day cards at the top of the shop, which serves in a scene without a daily window.
struct DailyStripView {
    std::vector<Ref<DailyRewardCard>> dailyCards;
    Ref<UiText> dailyClaimText;
    Ref<UiButton> dailyClaimButton;  ///< stays hidden: today's card is tapped instead
};

/// Drives the window of the login streak: fills its day cards, claims, and opens it once a run when a reward waits.
class DailyRewards final : public WindowBody {
public:
    using WindowBody::WindowBody;

    DailyStripView view;

    void WireStrip();
    /// Every frame once the game is ready.
    void UpdateDailyWindow();
    /// At every slow refresh.
    void UpdateDailyWindowSlow();

    void OpenDaily();
    void CloseDaily();
    /// The doubled reward is paid only after its ad.
    void ClaimDaily(bool doubled);

private:
    using Cards = std::vector<Ref<DailyRewardCard>>;

    DailyRewardWindow* Window() const;
    void WireWindow(DailyRewardWindow& window);
    bool MayOpenByItself(const DailyRewardWindow& window) const;

    void UpdateWindow(const DailyRewardWindow& window) const;
    void UpdateStrip() const;
    void UpdateDailyCards(const Cards& cards) const;
    void FillCard(DailyRewardCard& card, int day, const Reward& reward) const;

    static const std::vector<Reward>& Rewards();
    /// None when nothing can be claimed.
    static std::optional<Reward> TodaysReward();
    bool OnClaimDaily();
    void ClaimDoubled(const Reward& reward);

    bool dailyWired = false;
    bool dailyAutoShown = false;        ///< this run has decided whether to open the window by itself
    std::optional<float> dailyCloseAt;  ///< real time
};

}  // namespace Railway::Game
