#include "engine/canvas/ShapedText.h"

#include "engine/base/Utf8.h"
#include "engine/canvas/MarkGlyphs.h"
#include "engine/canvas/RichText.h"

#include <algorithm>

namespace Engine {
namespace {

/// A text given exactly its preferred width must not wrap over a rounding error.
constexpr float WidthSlack = 0.01f;
/// A paragraph does not end in a line of this many letters or fewer, such as a lone number, when the word before it
/// can join it.
constexpr size_t ShortLastWord = 3;

bool IsBlank(char32_t code) {
    return code <= U' ';
}

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

/// An amount stays on one line with all its thousands and its currency mark.
bool JoinsAmount(char32_t before, char32_t after) {
    return IsDigit(before) && (IsDigit(after) || MarkGlyphs::Has(after));
}

/// Of the scripts that the game is written in: Latin with its accented letters, Greek and Cyrillic. A unit such as
/// "km" or "мин" is made of them.
bool IsLetter(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') || (code >= 0xC0 && code <= 0x24F) ||
           (code >= 0x370 && code <= 0x52F);
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const Font& font, FontStyle style, bool rich) {
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldItalic;
    std::vector<RichText::Span> spans(1);
    if (rich)
        spans = RichText::Parse(text);
    else
        spans[0].text = text;

    for (const RichText::Span& span : spans) {
        const std::u32string codes = Utf8::Decode(span.text);
        std::u32string printable = codes;
        std::ranges::replace_if(printable, IsBlank, U' ');
        for (const ShapedGlyph& shaped : font.Shape(printable, bold || span.bold)) {
            const char32_t code = codes[shaped.character];
            glyphs.push_back({shaped, code, span.size, span.color, italic || span.italic});
            if (shaped.glyph.index == 0 && !missing) missing = code;
        }
    }
    FindBreaks();
}

bool ShapedText::FollowsLoneLetter(size_t blank) const {
    if (blank == 0 || !IsLetter(glyphs[blank - 1].code)) return false;
    if (blank == 1) return true;
    const char32_t before = glyphs[blank - 2].code;
    return IsBlank(before) || before == U'(' || before == U'"' || before == U'\u00AB';
}

bool ShapedText::JoinsQuantity(size_t blank) const {
    const char32_t before = blank > 0 ? glyphs[blank - 1].code : U' ';
    const char32_t after = glyphs[blank + 1].code;
    if (IsDigit(before) && IsLetter(after)) return true;
    if (!IsLetter(before) || !IsDigit(after)) return false;
    // A unit that follows a number, as in "2 h 05 min" or "2h 05m", keeps the next part of the quantity with it.
    size_t start = blank - 1;
    while (start > 0 && IsLetter(glyphs[start - 1].code)) --start;
    if (start > 1 && glyphs[start - 1].code == U' ') --start;
    return start > 0 && IsDigit(glyphs[start - 1].code);
}

void ShapedText::FindBreaks() {
    for (size_t i = 0; i + 1 < glyphs.size(); ++i) {
        const char32_t before = i > 0 ? glyphs[i - 1].code : U' ';
        const char32_t code = glyphs[i].code;
        const char32_t after = glyphs[i + 1].code;
        if (IsBlank(code))
            glyphs[i].breakAfter =
                !IsBlank(after) && !JoinsAmount(before, after) && !JoinsQuantity(i) && !FollowsLoneLetter(i);
        else if (code == U'-')
            glyphs[i].breakAfter = !IsBlank(before) && !IsBlank(after) && !IsDigit(after);
    }
}

size_t ShapedText::LineEnd(size_t begin, Size size, float width, bool& splitsWord) const {
    size_t wordStart = begin;
    size_t letterStart = begin;
    float pen = 0;
    for (size_t i = begin; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        if (glyph.code == U'\n') return i + 1;
        pen += glyph.advance * size.Of(glyph);
        if (pen > width + WidthSlack && !IsBlank(glyph.code) && letterStart > begin) {
            splitsWord |= wordStart == begin;
            return wordStart > begin ? wordStart : letterStart;
        }
        if (glyph.advance > 0) letterStart = i + 1;
        if (glyph.breakAfter) wordStart = i + 1;
    }
    return glyphs.size();
}

float ShapedText::WidthOf(size_t begin, size_t end, Size size) const {
    float pen = 0, width = 0;
    for (size_t i = begin; i < end; ++i) {
        pen += glyphs[i].advance * size.Of(glyphs[i]);
        if (!IsBlank(glyphs[i].code)) width = pen;
    }
    return width;
}

void ShapedText::KeepLastWordsCompany(std::vector<Line>& lines, Size size, float width) const {
    const auto endsParagraph = [&](const Line& line) {
        return line.end == glyphs.size() || glyphs[line.end - 1].code == U'\n';
    };
    for (size_t i = 1; i < lines.size(); ++i) {
        Line& last = lines[i];
        Line& before = lines[i - 1];
        if (!endsParagraph(last) || endsParagraph(before)) continue;
        size_t letters = 0;
        bool oneWord = true;
        for (size_t g = last.begin; g < last.end; ++g) {
            if (!IsBlank(glyphs[g].code)) ++letters;
            oneWord &= !glyphs[g].breakAfter || g + 1 == last.end;
        }
        if (!oneWord || letters == 0 || letters > ShortLastWord) continue;
        // The last place before this line where the line before may end instead, keeping a word of its own.
        size_t start = before.end - 1;
        while (start > before.begin + 1 && !glyphs[start - 1].breakAfter) --start;
        if (start <= before.begin + 1 || !glyphs[start - 1].breakAfter) continue;
        if (WidthOf(start, last.end, size) > width + WidthSlack) continue;
        before.end = last.begin = start;
    }
}

ShapedText::Block ShapedText::Break(Size size, float width, float lineSpacing) const {
    Block block;
    for (size_t begin = 0; begin < glyphs.size(); begin = block.lines.back().end)
        block.lines.push_back({begin, LineEnd(begin, size, width, block.splitsWord)});
    KeepLastWordsCompany(block.lines, size, width);

    float top = 0;
    for (Line& line : block.lines) {
        float pen = 0;
        float largest = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = glyphs[i];
            pen += glyph.advance * size.Of(glyph);
            if (!IsBlank(glyph.code)) {
                line.width = pen;
                largest = std::max(largest, size.Of(glyph));
            }
        }
        if (largest == 0) largest = size.Of(glyphs[line.begin]);
        line.baseline = top + largest * Font::Ascent;
        line.bottom = top + largest * Font::LineHeight;
        top += largest * Font::LineHeight * lineSpacing;
        block.width = std::max(block.width, line.width);
        block.height = line.bottom;
    }
    return block;
}

}  // namespace Engine
