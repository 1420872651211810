#pragma once

#include "game/Prelude.h"

#include <optional>

namespace Railway::Game {

class OfferPanel;

/// Now and then, on entering the main menu, invites the player to the game's channel for a one-time reward.
///
/// It waits a moment so that other popups go first, keeps to a daily cap and a spacing, and never pauses the game.
class OfferPopup final : public Component {
public:
    static inline Ref<OfferPopup> Instance;

    float menuChance = 0.35f;
    float minMinutesBetween = 8;
    int maxPerDay = 3;
    float minPlayMinutes = 10;  ///< in all, before the first offer
    float menuDelay = 1.2f;     ///< seconds

    static bool IsOpen();
    /// The player has entered the main menu: perhaps plans an offer.
    static void OnMenu();

    bool CanOffer() const;
    void Show(std::string id, std::string place);
    /// An empty result is not reported.
    void Close(std::string_view result);
    /// The main button.
    void Buy();

private:
    void OnWake() override;
    void OnUpdate() override;
    void Fill() const;
    void Report(std::string_view result) const;

    Ref<OfferPanel> panel;  ///< built when it is first shown
    std::string offerId, offerPlace;
    std::optional<float> pendingMenuAt;  ///< real time at which the planned offer is due
    float pendingGiveUpAt = 0;           ///< real time after which the planned offer is dropped
};

}  // namespace Railway::Game
