/*
 * Turns a named event and its pairs into JSON and hands that to the SDK, if one is set. Event
 * first lets Complete drop, merge and add pairs, then Json writes them out in order. A flag that
 * the Reset hook clears limits activation to one attempt, and a std::exception from the SDK ends
 * as a warning in the log.
 */
#include "game/core/Analytics.h"

#include "engine/base/Format.h"
#include "game/core/GameSettings.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/StorePlatform.h"

#include <regex>

namespace Railway::Game {
namespace {

constexpr std::size_t LongestBareNumber = 15;  ///< characters; a longer one may not survive as a double

bool activated = false;

const StartupHook resetHook(StartupHook::Reset, [] { activated = false; });
const StartupHook activateHook(StartupHook::BeforeLoad, &Analytics::Activate);

/// A plain decimal number: an optional minus, a whole part with no leading zeros, an optional fraction.
const std::regex Number(R"(^-?(0|[1-9][0-9]*)(\.[0-9]+)?$)");

Analytics::Pair* Find(Analytics::Pairs& pairs, std::string_view key) {
    const auto found = std::ranges::find(pairs, key, &Analytics::Pair::key);
    return found == pairs.end() ? nullptr : &*found;
}

// Drops pairs without a key or value and merges repeated keys: a=1, b=2, a=3 becomes a=3, b=2. A
// later pair without a value is skipped before the merge, so it does not erase an earlier one.
Analytics::Pairs Complete(const Analytics::Pairs& given) {
    Analytics::Pairs pairs;
    for (const Analytics::Pair& pair : given) {
        if (pair.key.empty() || !pair.value.text) continue;
        if (Analytics::Pair* earlier = Find(pairs, pair.key))
            earlier->value = pair.value;
        else
            pairs.push_back(pair);
    }
    // A level or store that the caller gave itself is kept. Before the game is ready, the event
    // goes out without a level.
    if (RailwayGame::IsReady() && !Find(pairs, "level"))
        pairs.push_back({"level", RailwayGame::Instance->Progression().Level()});
    if (!Find(pairs, "store")) pairs.push_back({"store", StorePlatform::Name});
    return pairs;
}

}  // namespace

Analytics::Value::Value(float number) : text(FormatNumber(number, "0.##")) {}
Analytics::Value::Value(double number) : text(FormatNumber(number, "0.##")) {}

void Analytics::Activate() {
    // The flag is set even when Sdk is empty or activation then throws, so a second call does
    // nothing until the Reset hook has run.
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
        const std::string text = Str(value);
        // 250 and -3.5 go bare. 007 is quoted for its leading zeros, which JSON forbids in
        // numbers, and a 16-digit id for its length; the sign and the point count towards the
        // limit.
        const bool bare = text.size() <= LongestBareNumber && std::regex_match(text, Number);
        json += bare ? text : '"' + Escape(text) + '"';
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
