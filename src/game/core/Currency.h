#pragma once

#include "game/core/EnumName.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Railway::Game {

enum class Currency { Coins, Gems, Science };
constexpr auto EnumNames(Currency) {
    return std::array{"Coins", "Gems", "Science"};
}

/// An amount of one currency.
struct Price {
    Currency currency = Currency::Coins;
    std::int64_t amount = 0;

    bool operator==(const Price&) const = default;
};

/// "1500 Coins": for logs, not for the player (see Wallet::WithIcon).
std::string ToString(const Price& price);

}  // namespace Railway::Game
