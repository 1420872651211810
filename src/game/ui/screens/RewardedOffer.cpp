/*
 * Follows one ad button from frame to frame and reports only the changes: once when the offer
 * appears, and once when its ad is first ready.
 */
#include "game/ui/screens/RewardedOffer.h"

#include "game/core/Analytics.h"
#include "game/platform/AdsManager.h"

namespace Railway::Game {

void RewardedOffer::Update(bool shown, bool ready) {
    if (!shown || AdsManager::Free()) {
        visible = false;
        return;
    }
    if (!std::exchange(visible, true)) {
        openedAt = Time::RealNow();
        sawReady = false;
        Analytics::Event("ad_offer", {{"place", place}, {"result", "opened"}, {"ready", ready}});
    }
    // An ad that is ready at the opening is reported at once, with a wait of 0 ms.
    if (ready && !std::exchange(sawReady, true)) {
        const int waited = RoundToInt((Time::RealNow() - openedAt) * 1000);
        Analytics::Event("ad_offer", {{"place", place}, {"result", "ready"}, {"ms", waited}});
    }
}

bool AdUnderWay() {
    return AdsManager::Instance && AdsManager::Instance->Busy();
}

}  // namespace Railway::Game
