#pragma once

#include "engine/base/Event.h"
#include "engine/base/Format.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Railway {

struct LocalizationTable;

/// The one place where a text key becomes the text that the player sees, and the owner of the current language.
///
/// There are exactly two languages, "ru" and "en". A key is looked up in the override tables first and then in
/// the built-in table; a key found in neither is shown as it is and warned about once. Main thread only.
class Loc {
public:
    Loc() = delete;

    /// Raised when the language really changes and after a table is merged: texts on screen render again.
    static inline Engine::Event<> Changed;

    /// The text of `key` in the current language. The reference holds until the next `AddTable` or start-up.
    static const std::string& T(std::string_view key);

    /// The text with `args` in place of {0}, {1}, ...; unformatted when its placeholders don't fit them. Numbers are
    /// written as the device's culture writes them.
    template <class First, class... Rest>
    static std::string T(std::string_view key, const First& first, const Rest&... rest) {
        const Engine::FormatArg args[] = {first, rest...};
        return Formatted(key, args);
    }

    /// A number for the player, as the device's culture writes it: what `{0:picture}` gives in a text.
    static std::string Number(const Engine::FormatArg& number, std::string_view picture = {});

    /// A text for the player that is put together in code rather than kept in the table, with its numbers in the
    /// device's culture. Throws Engine::FormatError, as a pattern in code should never be wrong.
    template <class... Args> static std::string Format(std::string_view pattern, const Args&... args) {
        const std::array<Engine::FormatArg, sizeof...(Args)> list{Engine::FormatArg(args)...};
        return Engine::FormatList(pattern, list, Culture());
    }

    /// How the device writes numbers; the invariant culture stays for what is saved, logged or sent.
    static const Engine::NumberCulture& Culture();

    /// Chooses by the current language. An empty English text falls back to the Russian one, never the reverse.
    static std::string Pick(std::string_view ru, std::string_view en);

    static bool Has(std::string_view key);

    /// Merges the table over the built-in texts; of two entries with one key the later wins.
    static void AddTable(const LocalizationTable& table);

    /// "ru" or "en"; taken from the device on first use.
    static const std::string& Language();
    static bool IsRussian();
    static void SetLanguage(std::string_view code);
    static void Toggle();

    /// "ru" on a Russian, Belarusian or Ukrainian device, else "en".
    static std::string SystemLanguage();

    /// Maps any language code to "ru" or "en"; the empty code is the device's language.
    static std::string Normalize(std::string_view code);

    /// Forgets callbacks, overrides and warnings. The language stays.
    static void ResetStatics();

private:
    static std::string Formatted(std::string_view key, std::span<const Engine::FormatArg> args);
};

}  // namespace Railway
