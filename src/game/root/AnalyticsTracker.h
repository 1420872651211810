#pragma once

#include "game/core/GameEvents.h"
#include "game/core/MoneyReport.h"
#include "game/root/RestoredTripWatch.h"

namespace Railway::Game {

class Progression;

/// Listens to the game and tells analytics what happened, so that the services need not know about it.
class AnalyticsTracker final : public Component {
public:
    float incomeReportMinutes = 10;  ///< real time between two reports of income and spending

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override { restoredTrip.Update(); }
    void OnPause(bool inBackground) override;
    void OnQuit() override { ReportMoney(); }

    void Follow(Progression* current);
    void ReportMoney();

    void OnCurrency(const CurrencyChanged& change) { money.Count(change); }
    void OnLoaded(const GameLoaded& loaded);
    void OnCargo(const CargoDelivered& delivery);
    void OnPassengers(const PassengersDelivered& delivery);
    void OnItem(const ItemBought& item);
    void OnJob(const JobStarted& started);
    void OnNotEnough(Currency currency, std::int64_t missing);
    void OnLevelUp(int level);

    Ref<Progression> progression;  ///< whose level-ups it hears; a progress reset brings a new one
    MoneyReport money;
    float incomeSpan = 0;  ///< real seconds since the last report
    bool economySent = false;
    RestoredTripWatch restoredTrip;
};

}  // namespace Railway::Game
