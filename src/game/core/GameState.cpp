#include "game/core/GameState.h"

#include "engine/base/Json.h"

#include <algorithm>
#include <array>

namespace Railway::Game {
namespace {

/// Brings every number of a save within limits that no real game comes near, and that leave the game's sums and
/// products room. A damaged or edited save still loads, and this spares each service from distrusting its arithmetic.
struct NumberLimiter {
    static constexpr std::int64_t LastSecond = 253'402'300'799;  ///< of the year 9999
    static constexpr int Narrow = 100'000'000;                   ///< for 32-bit numbers; it holds a day key
    static constexpr std::int64_t Wide = 1'000'000'000'000'000;

    template <class T> void operator()(std::string_view name, T& field) {
        if constexpr (std::same_as<T, WalletState>) {
            // The wallet saturates by itself, and no balance ever goes below 0.
            for (std::int64_t* balance : {&field.coins, &field.gems, &field.science})
                *balance = std::max<std::int64_t>(*balance, 0);
        } else if constexpr (std::same_as<T, std::string> || std::same_as<T, bool>) {
            // Texts and flags have no limits.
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

/// The node is an object that has been read.
bool HoldsGame(const Engine::JsonNode& root) {
    return std::ranges::all_of(std::array{"wallet", "profile"}, [&](const char* key) {
        const std::optional<Engine::JsonNode> member = root.Member(key);
        return member && !member->IsNull();
    });
}

}  // namespace

std::string GameState::ToJson() const {
    return Engine::Json::Write(*this);
}

std::shared_ptr<GameState> GameState::FromJson(std::string_view text) {
    bool holdsGame = false;
    return FromJson(text, holdsGame);
}

std::shared_ptr<GameState> GameState::FromJson(std::string_view text, bool& holdsGame) {
    const Engine::JsonDocument document(text);
    const Engine::JsonNode root = document.Root();
    // The save system words it so in the log of a damaged save.
    if (root.IsNull()) root.Fail("пустой результат");
    auto state = std::make_shared<GameState>();
    Engine::Json::ReadInto(root, *state, Engine::Json::Mode::Lenient);
    NumberLimiter()("", *state);
    holdsGame = HoldsGame(root);
    return state;
}

std::optional<GameState::SaveMoment> GameState::SavedAt(std::string_view text) {
    try {
        const Engine::JsonDocument document(text);
        const Engine::JsonNode root = document.Root();
        root.ExpectObject();
        if (!HoldsGame(root)) return std::nullopt;
        SaveMoment moment;
        if (const auto member = root.Member("lastSaveUnix"))
            Engine::Json::ReadInto(*member, moment.unix, Engine::Json::Mode::Lenient);
        if (const auto member = root.Member("playSeconds"))
            Engine::Json::ReadInto(*member, moment.playSeconds, Engine::Json::Mode::Lenient);
        return moment;
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace Railway::Game
