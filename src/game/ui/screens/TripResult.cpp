/*
 * Counts what a trip earns from game events, then shows the sum in a popup whose coins an ad can
 * double. StartTrip clears the totals, the handlers add to them while trip.active is set, and
 * EndTrip moves them out, so nothing more counts until the next start. FxEnable and FxGameReady
 * connect the sources and FxDisable disconnects them. Each result gets a new tripResultId, by
 * which a reward that arrives late is matched to the result it was asked for.
 */
#include "game/ui/screens/TripResult.h"

#include "engine/base/Utf8.h"
#include "game/core/GameClock.h"
#include "game/core/GameEvents.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Saturating.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/platform/AdRewards.h"
#include "game/platform/AdsManager.h"
#include "game/ui/kit/UiFade.h"
#include "game/ui/screens/LevelPopup.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/RewardEffects.h"
#include "game/ui/screens/UiSounds.h"

namespace Railway::Game {
namespace {

using namespace Widgets;

constexpr float CountUpSeconds = 0.8f;

bool IsTripIncome(const std::string& reason) {
    return reason.starts_with("sell_") || reason == "fare" || reason == "schedule_run";
}

std::string CoinsLine(std::int64_t coins) {
    return "+" + Wallet::WithIcon(Currency::Coins, coins);
}

// Passengers and cargo get a line only when there are some: 0.7 of cargo is left out, as it would
// read 0. Distance, experience and time are always listed.
std::string Statistics(const TripTotals& totals, float seconds) {
    std::vector<std::string> lines;
    if (totals.passengers > 0) lines.push_back(Loc::T("ui.trip.passengers", totals.passengers));
    if (totals.cargo >= 1) lines.push_back(Loc::T("ui.trip.cargo", TruncateToInt(totals.cargo)));
    lines.push_back(Loc::T("ui.trip.distance", Loc::Number(totals.meters / 1000, "0.0")));
    lines.push_back(Loc::T("ui.trip.xp", Wallet::Format(totals.xp)));
    lines.push_back(Loc::T("ui.trip.time", GameClock::FormatDuration(TruncateToInt(seconds))));
    return Utf8::Join(lines, "\n");
}

}  // namespace

void TripResult::Wire() {
    UiFade::Attach(view.tripPopup);
    On(view.tripOkButton, [this] { CloseTrip(); });
    On(view.tripDoubleButton, [this] { OnTripDouble(); });
}

void TripResult::FxEnable() {
    GameEvents::Subscribe(this, &TripResult::OnIncome);
    GameEvents::Subscribe(this, &TripResult::OnCargo);
    GameEvents::Subscribe(this, &TripResult::OnPassengers);
    GameEvents::Subscribe(this, &TripResult::OnDistance);
}

void TripResult::FxDisable() {
    GameEvents::Unsubscribe(this, &TripResult::OnIncome);
    GameEvents::Unsubscribe(this, &TripResult::OnCargo);
    GameEvents::Unsubscribe(this, &TripResult::OnPassengers);
    GameEvents::Unsubscribe(this, &TripResult::OnDistance);
    // Clearing the reference while taking it makes a second call do nothing here.
    if (Progression* progression = std::exchange(boundProgression, nullptr)) progression->XpGained.RemoveAll(this);
}

void TripResult::FxGameReady() {
    const RailwayGame& game = *RailwayGame::Instance;
    // Unbinds first, so that a repeated call does not leave two handlers counting the same
    // experience.
    if (boundProgression) boundProgression->XpGained.RemoveAll(this);
    boundProgression = game.Progression();
    boundProgression->XpGained.Add(this, &TripResult::OnXpTrip);

    const TrainSetupState& train = game.State().train;
    trip = train.deployed && train.trip ? train.trip->totals : TripTotals();
    // Moves the start back by the time already driven: at 100 seconds with 40 restored it becomes
    // 60, so now minus start gives 40 again.
    tripStartTime = Time::RealNow() - trip.seconds;

    tripResultOpen = false;
    // A reward still under way for the previous result no longer matches and is ignored.
    ++tripResultId;
    tripOffer.Hide();
    SetActive(view.tripPopup, false);
}

void TripResult::OnIncome(const CurrencyChanged& change) {
    // Only gains count, so spending during a trip does not lower its result. Reasons such as
    // "sell_" with any ending, "fare" and "schedule_run" pass.
    if (trip.active && change.currency == Currency::Coins && change.delta > 0 && IsTripIncome(change.reason))
        trip.coins = SaturatingAdd(trip.coins, change.delta);
}

void TripResult::OnCargo(const CargoDelivered& delivery) {
    // Goods fetched from the warehouse do not count as cargo of the trip.
    if (trip.active && delivery.fromSite != "warehouse") trip.cargo += delivery.amount;
}

void TripResult::OnPassengers(const PassengersDelivered& delivery) {
    if (trip.active) trip.passengers += delivery.count;
}

void TripResult::OnDistance(const DistanceDriven& driven) {
    if (trip.active) trip.meters += driven.meters;
}

void TripResult::OnXpTrip(std::int64_t amount, const std::string& source) {
    if (trip.active && source != "reward") trip.xp = SaturatingAdd(trip.xp, amount);
}

void TripResult::StartTrip() {
    trip = {};
    trip.active = true;
    tripStartTime = Time::RealNow();
}

void TripResult::CaptureTrip(TripCheckpoint& checkpoint) const {
    checkpoint.totals = trip;
    // The running trip does not keep its seconds up to date; they are worked out only for the
    // checkpoint, from which FxGameReady sets the start time again.
    if (trip.active) checkpoint.totals.seconds = Time::RealNow() - tripStartTime;
}

bool TripResult::EndTrip() {
    // Empties the count before any test, so the trip is over even when this returns false.
    const TripTotals totals = std::exchange(trip, {});
    // Distance or experience alone does not bring up the popup.
    const bool earned = totals.coins > 0 || totals.passengers > 0 || totals.cargo >= 1;
    if (!totals.active || !earned || !view.tripPopup) return false;

    shownTripCoins = totals.coins;
    shownTripXp = totals.xp;
    tripDoubled = false;
    tripResultOpen = true;
    ++tripResultId;
    SetText(view.tripStatsText, Statistics(totals, Time::RealNow() - tripStartTime));
    // The popup has to be active before UpdateTripPopup, because UpdateTripButton makes the offer
    // only for an active one. The count-up starts after that and replaces the full sum just
    // written.
    ShowInFront(view.tripPopup);
    UpdateTripPopup();
    tripAnim = 0;
    ui.Sounds().PlayReward();
    return true;
}

void TripResult::UpdateTripPopupAnim(float dt) {
    if (tripAnim < 0 || !IsShown() || !view.tripCoinsText) return;
    tripAnim += dt / CountUpSeconds;
    if (tripAnim >= 1) {
        // Goes idle and writes the exact sum, so the last step does not depend on rounding.
        tripAnim = -1;
        return UpdateTripPopup();
    }
    // Fast at first and slower towards the end: halfway through, the share is 0.75, so 1000 coins
    // read 750.
    const double share = 1 - Square(1 - tripAnim);
    view.tripCoinsText->SetText(CoinsLine(TruncateToInt<std::int64_t>(share * static_cast<double>(shownTripCoins))));
}

void TripResult::UpdateTripPopup() {
    SetText(view.tripCoinsText,
            tripDoubled ? CoinsLine(SaturatingAdd(shownTripCoins, shownTripCoins)) + "  " + Tinted("7fd17f", "×2")
                        : CoinsLine(shownTripCoins));
    UpdateTripButton();
}

void TripResult::UpdateTripButton() {
    AdRewards& ads = RailwayGame::Instance->AdRewards();
    const int left = ads.TripDoublesLeft();
    const bool ready = AdsManager::CanShowRewarded();
    const bool shown = !tripDoubled && shownTripCoins > 0 && view.tripDoubleButton;
    tripOffer.Update(shown && left > 0 && view.tripPopup->IsActive() && tripResultOpen, ready);

    // The first match wins: a used-up daily limit hides every other message, and the reason for
    // waiting appears only when no ad is ready.
    const std::string label = left <= 0            ? Loc::T("ui.ads.limit_today")
                              : AdsManager::Free() ? Loc::T("ui.trip.double_free", left, ads.TripDoublesPerDay())
                              : ready              ? Loc::T("ui.trip.double", left, ads.TripDoublesPerDay())
                                                   : Loc::T(AdsManager::RewardedWaitKey());
    // With no ad ready or no doubles left, the button stays visible but cannot be pressed, so that
    // its label can tell why.
    SetButton(view.tripDoubleButton, view.tripDoubleText, label, ready && left > 0, shown);
}

void TripResult::OnTripDouble() {
    if (!tripResultOpen || tripDoubled) return;
    AdRewards& ads = RailwayGame::Instance->AdRewards();
    // The reward can come after this part is gone or another result has opened, so both are
    // checked before anything changes.
    const auto done = [self = Ref<TripResult>(this), result = tripResultId] {
        if (self && self->tripResultId == result) self->OnDoubled();
    };
    if (!ads.TryDoubleTrip(shownTripCoins, shownTripXp, done))
        ui.Toast(Loc::T(ads.TripDoublesLeft() <= 0 ? "ui.ads.limit_today" : "ui.ads.unavailable"));
}

void TripResult::OnDoubled() {
    // Set before the update, which then writes twice the coins, 500 as 1000, and hides the button.
    tripDoubled = true;
    UpdateTripPopup();
    if (!view.tripCoinsText) return;
    ui.Effects().SpawnReward(Currency::Coins, shownTripCoins, view.tripCoinsText->Frame().ScreenRect().Center());
    ui.Effects().DropPendingCoins();
}

void TripResult::CloseTrip() {
    // From here on OnTripDouble refuses. The id stays the same, so a reward already asked for
    // still reaches this result. A waiting level popup is left to the callback of the fade.
    tripResultOpen = false;
    tripOffer.Hide();
    UiFade::Hide(view.tripPopup, [this] { ui.Levels().ShowPendingLevel(); });
}

}  // namespace Railway::Game
