/*
 * Checks the built-in table of texts and how the game's code uses it. The first tests walk the
 * rows and compare the Russian and English variants, the form of the keys and their number. The
 * last one reads the source files as plain text, collects the string literals that look like keys,
 * and holds them against the table. Small text helpers serve both halves: the placeholders they
 * extract are compared between the languages and then measured against the arguments of each call.
 */
#include "engine/base/Format.h"
#include "engine/system/Paths.h"
#include "game/Prelude.h"
#include "game/localisation/LocDefaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Railway {
namespace {

namespace fs = std::filesystem;

/// What stands between each `open` and the next `close`, in order.
std::vector<std::string> Enclosed(const std::string& text, char open, char close) {
    std::vector<std::string> pieces;
    // The text "{0} of {1:0.0}" gives "0" and "1:0.0". When no close follows, the length wraps to
    // a huge number and substr stops at the end of the text, so the piece is all that remains.
    for (std::size_t at = text.find(open); at != text.npos; at = text.find(open, at + 1))
        pieces.push_back(text.substr(at + 1, text.find(close, at) - at - 1));
    return pieces;
}

// A set drops order and repetition, so a translation may move an argument or use it twice. A
// format belongs to the placeholder, so {0} and {0:0.0} count as different.
std::set<std::string> Placeholders(const std::string& text) {
    const auto all = Enclosed(text, '{', '}');
    return {all.begin(), all.end()};
}

bool IsBalanced(const std::vector<std::string>& tags) {
    std::vector<std::string> open;
    for (const std::string& tag : tags) {
        // "color=#" has 7 characters and the colour 6 more, hence 13. The digits themselves are
        // not checked.
        if (tag == "b" || tag == "size=20" || (tag.starts_with("color=#") && tag.size() == 13))
            open.push_back(tag.substr(0, tag.find('=')));
        else if (!open.empty() && tag == "/" + open.back())
            open.pop_back();
        else
            return false;
    }
    // A tag that is still open at the end makes the text unbalanced, as does one closed out of
    // turn.
    return open.empty();
}

TEST(TextTable, BothLanguagesAgreeOnPlaceholdersMarkupAndLines) {
    for (const auto& [key, text] : LocDefaults::Table()) {
        SCOPED_TRACE(key);
        for (const std::string& variant : {text.ru, text.en}) {
            EXPECT_FALSE(variant.empty());
            EXPECT_TRUE(IsBalanced(Enclosed(variant, '<', '>')));
            EXPECT_EQ(variant.find('['), variant.npos) << "a misspelt currency mark";
            // Five arguments cover the placeholders 0 to 4; a higher number or a broken pattern
            // makes Format throw.
            EXPECT_NO_THROW(Format(variant, 0, 1, 2, 3, 4));
        }
        EXPECT_EQ(Placeholders(text.ru), Placeholders(text.en));
        // Tags are compared as a list, so unlike the placeholders they must come in the same order
        // in both languages.
        EXPECT_EQ(Enclosed(text.ru, '<', '>'), Enclosed(text.en, '<', '>'));
        EXPECT_EQ(std::ranges::count(text.ru, '\n'), std::ranges::count(text.en, '\n'));
        EXPECT_EQ(text.ru.find_first_not_of(' '), text.en.find_first_not_of(' ')) << "the blanks that lead a text";
        // The difference is the number of trailing blanks plus one: for "ab  " it is 4 - 1 = 3.
        // Counting bytes is sound here because no byte of a longer UTF-8 character equals a blank.
        EXPECT_EQ(text.ru.size() - text.ru.find_last_not_of(' '), text.en.size() - text.en.find_last_not_of(' '))
            << "the blanks that end a text";
    }
}

/// Segments of lower-case letters, digits and underscores; the wagon kinds and two states keep their own case.
bool IsWellFormed(const std::string& key) {
    static const std::set<std::string> OwnCase = {"dock.noCars",     "dock.noSpace",  "dock.car.Passengers",
                                                  "dock.car.Liquid", "dock.car.Bulk", "dock.car.Timber",
                                                  "dock.car.Covered"};
    const auto dots = std::ranges::count(key, '.');
    // One or two dots make two or three segments. The count comes first, so an empty key is turned
    // away before front() and back() read it. The keys with their own case must pass this line as
    // well.
    if (dots < 1 || dots > 2 || key.front() == '.' || key.back() == '.' || key.find("..") != key.npos) return false;
    return OwnCase.contains(key) || key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_.") == key.npos;
}

TEST(TextTable, HoldsItsKeysAndTheNoticesOfSavingAndStartingAndNoOthers) {
    // What the player is told when the game cannot save, keeps a text aside, or cannot start.
    const std::set<std::string> notices = {
        "ui.save.failed", "ui.save.works_again", "ui.save.folder_moved", "ui.save.folder_made_anew", "ui.save.quitting",
        "ui.save.quit_failed", "ui.save.newer_kept", "ui.save.newer_beside_kept", "ui.save.new_game_kept",
        "ui.save.replaced_kept", "start.already_running", "start.no_data_folder", "start.no_gles3",
        // Why a save failed, as the system says, and where the game is saved after its folder went.
        "ui.save.cause_no_space", "ui.save.cause_no_permission", "ui.save.cause_read_only", "ui.save.cause_gone",
        "ui.save.cause_name_too_long", "ui.save.cause_disk_error", "ui.save.cause_too_slow", "ui.save.cause_not_kept",
        "ui.save.cause_unknown", "ui.save.cause_other", "ui.save.folder_made_again", "ui.save.moved_unsaved",
        "ui.save.made_anew_unsaved", "ui.save.made_again_unsaved"};
    const TextMap& table = LocDefaults::Table();
    for (const std::string& key : notices) EXPECT_TRUE(table.contains(key)) << key;
    // The 27 notices bring the total to 1257. A row added to or taken from the table needs a
    // matching change of the list or of 1230, and the lookup above stops a lost notice from being
    // offset by some other new row.
    EXPECT_EQ(table.size(), 1230 + notices.size());

    for (const auto& [key, text] : table) EXPECT_TRUE(IsWellFormed(key)) << key;
    // The case of a wagon kind is part of its key, so the lower-case spelling must not exist
    // beside it.
    EXPECT_TRUE(table.contains("dock.car.Timber"));
    EXPECT_FALSE(table.contains("dock.car.timber"));
}

TEST(TextTable, NoTextIsLeftInTheOtherLanguage) {
    // Russian letters are two bytes in UTF-8, and the first is D0 or D1. Finding either byte is
    // enough.
    const auto hasCyrillic = [](const std::string& text) { return text.find_first_of("\xD0\xD1") != text.npos; };
    for (const auto& [key, text] : LocDefaults::Table()) {
        const bool isName =
            key.starts_with("lang.") || text.en == "Dovrana" || text.en == "Telegram" || text.en == "OK";
        if (isName) continue;
        // Texts that differ must have Cyrillic in the Russian one. Equal texts count as words if
        // they hold a small Latin vowel, so an English text copied into the Russian column fails.
        // Those with a colour tag are left out, because the word "color" has vowels itself.
        const bool hasWords = text.ru != text.en || (text.en.find_first_of("aeiou") != text.en.npos &&
                                                     text.en.find("<color") == text.en.npos);
        EXPECT_EQ(hasCyrillic(text.ru), hasWords) << key;
        EXPECT_FALSE(hasCyrillic(text.en)) << key;
    }
}

/// A string literal of the game's code that is, or begins, a text key.
struct KeyUse {
    std::string key;
    std::string file;
    bool isPrefix = false;  ///< the code appends a value to it
    int arguments = -1;     ///< after the key, when it stands directly in a call of `Loc::T`
};

// The view starts right after the key's closing quote, so each comma at the level of the call
// introduces one argument. For `, Max(a, b), "x, y")` the commas inside the brackets and the
// quotes are passed over and the result is 2; for a bare `)` it is 0.
int CountArguments(std::string_view afterKey) {
    int depth = 0;
    int commas = 0;
    bool quoted = false;
    for (const char c : afterKey) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '(' || c == '{') ++depth;
        // The closing bracket that takes the depth below zero is the one that ends the call
        // itself.
        if ((c == ')' || c == '}') && --depth < 0) break;
        if (c == ',' && depth == 0) ++commas;
    }
    return commas;
}

