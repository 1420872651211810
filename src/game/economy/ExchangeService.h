#pragma once

#include <cstdint>
#include <string_view>

namespace Railway::Game {

struct GameBalance;
struct GameCatalog;
class FactoryService;
class GameClock;

/// The market for the goods in the player's warehouse.
///
/// A price is noise over the good's id and the period of the wall clock, so every player sees the same curve, nothing
/// needs saving, and the previous price can be worked out again to show a trend.
class ExchangeService {
public:
    ExchangeService(const GameCatalog* catalog, const GameBalance* balance, GameClock& clock,
                    FactoryService& factories);

    std::int64_t PeriodSeconds() const;
    std::int64_t Period(std::int64_t unixTime) const { return unixTime / PeriodSeconds(); }
    std::int64_t SecondsToNextChange() const;

    /// Of the good's base price.
    float Multiplier(std::string_view goodId) const;
    float MultiplierAt(std::string_view goodId, std::int64_t period) const;
    /// +1, 0 or -1 against the previous period.
    int Trend(std::string_view goodId) const;

    /// Coins per unit; 0 for a good that the catalog lacks.
    float SellPrice(std::string_view goodId) const;
    float BuyPrice(std::string_view goodId) const;

    /// -1 to 1, the same on every device.
    static float Noise(std::string_view goodId, std::int64_t period, int salt);

private:
    const GameCatalog* catalog;
    const GameBalance& balance;
    GameClock& clock;
    FactoryService& factories;
};

}  // namespace Railway::Game
