/*
 * Decodes and encodes UTF-8 and builds the other text helpers on those two steps. `Next` reads one
 * character and moves a byte offset, `Append` writes one, and counting, cutting, padding and
 * casing loop over them. Searching, splitting and joining work on bytes directly and leave
 * malformed input as it is, whereas casing writes it back as replacement characters.
 */
#include "engine/base/Utf8.h"

#include <algorithm>

namespace Engine::Utf8 {
namespace {

/// A run of capitals whose small letters lie a fixed distance above them.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t toLower;
};

// The Latin-1 capitals are split in two because the multiplication sign lies between Ö and Ø and
// has no small form.
constexpr CaseRange CaseRanges[] = {
    {U'A', U'Z', 32}, {U'À', U'Ö', 32}, {U'Ø', U'Þ', 32}, {U'Ѐ', U'Џ', 80}, {U'А', U'Я', 32}, {U'Ґ', U'Ґ', 1},
};

// The reserved size is only a first guess: a malformed byte grows to the three bytes of the
// replacement character.
std::string Map(std::string_view text, char32_t (*change)(char32_t)) {
    std::string changed;
    changed.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) Append(changed, change(Next(text, at)));
    return changed;
}

// Turns a number of characters into a byte offset. It stops at the end of the text, and a count of
// zero or less leaves the offset where it was.
std::size_t Skip(std::string_view text, std::size_t offset, int characters) {
    for (; characters > 0 && offset < text.size(); --characters) Next(text, offset);
    return offset;
}

std::string Padding(std::string_view text, int width, char fill) {
    // Without the lower bound, a text wider than `width` would give a negative count, which turns
    // into a huge string size.
    return std::string(std::max(width - Length(text), 0), fill);
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // Rejects stray continuation bytes, the leads C0 and C1, which could only start overlong
    // forms, and leads beyond the last code point. The offset has already moved by one, so a loop
    // over bad input still ends.
    if (lead < 0xC2 || lead > 0xF4) return Replacement;

    const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (text.size() - offset < following) return Replacement;
    // Keeps the payload bits of the lead: five, four or three for one, two or three following
    // bytes. For C3 A9 that leaves 3, and 3 << 6 | 0x29 gives 0xE9, which is é.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (byte & 0x3F);
    }

    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // `Smallest` catches overlong forms, such as E0 80 80 for a character that needs one byte.
    if (character < Smallest[following] || character > 0x10FFFF || surrogate) return Replacement;
    // The offset passes the following bytes only on success. After a failure they are read again
    // one by one, so a broken sequence can yield several replacement characters.
    offset += following;
    return character;
}

void Append(std::string& text, char32_t character) {
    constexpr unsigned LeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The top bits join the lead, then six go into each further byte. U+20AC has two following
    // bytes and becomes E2 82 AC.
    text += static_cast<char>(LeadBits[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) characters += Next(text, at);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t at = 0; at < text.size(); ++length) Next(text, at);
    return length;
}

std::string Substring(std::string_view text, int start, int count) {
    const std::size_t first = Skip(text, 0, start);
    return std::string(text.substr(first, Skip(text, first, count) - first));
}

std::string PadLeft(std::string_view text, int width, char fill) {
    return Padding(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text).append(Padding(text, width, fill));
}

char32_t ToUpper(char32_t character) {
    for (const CaseRange& range : CaseRanges) {
        // Subtraction on an unsigned type wraps for small characters to a huge value, which fails
        // the test against `last`. For 'a', 97 - 32 = 65 lies in the first range and gives 'A'.
        const char32_t capital = character - range.toLower;
        if (capital >= range.first && capital <= range.last) return capital;
    }
    return character;
}

char32_t ToLower(char32_t character) {
    for (const CaseRange& range : CaseRanges) {
        if (character >= range.first && character <= range.last) return character + range.toLower;
    }
    return character;
}

std::string ToUpper(std::string_view text) {
    // The parameter type of `Map` selects the overload that takes a single character.
    return Map(text, ToUpper);
}
std::string ToLower(std::string_view text) {
    return Map(text, ToLower);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\n\v\f\r";
    // For a text of nothing but white space the search gives npos, which is cut to the size. The
    // text is then empty, and npos + 1 wraps to 0 in the next line.
    text.remove_prefix(std::min(text.find_first_not_of(Space), text.size()));
    return text.substr(0, text.find_last_not_of(Space) + 1);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string changed;
    // An empty `from` would match at 0 forever, so it skips the loop and the text comes back
    // unchanged. Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        changed.append(text.substr(0, at)).append(to);
    }
    return changed.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    // The rest after the last separator is always added, so an empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so only the first element goes without a separator,
        // even when pieces are equal.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

}  // namespace Engine::Utf8