/// Keys also travel through tables and variables, so every literal that starts with a known family counts.
void FindKeyUses(const fs::path& file, const std::set<std::string>& families, std::vector<KeyUse>& uses) {
    constexpr auto KeyCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";
    // File names have the shape of keys and may begin with the name of a family, so these endings
    // are left out, except directly inside Loc::T.
    const std::set<fs::path> fileTypes = {".json", ".png", ".svg", ".txt", ".h"};
    std::stringstream stream;
    stream << std::ifstream(file).rdbuf();
    const std::string source = stream.str();
    // The view points into source, which must live as long as the scan; the keys are copied out
    // into strings of their own.
    const std::string_view code = source;

    // Every quote is tried as an opening one, closing quotes included. The run of key characters
    // must end in another quote, which rejects nearly all text between two literals.
    for (std::size_t quote = code.find('"'); quote != code.npos; quote = code.find('"', quote + 1)) {
        const std::size_t end = code.find_first_not_of(KeyCharacters, quote + 1);
        if (end == code.npos || code[end] != '"') continue;
        const std::string key(code.substr(quote + 1, end - quote - 1));
        const std::size_t dot = key.find('.');
        // A literal directly in Loc::T counts whatever its family, so a misspelt family is
        // reported instead of being overlooked.
        const bool inLookup = code.substr(0, quote).ends_with("Loc::T(");
        const bool inFamily = dot != key.npos && families.contains(key.substr(0, dot));
        if (!inLookup && (!inFamily || fileTypes.contains(fs::path(key).extension()))) continue;

        const std::string_view rest = code.substr(end + 1);
        const bool isPrefix = key.ends_with('.') || key.ends_with('_') || rest.starts_with(" +");
        // The arguments stay at -1 for a prefix or a key outside a direct call, and the test then
        // skips their check.
        uses.push_back({key, file.filename(), isPrefix, inLookup && !isPrefix ? CountArguments(rest) : -1});
    }
}

