#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

struct AdLimitState;
struct GameBalance;
struct JobRecord;
class RailwayGame;

/// What rewarded ads pay, and how many of each kind a day allows.
///
/// An offer fixes its amounts when it starts and answers whether its ad did. Nothing is paid or counted, and the
/// callback does not run, unless the ad reports its reward. The counters reset at midnight of game time.
class AdRewards {
public:
    explicit AdRewards(RailwayGame& game) : game(game) {}

    int SkipAdsPerDay() const;
    int SkipAdsLeft() const;
    std::int64_t SkipSeconds() const;
    bool CanSkipAd() const;
    std::string SkipLabel() const;
    bool TrySkipAd(const std::shared_ptr<JobRecord>& job, std::function<void()> onDone);

    int TripDoublesPerDay() const;
    int TripDoublesLeft() const;
    bool TryDoubleTrip(std::int64_t coins, std::int64_t xp, std::function<void()> onDone);

    int CoinAdsPerDay() const;
    int CoinAdsLeft() const;
    std::int64_t CoinsPerAd() const;
    bool TryCoinAd(std::function<void(std::int64_t coins)> onDone);

    /// Unlimited where each one costs an ad.
    int DerailRepairsLeft() const;
    void UseDerailRepair();

    /// What the flavour without ads adds to the daily reward instead.
    std::int64_t DailyBonusCoins() const;

private:
    AdLimitState& Today() const;
    const GameBalance& Limits() const;

    RailwayGame& game;
};

}  // namespace Railway::Game
