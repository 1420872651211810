#pragma once

#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/RewardedOffer.h"

namespace Railway::Game {

/// After a crash: a repair on the spot for an ad, or back to the depot. It pauses the game until the player chooses.
///
/// It is a copy of the offline popup, made when it is first needed.
class DerailPopup final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;
    using Action = std::function<void()>;

    ~DerailPopup();

    bool DerailShown() const { return Widgets::IsShown(derailPopup); }
    const RewardedOffer& Offer() const { return derailOffer; }

    void ShowDerail(float impactKmh, Action onRepair, Action onMenu);
    void UpdateDerailButton();
    void CloseDerail();

private:
    bool EnsureDerailPopup();
    void OnDerailMenu();
    void OnDerailAd();
    void OnRepairEarned();
    Routine DerailAdWatch();

    RewardedOffer derailOffer{"derail_repair"};
    Ref<Object> derailPopup;
    Ref<UiText> derailTitle, derailText;
    Ref<UiButton> derailMenuButton, derailAdButton;
    Action derailRepair, derailMenu;
    int crashId = 0;            ///< tells the present crash from one whose reward comes late
    bool derailAdBusy = false;  ///< the outcome of an ad is awaited
};

}  // namespace Railway::Game
