#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Railway::Game {

struct CurrencyChanged;

/// Sums up where coins came from and went to, so that analytics hears one event each way instead of every payment.
class MoneyReport {
public:
    void Count(const CurrencyChanged& change);

    /// Sends "income" and "spend" for the real time that the sums cover, and starts new sums.
    void Send(float seconds);

    static std::string_view IncomeSource(std::string_view reason);
    static std::string_view SpendSource(std::string_view reason);

private:
    struct Source {
        std::string_view name;
        std::int64_t coins = 0;
    };

    /// Money that moved one way.
    struct Flow {
        std::vector<Source> sources;  ///< in the order of first use
        std::int64_t gems = 0;

        void AddCoins(std::string_view source, std::int64_t coins);
        void Send(std::string_view name, float minutes) const;
    };

    Flow income;
    Flow spend;
};

}  // namespace Railway::Game
