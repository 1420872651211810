/*
 * Builds a single table of built-in texts on the first call to Table and hands out that same table
 * afterwards. Table runs Gather, which calls each area function in turn, passes both languages of
 * a row through WithMarks and stores the result under the row's key. The rows are constant data,
 * while the table owns its own copies of keys and texts. A key that occurs twice, within one area
 * or across two, stops the build with an exception.
 */
#include "game/localisation/LocDefaults.h"

#include "engine/base/Utf8.h"
#include "game/localisation/CurrencyMarks.h"
#include "game/localisation/texts/Texts.h"

#include <stdexcept>

namespace Railway {
namespace {

// An area takes part only by being listed here; rows whose function is missing from this list
// compile but never reach the table. The order has no effect on the finished table, because a key
// may occur only once across all areas.
constexpr std::span<const Texts::Row> (*Areas[])() = {
    Texts::Driving, Texts::Line,      Texts::Hint,     Texts::Guidance, Texts::Station, Texts::Economy,
    Texts::Photo,   Texts::Community, Texts::Settings, Texts::Screen,   Texts::Window,  Texts::Common,
};

// The brackets are part of the name that is searched for, so the plain word "coin" in a sentence
// stays as it is. A new mark needs an entry here, otherwise its bracketed name remains in the
// stored text.
constexpr std::pair<std::string_view, std::string_view> Marks[] = {
    {"[coin]", CurrencyMarks::Coin},
    {"[gem]", CurrencyMarks::Gem},
    {"[science]", CurrencyMarks::Science},
};

// Turns bracketed currency names into display markup once, while the table is built, so a lookup
// has no such work to do. For example "Finish now {0} [gem]" keeps its {0} and gets
// CurrencyMarks::Gem in place of "[gem]". Text without a bracketed name comes back unchanged.
std::string WithMarks(std::string_view source) {
    std::string text(source);
    // Each pass works on the result of the one before, so markup that contained the name of a
    // later entry would be expanded as well.
    for (const auto& [name, markup] : Marks) text = Engine::Utf8::Replace(text, name, markup);
    return text;
}

TextMap Gather() {
    TextMap table;
    for (const auto area : Areas) {
        for (const Texts::Row& row : area()) {
            // When the key is already present, emplace keeps the first entry and returns false in
            // `second`. Throwing here makes a copied row show up on the first use of the table,
            // instead of one of two texts being dropped silently.
            if (!table.emplace(row.key, LocText{WithMarks(row.ru), WithMarks(row.en)}).second)
                throw std::logic_error("The text key '" + std::string(row.key) + "' is defined twice");
        }
    }
    return table;
}

}  // namespace

const TextMap& LocDefaults::Table() {
    // The language runs this initialisation once, even if several threads make the first call
    // together. If Gather throws, the table stays unbuilt, the exception reaches the caller and
    // the next call tries again.
    static const TextMap table = Gather();
    return table;
}

}  // namespace Railway
