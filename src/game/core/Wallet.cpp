/*
 * Moves money in and out of the balances held in WalletState. Add and TrySpend check the amount
 * and leave the rest to Change, which updates the balance, asks for a save and publishes the
 * event; SetStart writes directly and skips all that. The static helpers turn amounts into display
 * text, and Mark consults the running game's wallet for its colour.
 */
#include "game/core/Wallet.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "game/core/EconomyRecords.h"
#include "game/core/GameEvents.h"
#include "game/core/RailwayGame.h"
#include "game/core/Saturating.h"
#include "game/core/SaveSystem.h"

namespace Railway::Game {
namespace {

/// How the reasons of deliberate purchases begin. Only these lead to the shop when money is short.
constexpr std::string_view PurchaseReasons[] = {
    "skip_",     "upgrade_",   "hire_",        "buy_coins", "buy_science", "research_",      "exchange_buy_",
    "buy_loco_", "buy_wagon_", "buy_factory_", "repair",    "refuel",      "orders_refresh",
};

const StartupHook resetHook(StartupHook::Reset, [] { Wallet::NotEnough.Clear(); });

// Matches by beginning, so "upgrade_" covers whatever follows it, while "fare" matches nothing.
bool IsPurchase(std::string_view reason) {
    return std::ranges::any_of(PurchaseReasons, [&](std::string_view prefix) { return reason.starts_with(prefix); });
}

}  // namespace

void Wallet::Add(Currency currency, std::int64_t amount, std::string_view reason) {
    if (amount > 0) Change(currency, amount, reason);
    if (amount < 0)
        Log::Warning(
            Engine::Format("[Railway] Wallet.Add с отрицательной суммой ({0}) — используйте TrySpend.", amount));
}

bool Wallet::TrySpend(Currency currency, std::int64_t amount, std::string_view reason) {
    if (!CanAfford(currency, amount)) {
        // The event carries the shortfall, not the price: 500 asked with 320 in hand raises 180.
        if (IsPurchase(reason)) NotEnough.RaiseGuarded(currency, SaturatingSubtract(amount, Get(currency)));
        return false;
    }
    // Zero or a negative amount counts as affordable, so it succeeds without a change, a save or
    // an event.
    if (amount > 0) Change(currency, -amount, reason);
    return true;
}

void Wallet::SetStart(std::int64_t coins, std::int64_t gems) {
    state.coins = std::max<std::int64_t>(0, coins);
    state.gems = std::max<std::int64_t>(0, gems);
}

// Returns a reference into the state, through which Change writes. Any currency without a case of
// its own falls to coins.
std::int64_t& Wallet::Balance(Currency currency) const {
    switch (currency) {
    case Currency::Gems: return state.gems;
    case Currency::Science: return state.science;
    default: return state.coins;
    }
}

void Wallet::Change(Currency currency, std::int64_t delta, std::string_view reason) {
    std::int64_t& balance = Balance(currency);
    // Saturating addition keeps a huge income from wrapping around to a negative balance. The new
    // balance is stored before the save request and the event, so that both come after the change.
    balance = std::max<std::int64_t>(0, SaturatingAdd(balance, delta));
    save.RequestSave();
    GameEvents::Publish(CurrencyChanged{currency, delta, balance, std::string(reason)});
}

std::string Wallet::Format(std::int64_t amount) {
    // 1500 is first formatted as "1,500", and then the comma is replaced.
    return Utf8::Replace(FormatNumber(amount, "#,0"), ",", " ");
}

std::string Wallet::Icon(Currency currency) {
    switch (currency) {
    case Currency::Gems: return std::string(GemIcon);
    case Currency::Science: return std::string(ScienceIcon);
    default: return std::string(CoinIcon);
    }
}

std::string Wallet::WithIcon(Currency currency, std::int64_t amount) {
    return Format(amount) + " " + Icon(currency);
}

std::string Wallet::Mark(Currency currency, std::int64_t amount, std::string label) {
    // Before the game is ready there is no wallet to ask, so the label stays plain.
    if (!RailwayGame::IsReady() || RailwayGame::Instance->Wallet().CanAfford(currency, amount)) return label;
    return "<color=#ff6b6b>" + label + "</color>";
}

}  // namespace Railway::Game
