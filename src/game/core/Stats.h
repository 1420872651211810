#pragma once

#include <string_view>

namespace Railway::Game {

struct CargoDelivered;
struct DistanceDriven;
struct GameState;
struct OrderCompleted;
struct PassengersDelivered;
struct ScheduleRunCompleted;
class SaveSystem;

/// The named counters of a whole career, which achievements are measured against.
///
/// The standard ones fill themselves from the event bus; anybody may add keys of their own.
class Stats {
public:
    static constexpr const char* PassengersKey = "passengers";
    static constexpr const char* CargoPrefix = "cargo_";  ///< followed by a good's id
    static constexpr const char* MoneyEarned = "money_earned";
    static constexpr const char* DistanceKm = "distance_km";
    static constexpr const char* CargoTotal = "cargo_total";
    static constexpr const char* OrdersDone = "orders_done";
    static constexpr const char* RunsDone = "runs_done";

    Stats(GameState& state, SaveSystem& save) : state(state), save(save) {}

    /// 0 for a key that was never added to.
    double Get(std::string_view key) const;
    void Add(std::string_view key, double amount);

    void Bind();
    void Unbind();

private:
    void OnCargo(const CargoDelivered& delivery);
    void OnPassengers(const PassengersDelivered& delivery);
    void OnDistance(const DistanceDriven& driven);
    void OnOrder(const OrderCompleted& order);
    void OnRun(const ScheduleRunCompleted& run);

    GameState& state;
    SaveSystem& save;
};

}  // namespace Railway::Game
