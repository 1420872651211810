#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Shows interstitial and rewarded ads.
class AdsManager final : public Component {
public:
    static inline Ref<AdsManager> Instance;
    static bool Free() { return false; }
    static bool CanShowRewarded() { return false; }
    static std::string RewardedWaitKey() { return "ui.ads.unavailable"; }
    static bool ShowRewarded(std::function<void()> /*onReward*/, const std::string& /*place*/) { return false; }
    static bool TryInterstitial(bool /*duringGameplay*/) { return false; }
    static bool TryInterstitialNow(const std::string& /*place*/) { return false; }
    bool Busy() const { return false; }
};

}  // namespace Railway::Game
