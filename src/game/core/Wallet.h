#pragma once

#include "engine/base/Event.h"
#include "game/core/Currency.h"
#include "game/localisation/CurrencyMarks.h"

namespace Railway::Game {

struct WalletState;
class SaveSystem;

/// The only thing that changes the player's three balances, none of which goes below 0.
///
/// Every change carries a reason ("fare", "sell_wood", "repair") that tasks and analytics sort by, asks for a save and
/// is published as `CurrencyChanged`.
class Wallet {
public:
    static constexpr int IconSize = 30;  ///< font size of a currency icon that stands alone
    /// The currencies' symbols as rich text, which the texts of the localisation layer share.
    static constexpr std::string_view CoinIcon = CurrencyMarks::Coin;
    static constexpr std::string_view GemIcon = CurrencyMarks::Gem;
    static constexpr std::string_view ScienceIcon = CurrencyMarks::Science;

    /// A purchase that the player chose failed for want of this much. Fines and cargo fail silently.
    static inline Engine::Event<Currency, std::int64_t> NotEnough;

    Wallet(WalletState& state, SaveSystem& save) : state(state), save(save) {}

    std::int64_t Coins() const { return Get(Currency::Coins); }
    std::int64_t Gems() const { return Get(Currency::Gems); }
    std::int64_t Science() const { return Get(Currency::Science); }
    std::int64_t Get(Currency currency) const { return Balance(currency); }
    bool CanAfford(Currency currency, std::int64_t amount) const { return amount <= 0 || Get(currency) >= amount; }

    /// Income only: a negative amount is refused.
    void Add(Currency currency, std::int64_t amount, std::string_view reason);
    bool TrySpend(Currency currency, std::int64_t amount, std::string_view reason);
    bool TrySpend(Price price, std::string_view reason) { return TrySpend(price.currency, price.amount, reason); }

    /// The balances of a new game. Nobody is told.
    void SetStart(std::int64_t coins, std::int64_t gems);

    /// "1 500"
    static std::string Format(std::int64_t amount);
    /// Rich text.
    static std::string Icon(Currency currency);
    static std::string WithIcon(Currency currency, std::int64_t amount);
    /// The label, in red when the player cannot afford the amount.
    static std::string Mark(Currency currency, std::int64_t amount, std::string label);

private:
    std::int64_t& Balance(Currency currency) const;
    void Change(Currency currency, std::int64_t delta, std::string_view reason);

    WalletState& state;
    SaveSystem& save;
};

}  // namespace Railway::Game
