/*
 * Offers the choice after a crash, a repair earned through a rewarded ad or the way back to the
 * depot, while the game stands paused. ShowDerail stores the two callbacks and shows a window that
 * is cloned from the offline popup on first use. Both buttons end in CloseDerail, which lifts the
 * pause, and a callback is moved out of its member before it runs, so it can't run twice.
 * derailAdBusy and crashId tie an ad under way to the crash that it was started for.
 */
#include "game/ui/screens/DerailPopup.h"

#include "game/core/GamePause.h"
#include "game/core/RailwayGame.h"
#include "game/localisation/Loc.h"
#include "game/localisation/LocalizedText.h"
#include "game/platform/AdRewards.h"
#include "game/platform/AdsManager.h"
#include "game/trains/TrainInputHub.h"
#include "game/ui/kit/UiFade.h"
#include "game/ui/screens/OfflinePopup.h"
#include "game/ui/screens/PauseMenu.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {
namespace {

using namespace Widgets;

constexpr Color TitleColor{1, 0.55f, 0.45f, 1};

int RepairsLeft() {
    return RailwayGame::Instance->AdRewards().DerailRepairsLeft();
}

const char* ExplanationKey() {
    if (!AdsManager::Free()) return "ui.derail.text";
    return RepairsLeft() > 0 ? "ui.derail.text_free" : "ui.derail.text_free_none";
}

}  // namespace

DerailPopup::~DerailPopup() {
    // The pause is set with this object as its key, so a popup destroyed while open has to take it
    // back.
    GamePause::Set(this, false);
}

void DerailPopup::ShowDerail(float impactKmh, Action onRepair, Action onMenu) {
    derailRepair = std::move(onRepair);
    derailMenu = std::move(onMenu);
    ++crashId;
    derailAdBusy = false;
    // With no window to show, the crash is settled as if the menu had been chosen. The callbacks
    // are stored and the busy flag is cleared before this, as OnDerailMenu needs both.
    if (!EnsureDerailPopup()) return OnDerailMenu();

    ui.Pause().SetPaused(false);
    // A crash soon after a repair may find the last popup still fading out, and is turned back into view.
    UiFade::Show(derailPopup);
    derailPopup->SetAsLastSibling();
    SetText(derailTitle, Loc::T("ui.derail.title"));
    SetText(derailText, Loc::T(ExplanationKey(), RoundToInt(impactKmh)));
    SetText(LabelOf(derailMenuButton), Loc::T("ui.derail.menu"));
    UpdateDerailButton();
    CenterIfAlone(derailMenuButton, derailAdButton);
    GamePause::Set(this, true);
}

bool DerailPopup::EnsureDerailPopup() {
    if (derailPopup) return true;
    const Object* original = ui.Offline().view.offlinePopup;
    if (!original) return false;

    Object& copy = original->CloneInactive(original->Parent());
    copy.name = "DerailPopup";
    // The copied captions carry the keys of the offline popup, while ShowDerail writes its own
    // texts.
    for (LocalizedText* caption : copy.GetAllInChildren<LocalizedText>(Include::Inactive)) caption->DestroyNow();
    const Object& window = copy.Find("Window") ? *copy.Find("Window") : copy;
    derailTitle = FindChild<UiText>(window, "Title");
    derailText = FindChild<UiText>(window, "Text");
    derailMenuButton = FindChild<UiButton>(window, "Take");
    derailAdButton = FindChild<UiButton>(window, "Double");
    // derailPopup is set only once all four parts are found, so a failed copy is destroyed and the
    // next crash tries again from the start.
    if (!derailTitle || !derailText || !derailMenuButton || !derailAdButton) {
        copy.DestroyNow();
        return false;
    }

    derailPopup = copy;
    derailTitle->SetColor(TitleColor);
    OnlyOn(derailMenuButton, [this] { OnDerailMenu(); });
    OnlyOn(derailAdButton, [this] { OnDerailAd(); });
    return true;
}

void DerailPopup::UpdateDerailButton() {
    const bool visible = derailRepair && RepairsLeft() > 0;
    // While an ad is under way the button is not ready either, so unless ads are free it shows the
    // waiting label.
    const bool ready = !derailAdBusy && AdsManager::CanShowRewarded();
    derailOffer.Update(visible, ready);
    const std::string label = AdsManager::Free()
                                  ? Loc::T("ui.derail.repair_free", RepairsLeft())
                                  : Loc::T(ready ? "ui.derail.repair_ad" : AdsManager::RewardedWaitKey());
    SetButton(derailAdButton, LabelOf(derailAdButton), label, ready, visible);
}

void DerailPopup::OnDerailAd() {
    if (derailAdBusy || !derailRepair || RepairsLeft() <= 0) return;
    derailAdBusy = true;
    // The reward may come after the popup is gone or after a newer crash. Started at crash 3, it
    // is dropped once ShowDerail has made crashId 4, and also once the menu has cleared
    // derailRepair.
    const auto reward = [self = Ref<DerailPopup>(this), crash = crashId] {
        if (self && self->crashId == crash && self->derailRepair) self->OnRepairEarned();
    };
    if (!AdsManager::ShowRewarded(reward, derailOffer.Place())) {
        derailAdBusy = false;
        UpdateDerailButton();
    } else if (derailAdBusy) {
        // The flag is already down if the reward came during ShowRewarded, and then there is
        // nothing left to watch.
        ui.StartRoutine(DerailAdWatch());
    }
}

/// An ad that is closed early never calls back, and must not leave the buttons dead.
Routine DerailPopup::DerailAdWatch() {
    // One frame passes before the first look at whether the ad is still under way.
    do co_await NextFrame();
    while (AdUnderWay());
    derailAdBusy = false;
}

void DerailPopup::OnRepairEarned() {
    derailAdBusy = false;
    RailwayGame::Instance->AdRewards().UseDerailRepair();
    CloseDerail();
    derailMenu = nullptr;
    // The member is emptied before the call, so a callback stored by a new crash during the repair
    // is not wiped afterwards.
    std::exchange(derailRepair, nullptr)();
    if (ui.Hub()) ui.Hub()->ResetLever();
    ui.Toast(Loc::T("ui.derail.repaired"));
}

void DerailPopup::OnDerailMenu() {
    // Leaving during an ad would clear the repair that its reward is about to use.
    if (derailAdBusy) return;
    CloseDerail();
    derailRepair = nullptr;
    if (const Action giveUp = std::exchange(derailMenu, nullptr)) giveUp();
    ui.OnToDepot();
}

void DerailPopup::CloseDerail() {
    derailOffer.Hide();
    GamePause::Set(this, false);
    UiFade::Hide(derailPopup);
}

}  // namespace Railway::Game
