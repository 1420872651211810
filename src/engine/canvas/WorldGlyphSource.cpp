/*
 * Lays out lines of text for the scene as quads measured in ems, with glyphs rasterised at one
 * fixed size. If a line overflows the atlas, the atlas is reset at twice the side and the line is
 * laid out again.
 */
#include "engine/canvas/WorldGlyphSource.h"

#include "engine/base/Utf8.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/StartupHook.h"

namespace Engine {
namespace {

constexpr float PixelsPerEm = 64;
constexpr int FirstSide = 1024;  ///< holds both alphabets in both weights

const StartupHook defaultFontHook(StartupHook::Reset,
                                  [] { TextMesh::DefaultFont = [] { return Font::Builtin()->WorldGlyphs(); }; });

}  // namespace

WorldGlyphSource::WorldGlyphSource(const Font& sourceFont)
    : font(sourceFont), atlas(FirstSide, Engine::Atlas::Use::Scene) {}

GlyphLine WorldGlyphSource::LayOut(std::string_view line, bool bold) {
    GlyphLine result;
    // A quad reaches a pixel into the gutter, so that a magnified letter fades out instead of being cut.
    const float margin = 1 / static_cast<float>(atlas.Side());
    for (const ShapedGlyph& shaped : font.Shape(Utf8::Decode(line), bold)) {
        const auto& region = atlas.ForGlyph(shaped.glyph, PixelsPerEm, 0);
        // Offsets and sizes come in pixels and are divided into ems. The extra pixel on each side
        // matches the margin on the texture coordinates: a glyph 30 pixels wide gets a quad of 32
        // / 64 = 0.5 em.
        const Vec2 min = Vec2(result.width + shaped.offsetX, shaped.offsetY) + (region.offset - 1.f) / PixelsPerEm;
        if (region.size.x > 0)
            result.quads.push_back(
                {min, min + (region.size + 2.f) / PixelsPerEm, region.uvMin - margin, region.uvMax + margin});
        result.width += shaped.advance;
    }
    // Quads made before the reset hold coordinates in the old atlas, so the whole line is redone.
    // At the largest side the line is returned as it is, which ends the recursion.
    if (!atlas.Overflowed() || atlas.Side() >= Engine::Atlas::LargestSide) return result;
    atlas.Reset(atlas.Side() * 2);
    return LayOut(line, bold);
}

GlyphMetrics WorldGlyphSource::Metrics() const {
    return {Font::Ascent, Font::LineHeight - Font::Ascent, Font::LineHeight};
}

}  // namespace Engine