std::vector<KeyUse> KeyUsesInTheSource() {
    std::set<std::string> families;
    // A family is the part of a key before its first dot: "hud.speed" gives "hud".
    for (const auto& [key, text] : LocDefaults::Table()) families.insert(key.substr(0, key.find('.')));

    std::vector<KeyUse> uses;
    // The sources are expected beside the data folder. canonical removes the final "." first;
    // without that, parent_path would only strip the dot and stay inside the data folder.
    const fs::path sources = fs::canonical(Paths::Data(".")).parent_path() / "src";
    for (const char* layer : {"game", "content", "app"}) {
        if (!fs::exists(sources / layer)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(sources / layer))
            if (entry.is_regular_file()) FindKeyUses(entry.path(), families, uses);
    }
    return uses;
}

TEST(TextTable, EveryKeyThatTheCodeNamesExistsAndGetsItsArguments) {
    const TextMap& table = LocDefaults::Table();
    const std::vector<KeyUse> uses = KeyUsesInTheSource();
    // Without this bound a scan that found no files would pass, as the loop below would have
    // nothing to check.
    ASSERT_GE(uses.size(), table.size()) << "the scan must at least find the table's own rows";

    for (const KeyUse& use : uses) {
        SCOPED_TRACE(use.key + " in " + use.file);
        if (use.isPrefix) {
            // The appended value is unknown, so it is enough that one key begins with the prefix.
            EXPECT_TRUE(std::ranges::any_of(table, [&](const auto& row) { return row.first.starts_with(use.key); }));
        } else if (!table.contains(use.key)) {
            ADD_FAILURE() << "no such text";
        } else if (use.arguments >= 0) {
            // Placeholders count from 0, so {1} needs at least two arguments. stoi stops at the
            // colon of a format, and the English text stands for both because another test
            // requires equal placeholders.
            for (const std::string& item : Placeholders(table.at(use.key).en))
                EXPECT_LT(std::stoi(item), use.arguments);
        }
    }
}

}  // namespace
}  // namespace Railway
