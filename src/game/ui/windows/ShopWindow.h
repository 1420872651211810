#pragma once

#include "game/core/Currency.h"
#include "game/ui/windows/WindowBody.h"

namespace Railway::Game {

/// Turns ads into coins, and gems into coins and science. It opens by itself when a purchase fails for want of money.
class ShopWindow final : public WindowBody {
public:
    using WindowBody::WindowBody;

    void FillShop();
    /// The research tab shows these too, under keys of its own.
    void FillScienceForGems(const std::string& keyPrefix);

    /// One operation may try several payments, so a burst of shortages opens the shop once.
    void OnNotEnough(Currency currency, std::int64_t missing);
    void OpenShopFor(Currency currency, std::int64_t missing);

private:
    struct Pack {
        int gems = 0;
        Price gives;
        int bonusPercent = 0;
    };

    void FillAdCoins();
    void WatchCoinAd();
    void FillCoinsForGems();
    void PackCard(std::string_view grid, const std::string& keyPrefix, const Pack& pack);

    float notEnoughAt = -10;  ///< real time
};

}  // namespace Railway::Game
