#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/Font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

/// A text turned into glyphs, ready to be broken into lines at any size and width. It needs no graphics context.
class ShapedText {
public:
    struct Glyph : ShapedGlyph {
        char32_t code = 0;
        float size = 0;  ///< from a size tag; 0 for the text's own
        std::optional<Color32> color;
        bool italic = false;
        bool breakAfter = false;  ///< a line may end here
    };

    /// The font size of a text, and how far its size tags have shrunk with it under best fit.
    struct Size {
        float own = 0;
        float tagScale = 1;

        float Of(const Glyph& glyph) const { return glyph.size > 0 ? glyph.size * tagScale : own; }
    };

    struct Line {
        size_t begin = 0, end = 0;  ///< its glyphs
        float width = 0;            ///< without trailing blanks
        float baseline = 0;         ///< below the top of the first line
        float bottom = 0;           ///< likewise
    };

    struct Block {
        std::vector<Line> lines;
        float width = 0;
        float height = 0;
        bool splitsWord = false;  ///< a word was longer than a line
    };

    static constexpr float Unbounded = 1e9f;

    ShapedText() = default;
    ShapedText(std::string_view text, const Font& font, FontStyle style, bool rich);

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    /// The first character that the font cannot draw.
    std::optional<char32_t> MissingCharacter() const { return missing; }
    Block Break(Size size, float width = Unbounded, float lineSpacing = 1) const;

private:
    void FindBreaks();
    /// Whether the blank at this glyph lies within a quantity: between a number and its unit, or between the parts of
    /// a duration.
    bool JoinsQuantity(size_t blank) const;
    /// Whether the blank at this glyph follows a word of one letter, such as "в" or "a", which must not end a line.
    bool FollowsLoneLetter(size_t blank) const;
    size_t LineEnd(size_t begin, Size size, float width, bool& splitsWord) const;
    /// Of the glyphs in [begin, end), without trailing blanks.
    float WidthOf(size_t begin, size_t end, Size size) const;
    /// Moves a word down to a paragraph's last line where that would otherwise hold only a short word.
    void KeepLastWordsCompany(std::vector<Line>& lines, Size size, float width) const;

    std::vector<Glyph> glyphs;
    std::optional<char32_t> missing;
};

}  // namespace Engine
