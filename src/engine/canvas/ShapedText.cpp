#include "engine/canvas/ShapedText.h"

#include "engine/base/Utf8.h"
#include "engine/canvas/MarkGlyphs.h"
#include "engine/canvas/RichText.h"

#include <algorithm>

namespace Engine {
namespace {

/// A text given exactly its preferred width must not wrap over a rounding error.
constexpr float WidthSlack = 0.01f;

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

void ShapedText::FindBreaks() {
    for (size_t i = 0; i + 1 < glyphs.size(); ++i) {
        const char32_t before = i > 0 ? glyphs[i - 1].code : U' ';
        const char32_t code = glyphs[i].code;
        const char32_t after = glyphs[i + 1].code;
        if (IsBlank(code))
            glyphs[i].breakAfter = !IsBlank(after) && !JoinsAmount(before, after);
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

ShapedText::Block ShapedText::Break(Size size, float width, float lineSpacing) const {
    Block block;
    float top = 0;
    for (size_t begin = 0; begin < glyphs.size(); begin = block.lines.back().end) {
        Line line{begin, LineEnd(begin, size, width, block.splitsWord)};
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
        if (largest == 0) largest = size.Of(glyphs[begin]);
        line.baseline = top + largest * Font::Ascent;
        line.bottom = top + largest * Font::LineHeight;
        top += largest * Font::LineHeight * lineSpacing;
        block.width = std::max(block.width, line.width);
        block.height = line.bottom;
        block.lines.push_back(line);
    }
    return block;
}

}  // namespace Engine
