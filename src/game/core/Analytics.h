#pragma once

#include "game/core/EnumName.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Railway::Game {

/// The analytics service, as far as the game needs it. Either call may throw.
class AnalyticsSdk {
public:
    struct Configuration {
        std::string apiKey;
        bool locationTracking = false;
        bool crashReporting = true;
    };

    virtual ~AnalyticsSdk() = default;

    virtual std::string Name() const = 0;
    virtual void Activate(const Configuration& configuration) = 0;
    virtual void Report(const std::string& name, const std::string& json) = 0;
};

/// The one gate for analytics events: `Analytics::Event("fine", {{"rule", rule}, {"coins", 250}})`.
///
/// It never fails towards the caller, and adds the player's level and the store to everything.
class Analytics {
public:
    /// Any value, as the text that is sent for it. An empty optional leaves its pair out.
    struct Value {
        std::optional<std::string> text;  ///< none: no value

        Value(std::string text) : text(std::move(text)) {}
        Value(std::string_view text) : text(std::string(text)) {}
        Value(const char* text) : text(std::string(text)) {}
        Value(bool flag) : text(flag ? "yes" : "no") {}
        Value(float number);
        Value(double number);
        template <std::integral T> Value(T number) : text(std::to_string(number)) {}
        template <class T>
        requires std::is_enum_v<T> Value(T item) : text(std::string(ToString(item))) {}
        template <class T> Value(const std::optional<T>& value) {
            if (value) text = Str(*value);
        }
    };

    struct Pair {
        std::string key;
        Value value;
    };
    using Pairs = std::vector<Pair>;

    /// Set by the application before the game starts. With none, events go nowhere.
    static inline std::shared_ptr<AnalyticsSdk> Sdk;
    static inline bool LogToConsole = false;

    /// Runs once, before the first scene loads.
    static void Activate();

    /// Of two pairs with one key, the later gives the value and the earlier the position.
    static void Event(std::string_view name, const Pairs& pairs = {});

    static std::string Str(Value value) { return std::move(value.text).value_or(std::string()); }

    /// One JSON object. Texts that spell a short, plain number go unquoted.
    static std::string Json(const Pairs& pairs);
    static std::string Escape(std::string_view text);
};

}  // namespace Railway::Game
