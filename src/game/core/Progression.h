#pragma once

#include "engine/base/Event.h"
#include "game/core/Reward.h"

namespace Railway::Game {

struct CargoDelivered;
struct GameBalance;
struct GameState;
struct PassengersDelivered;
class SaveSystem;
class Wallet;

/// The player's level: turns deliveries and rewards into experience, and experience into levels.
///
/// A progress reset builds a new one, so listeners subscribe again whenever the game becomes ready.
class Progression : public Engine::Referent {
public:
    /// The new level, once for each level gained.
    Engine::Event<int> LevelUp;
    /// The amount and its source, before it is added.
    Engine::Event<std::int64_t, const std::string&> XpGained;

    /// With no balance the built-in rates apply.
    Progression(GameState& state, const GameBalance* balance, Wallet& wallet, SaveSystem& save)
        : state(state), balance(balance), wallet(wallet), save(save) {}

    int Level() const;
    /// Towards the next level.
    std::int64_t Xp() const;
    /// Everything ever earned. It is worked out and stored for a save that never counted it.
    std::int64_t TotalXp() const;
    /// The XP that completes a level.
    std::int64_t XpFor(int level) const;
    std::int64_t XpToNext() const { return XpFor(Level()); }

    void AddXp(std::int64_t amount, const std::string& source = "reward");
    /// Awards whole points and carries the fraction over to the next call.
    void Work(double amount, const std::string& source);
    /// The wallet hears the reason with "reward_" before it.
    void Grant(Reward reward, std::string_view reason);

    void Bind();
    void Unbind();

    /// The local date as a number: 20250131.
    static int DayKey(std::int64_t unixTime);
    /// The date before that one, however long a change to or from summer time made it.
    static int PreviousDayKey(std::int64_t unixTime);

private:
    const GameBalance& Rates() const;
    void OnPassengers(const PassengersDelivered& delivery);
    void OnCargo(const CargoDelivered& delivery);

    GameState& state;
    const GameBalance* balance;
    Wallet& wallet;
    SaveSystem& save;
    double xpCarry = 0;
};

}  // namespace Railway::Game
