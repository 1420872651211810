#pragma once

#include "game/core/TripCheckpoint.h"
#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/RewardedOffer.h"

namespace Railway::Game {

struct CargoDelivered;
struct CurrencyChanged;
struct DistanceDriven;
struct PassengersDelivered;
class Progression;

struct TripResultView {
    Ref<Object> tripPopup;
    Ref<UiText> tripCoinsText, tripStatsText, tripDoubleText;
    Ref<UiButton> tripOkButton, tripDoubleButton;
};

/// Adds up what a trip earns, across restarts, and shows it back in the depot with an offer to double it.
class TripResult final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    TripResultView view;

    void Wire();
    void FxEnable();
    void FxDisable();
    /// Takes up the totals of a restored trip, and drops a result that belongs to another game.
    void FxGameReady();

    void StartTrip();
    void CaptureTrip(TripCheckpoint& checkpoint) const;
    /// Closes the count. True when the trip earned enough for the popup.
    bool EndTrip();

    bool IsShown() const { return Widgets::IsShown(view.tripPopup); }
    const RewardedOffer& Offer() const { return tripOffer; }
    void UpdateTripButton();
    void UpdateTripPopupAnim(float dt);

private:
    void OnIncome(const CurrencyChanged& change);
    void OnCargo(const CargoDelivered& delivery);
    void OnPassengers(const PassengersDelivered& delivery);
    void OnDistance(const DistanceDriven& driven);
    void OnXpTrip(std::int64_t amount, const std::string& source);
    void UpdateTripPopup();
    void OnTripDouble();
    void OnDoubled();
    void CloseTrip();

    RewardedOffer tripOffer{"trip_x2"};
    TripTotals trip;
    float tripStartTime = 0;  ///< real time; earlier than this run for a restored trip
    Ref<Progression> boundProgression;

    std::int64_t shownTripCoins = 0, shownTripXp = 0;
    bool tripDoubled = false;
    bool tripResultOpen = false;  ///< it can still be doubled
    int tripResultId = 0;         ///< tells the result on show from one whose reward comes late
    float tripAnim = -1;          ///< 0..1 of the count-up; negative when idle
};

}  // namespace Railway::Game
