/*
 * Finds the words for a label in a fixed language. `Front` picks the fixed text or the site's
 * name, and `Short` strips a name of its kind of stop, quotes and spaces.
 */
#include "game/stations/SignLabel.h"

#include "game/core/CatalogDefinitions.h"

namespace Railway::Game {

namespace {

using Pieces = std::initializer_list<std::string_view>;

/// Takes any run of the pieces off both ends.
std::string_view Trim(std::string_view text, Pieces pieces) {
    // Goes on until a whole pass removes nothing, so mixed and repeated pieces go in whatever
    // order they stand.
    for (size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view piece : pieces) {
            if (text.starts_with(piece)) text.remove_prefix(piece.size());
            if (text.ends_with(piece)) text.remove_suffix(piece.size());
        }
    }
    return text;
}

}  // namespace

std::string SignLabel::Short(std::string_view name) {
    for (const std::string_view prefix : {"Остановка ", "Платформа ", "Станция "})
        if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    // Endings go before the quotes, so one inside the quotes stays: "«Lake stop»" gives "Lake
    // stop".
    for (const std::string_view ending : {" stop", " Stop", " halt", " platform"})
        if (name.ends_with(ending)) name.remove_suffix(ending.size());
    return std::string(Trim(Trim(Trim(name, {" "}), {"«", "»", "\"", "“", "”"}), {" "}));
}

std::string SignLabel::Front() const {
    if (source == Source::Text) return text;
    const bool russian = source == Source::FactoryRu;
    const FactoryDefinition* site = Site();
    // An unknown site shows its id on a Russian label and nothing on an English one.
    if (!site) return russian ? factoryId : "";

    std::string name = russian ? site->displayName : site->displayNameEn;
    if (russian && name.empty()) name = site->LocalizedName();
    return shortName ? Short(name) : name;
}

}  // namespace Railway::Game
