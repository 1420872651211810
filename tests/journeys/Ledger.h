#pragma once

#include "game/core/GameEvents.h"

#include <map>

namespace Railway::Game {

/// Writes down every coin that comes and goes while it lives, by the reason given.
class Ledger {
public:
    Ledger() { GameEvents::Subscribe(this, &Ledger::Write); }
    ~Ledger() { GameEvents::UnsubscribeAll(this); }
    Ledger(const Ledger&) = delete;

    /// The balance of all reasons that begin so; negative for spending.
    std::int64_t Coins(std::string_view reason = {}) const {
        std::int64_t sum = 0;
        for (const auto& [why, coins] : entries) sum += why.starts_with(reason) ? coins : 0;
        return sum;
    }
    const std::map<std::string, std::int64_t>& Entries() const { return entries; }

private:
    void Write(const CurrencyChanged& change) {
        if (change.currency == Currency::Coins) entries[change.reason] += change.delta;
    }

    std::map<std::string, std::int64_t> entries;
};

}  // namespace Railway::Game
