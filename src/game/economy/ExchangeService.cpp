/*
 * Computes market prices from the clock instead of storing them: the good's id and the number of
 * the current period are hashed into noise, and three waves of it make up the multiplier. The same
 * good and period therefore give the same price after a restart. The constructor hands the
 * multiplier to FactoryService, which SellPrice asks in turn, while BuyPrice applies it here.
 */
#include "game/economy/ExchangeService.h"

#include "engine/base/Utf8.h"
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameClock.h"
#include "game/economy/FactoryService.h"

namespace Railway::Game {
namespace {

constexpr std::int64_t ShortestPeriod = 60;  ///< seconds
constexpr float LowestMultiplier = 0.1f;
constexpr float SteadyWithin = 0.01f;  ///< a smaller change of the multiplier is no trend

/// Prices wander slowly under a faster ripple.
struct Wave {
    int periods;  ///< for which it holds one value
    float weight;
    int salt;
};
constexpr Wave Waves[] = {{1, 0.5f, 1}, {4, 0.3f, 2}, {16, 0.2f, 3}};

}  // namespace

ExchangeService::ExchangeService(const GameCatalog* catalog, const GameBalance* balance, GameClock& clock,
                                 FactoryService& factories)
    : catalog(catalog), balance(GameBalance::OrDefault(balance)), clock(clock), factories(factories) {
    // The provider holds this service, so it must not be called after the service is gone.
    factories.MarketMultiplierProvider = [this](std::string_view goodId) { return Multiplier(goodId); };
}

std::int64_t ExchangeService::PeriodSeconds() const {
    return std::max(ShortestPeriod, RoundToInt<std::int64_t>(balance.exchangePeriodMinutes * 60.0));
}

std::int64_t ExchangeService::SecondsToNextChange() const {
    // At the very start of a period this gives the whole period, not 0. With 3600 seconds, a clock
    // 3000 into the period leaves 600.
    return PeriodSeconds() - clock.Now() % PeriodSeconds();
}

float ExchangeService::Multiplier(std::string_view goodId) const {
    return MultiplierAt(goodId, Period(clock.Now()));
}

float ExchangeService::MultiplierAt(std::string_view goodId, std::int64_t period) const {
    float swing = 0;
    // Whole-number division holds a wave steady: with 4, periods 8 to 11 all hash as 2. The
    // weights add up to 1, so the swing stays within -1..1, and a volatility of 0.3 gives
    // multipliers from 0.7 to 1.3.
    for (const Wave& wave : Waves) swing += wave.weight * Noise(goodId, period / wave.periods, wave.salt);
    return std::max(LowestMultiplier, 1 + balance.exchangeVolatility * swing);
}

int ExchangeService::Trend(std::string_view goodId) const {
    const std::int64_t period = Period(clock.Now());
    const float change = MultiplierAt(goodId, period) - MultiplierAt(goodId, period - 1);
    // Yields 1, 0 or -1: a rise of 0.03 since the last period gives 1, a rise of 0.005 gives 0.
    return (change > SteadyWithin) - (change < -SteadyWithin);
}

float ExchangeService::SellPrice(std::string_view goodId) const {
    return factories.MarketPrice(goodId);
}

float ExchangeService::BuyPrice(std::string_view goodId) const {
    const auto good = catalog ? catalog->Good(goodId) : nullptr;
    return good ? balance.exchangeBuySpread * (good->basePrice * Multiplier(goodId)) : 0;
}

float ExchangeService::Noise(std::string_view goodId, std::int64_t period, int salt) {
    std::uint32_t hash = 17;
    const auto feed = [&hash](std::uint32_t value) { hash = hash * 31 + value; };

    // The id goes in as UTF-16 code units.
    for (const char32_t character : Utf8::Decode(goodId)) {
        if (character < 0x10000) {
            feed(character);
        } else {
            // Characters above 0xFFFF are fed as a surrogate pair: 0x1F600 becomes 0xD83D and
            // 0xDE00.
            feed(0xD800 + ((character - 0x10000) >> 10));
            feed(0xDC00 + (character & 0x3FF));
        }
    }
    feed(static_cast<std::uint32_t>(period));
    feed(static_cast<std::uint32_t>(period >> 32));
    feed(static_cast<std::uint32_t>(salt));

    // Mixes the high bits into the low ones, as only the low 16 are used below. Changing any
    // constant here changes all prices.
    hash = (hash ^ hash >> 16) * 0x7FEB352Du;
    hash = (hash ^ hash >> 15) * 0x846CA68Bu;
    // Maps 0..65535 onto -1..1: 0 gives -1 and 65535 gives 1.
    return static_cast<float>((hash ^ hash >> 16) & 0xFFFF) / 32767.5f - 1;
}

}  // namespace Railway::Game
