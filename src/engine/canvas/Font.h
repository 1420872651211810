#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GlyphSource;
struct GlyphBitmap;

/// A glyph of one of the faces loaded in this process. It means the same in every font.
struct GlyphId {
    uint16_t face = 0;
    uint16_t index = 0;
};

/// A glyph in a run of text. Distances are in ems, so a run is shaped once for all sizes.
struct ShapedGlyph {
    GlyphId glyph;
    uint32_t character = 0;  ///< index of the first character that the glyph stands for
    float advance = 0;       ///< to the next glyph, kerning included
    float offsetX = 0;
    float offsetY = 0;
};

/// A typeface in a regular and a bold weight. Characters that it lacks come from the fallback face, and the currency
/// marks are drawn by the engine itself.
///
/// Advances are never hinted: a text measures and wraps the same at every screen size.
class Font {
public:
    static constexpr float LineHeight = 1.15f;  ///< ems
    static constexpr float Ascent = 0.935f;     ///< ems from the top of a line to its baseline; centres the capitals

    /// The files lie in `fonts/` beside the program. Throws when one cannot be read.
    Font(const std::string& regularFile, const std::string& boldFile);
    static const std::shared_ptr<Font>& Builtin();

    /// The font as 3D text draws it.
    const std::shared_ptr<GlyphSource>& WorldGlyphs() const;

    bool Has(char32_t character) const;
    std::vector<ShapedGlyph> Shape(std::u32string_view run, bool bold) const;

    /// The pictogram of the symbol face with this name ("settings", "arrow_back"). It fills the em above the baseline.
    static std::optional<GlyphId> FindSymbol(std::string_view name);
    /// `shift` moves the outline to the right by a fraction of a pixel.
    static GlyphBitmap Rasterise(GlyphId glyph, float pixelsPerEm, float shift = 0);

    /// A face file opened so far, for memory reports. Its glyphs are painted as they are asked for, into the atlas.
    struct LoadedFace {
        std::string file;
        std::int64_t bytes = 0;  ///< of the file, which stays mapped for as long as the process runs
    };
    static std::vector<LoadedFace> LoadedFaces();

private:
    uint16_t FaceFor(char32_t character, bool bold) const;

    uint16_t regularFace;
    uint16_t boldFace;
    uint16_t fallbackFace;
    mutable std::shared_ptr<GlyphSource> worldGlyphs;
};

}  // namespace Engine
