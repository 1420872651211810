/*
 * Keeps the current language and the override texts, and answers look-ups from them and the
 * built-in table. T does the look-up, and the formatting calls build on it. SetLanguage and
 * AddTable raise Changed once the new state is in place, so listeners already read the new texts.
 */
#include "game/localisation/Loc.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/scene/StartupHook.h"
#include "engine/system/Device.h"
#include "game/Prelude.h"
#include "game/localisation/LocDefaults.h"
#include "game/localisation/LocalizationTable.h"

#include <algorithm>
#include <set>

namespace Railway {
namespace {

constexpr const char* Russian = "ru";
constexpr const char* English = "en";
constexpr std::string_view RussianDevices[] = {"ru", "be", "uk"};
constexpr std::string_view RussianCodePrefixes[] = {"ru", "be", "uk", "kk"};

std::string language;  ///< empty until first asked for
TextMap overrides;
// The set owns the keys that ReportMissing returns by reference; its elements stay in place as
// others are added.
std::set<std::string, std::less<>> reportedMissing;

const StartupHook resetHook(StartupHook::Reset, &Loc::ResetStatics);

const LocText* Find(std::string_view key) {
    if (const auto entry = overrides.find(key); entry != overrides.end()) return &entry->second;
    const TextMap& builtIn = LocDefaults::Table();
    const auto entry = builtIn.find(key);
    return entry != builtIn.end() ? &entry->second : nullptr;
}

bool ShowsEnglish(std::string_view en) {
    return !Loc::IsRussian() && !en.empty();
}

/// Warns the first time only, and returns a lasting copy of the key to show in place of the text.
const std::string& ReportMissing(std::string_view key) {
    const auto [entry, isNew] = reportedMissing.emplace(key);
    if (isNew) Log::Warning("[Railway] Нет перевода для ключа '" + *entry + "'.");
    return *entry;
}

}  // namespace

const std::string& Loc::T(std::string_view key) {
    static const std::string nothing;
    if (key.empty()) return nothing;
    const LocText* text = Find(key);
    if (!text) return ReportMissing(key);
    return ShowsEnglish(text->en) ? text->en : text->ru;
}

std::string Loc::Formatted(std::string_view key, std::span<const FormatArg> args) {
    const std::string& text = T(key);
    try {
        // A translation with wrong placeholders must not stop the game, so the raw text is shown
        // instead.
        return FormatList(text, args, Culture());
    } catch (const FormatError&) {
        return text;
    }
}

std::string Loc::Number(const FormatArg& number, std::string_view picture) {
    return FormatNumber(number, picture, Culture());
}

const NumberCulture& Loc::Culture() {
    return Device::Facts.numbers;
}

std::string Loc::Pick(std::string_view ru, std::string_view en) {
    return std::string(ShowsEnglish(en) ? en : ru);
}

bool Loc::Has(std::string_view key) {
    return Find(key) != nullptr;
}

void Loc::AddTable(const LocalizationTable& table) {
    // An entry replaces both languages of its key. If its English is empty, its own Russian is
    // shown, not the built-in English.
    for (const LocalizationTable::Entry& entry : table.entries)
        if (!entry.key.empty()) overrides[entry.key] = {entry.ru, entry.en};
    Changed.Raise();
}

const std::string& Loc::Language() {
    if (language.empty()) language = SystemLanguage();
    return language;
}

bool Loc::IsRussian() {
    return Language() == Russian;
}

void Loc::SetLanguage(std::string_view code) {
    const std::string chosen = Normalize(code);
    // Language() settles the device's language first if none is set yet. Choosing the current one
    // raises nothing.
    if (chosen == Language()) return;
    language = chosen;
    Changed.Raise();
}

void Loc::Toggle() {
    SetLanguage(IsRussian() ? English : Russian);
}

std::string Loc::SystemLanguage() {
    return std::ranges::count(RussianDevices, Device::Facts.language) > 0 ? Russian : English;
}

std::string Loc::Normalize(std::string_view code) {
    if (code.empty()) return SystemLanguage();
    const std::string plain = Utf8::ToLower(Utf8::Trim(code));
    // Prefixes let regional codes through: " RU-ru" is trimmed and lowered to "ru-ru" and counts
    // as Russian.
    const auto begins = [&](std::string_view prefix) { return plain.starts_with(prefix); };
    return std::ranges::any_of(RussianCodePrefixes, begins) ? Russian : English;
}

void Loc::ResetStatics() {
    // Listeners have to subscribe again after this.
    Changed.Clear();
    overrides.clear();
    reportedMissing.clear();
}

}  // namespace Railway
