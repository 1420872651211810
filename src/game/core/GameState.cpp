#include "game/core/GameState.h"

#include "engine/base/Json.h"

namespace Railway::Game {
namespace {

/// Brings every number of a save within limits that no real game comes near, and that leave the game's sums and
/// products room. A damaged or edited save still loads, and this spares each service from distrusting its arithmetic.
struct NumberLimiter {
    static constexpr std::int64_t LastSecond = 253'402'300'799;  ///< of the year 9999
    static constexpr int Narrow = 100'000'000;                   ///< for 32-bit numbers; it holds a day key
    static constexpr std::int64_t Wide = 1'000'000'000'000'000;

    template <class T> void operator()(std::string_view name, T& field) {
        if constexpr (std::same_as<T, WalletState> || std::same_as<T, std::string> || std::same_as<T, bool>) {
            // The wallet saturates by itself.
        } else if constexpr (std::same_as<T, std::int64_t>) {
            field = name.ends_with("Unix") ? Engine::Clamp(field, 0, LastSecond) : Engine::Clamp(field, -Wide, Wide);
        } else if constexpr (std::is_arithmetic_v<T>) {
            const auto limit = static_cast<T>(sizeof(T) == sizeof(int) ? Narrow : Wide);
            field = Engine::Clamp(field, -limit, limit);
        } else if constexpr (requires { field.Fields(*this); }) {
            field.Fields(*this);
        } else if constexpr (requires { *field; }) {
            if (field) (*this)(name, *field);
        } else if constexpr (std::ranges::range<T>) {
            for (auto& item : field) (*this)(name, item);
        } else if constexpr (!std::is_enum_v<T>) {
            for (int axis = 0; axis < T::length(); ++axis) (*this)(name, field[axis]);
        }
    }
};

}  // namespace

std::string GameState::ToJson() const {
    return Engine::Json::Write(*this);
}

std::shared_ptr<GameState> GameState::FromJson(std::string_view text) {
    auto state = std::make_shared<GameState>(Engine::Json::Read<GameState>(text));
    NumberLimiter()("", *state);
    return state;
}

}  // namespace Railway::Game
