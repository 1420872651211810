#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

struct JobRecord;
class RailwayGame;

/// What rewarded ads pay, and how often.
class AdRewards {
public:
    explicit AdRewards(RailwayGame&) {}
    std::int64_t DailyBonusCoins() const { return 0; }

    int SkipAdsLeft() const { return 0; }
    std::int64_t SkipSeconds() const { return 0; }
    bool CanSkipAd() const { return false; }
    std::string SkipLabel() const { return {}; }
    bool TrySkipAd(const std::shared_ptr<JobRecord>&, std::function<void()> /*onDone*/) { return false; }
    int TripDoublesPerDay() const { return 0; }
    int TripDoublesLeft() const { return 0; }
    bool TryDoubleTrip(std::int64_t /*coins*/, std::int64_t /*xp*/, std::function<void()> /*onDone*/) { return false; }
    int DerailRepairsLeft() const { return 0; }
    void UseDerailRepair() {}
};

}  // namespace Railway::Game
