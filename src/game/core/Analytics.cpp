#include "game/core/Analytics.h"

#include "engine/base/Format.h"
#include "game/core/GameSettings.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/StorePlatform.h"

namespace Railway::Game {
namespace {

constexpr std::size_t LongestBareNumber = 15;  ///< characters; a longer one may not survive as a double

bool activated = false;

const StartupHook resetHook(StartupHook::Reset, [] { activated = false; });
const StartupHook activateHook(StartupHook::BeforeLoad, &Analytics::Activate);

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

/// An optional minus, a whole part with no leading zeros, an optional fraction.
bool IsPlainNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    return IsDigits(whole) && (whole == "0" || whole.front() != '0') &&
           (point == text.npos || IsDigits(text.substr(point + 1)));
}

Analytics::Pair* Find(Analytics::Pairs& pairs, std::string_view key) {
    const auto found = std::ranges::find(pairs, key, &Analytics::Pair::key);
    return found == pairs.end() ? nullptr : &*found;
}

Analytics::Pairs Complete(const Analytics::Pairs& given) {
    Analytics::Pairs pairs;
    for (const Analytics::Pair& pair : given) {
        if (pair.key.empty() || pair.value.text.empty()) continue;
        if (Analytics::Pair* earlier = Find(pairs, pair.key))
            earlier->value = pair.value;
        else
            pairs.push_back(pair);
    }
    if (RailwayGame::IsReady() && !Find(pairs, "level"))
        pairs.push_back({"level", RailwayGame::Instance->Progression().Level()});
    if (!Find(pairs, "store")) pairs.push_back({"store", StorePlatform::Name});
    return pairs;
}

}  // namespace

Analytics::Value::Value(float number) : text(FormatNumber(number, "0.##")) {}
Analytics::Value::Value(double number) : text(FormatNumber(number, "0.##")) {}

void Analytics::Activate() {
    if (std::exchange(activated, true) || !Sdk) return;
    try {
        Sdk->Activate({.apiKey = GameSettings::Current.analyticsApiKey});
    } catch (const std::exception& error) {
        Log::Warning(Format("[Railway] {0}: не удалось включить — {1}", Sdk->Name(), error.what()));
    }
}

void Analytics::Event(std::string_view name, const Pairs& pairs) {
    if (name.empty()) return;
    const std::string json = Json(Complete(pairs));
    if (LogToConsole) Log::Info(Format("[Railway] Аналитика: {0} {1}", name, json));
    try {
        if (Sdk) Sdk->Report(std::string(name), json);
    } catch (const std::exception& error) {
        Log::Warning(Format("[Railway] Аналитика ({0}): {1}", name, error.what()));
    }
}

std::string Analytics::Json(const Pairs& pairs) {
    std::string json = "{";
    for (const auto& [key, value] : pairs) {
        if (json.size() > 1) json += ',';
        json += '"' + Escape(key) + "\":";
        const bool bare = value.text.size() <= LongestBareNumber && IsPlainNumber(value.text);
        json += bare ? value.text : '"' + Escape(value.text) + '"';
    }
    return json + '}';
}

std::string Analytics::Escape(std::string_view text) {
    constexpr std::string_view Hex = "0123456789abcdef";
    std::string escaped;
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) < ' ')
            escaped += {'\\', 'u', '0', '0', Hex[byte / 16], Hex[byte % 16]};
        else if (byte == '"' || byte == '\\')
            escaped += {'\\', byte};
        else
            escaped += byte;
    }
    return escaped;
}

}  // namespace Railway::Game
