#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Railway::Game {

enum class Currency { Coins, Gems, Science };

/// "Coins", "Gems" or "Science".
std::string_view ToString(Currency currency);

/// An amount of one currency.
struct Price {
    Currency currency = Currency::Coins;
    std::int64_t amount = 0;

    bool operator==(const Price&) const = default;
};

/// "1500 Coins": for logs, not for the player (see Wallet::WithIcon).
std::string ToString(const Price& price);

}  // namespace Railway::Game
