/*
 * Draws marks from a small table of SVG fragments, looked up by character. Each layer is
 * rasterised alone, in the same box of one em, so layers drawn from one pen position line up. A
 * layer that is not the last has no advance: 0xE010 followed by 0xE011 moves the pen by 0 + 1.04
 * ems.
 */
#include "engine/canvas/MarkGlyphs.h"

#include "engine/base/Math.h"
#include "engine/canvas/GlyphBitmap.h"

#include <algorithm>

namespace Engine::MarkGlyphs {
namespace {

constexpr float MarkAdvance = 1.04f;  ///< ems
constexpr float MarkCenter = 0.36f;   ///< ems above the baseline: the middle of a digit

struct Layer {
    char32_t character;
    bool last;
    std::string_view drawing;  ///< SVG elements in a box of 100 by 100, which is one em
};

// The lowest character must stay first, because `Has` rejects everything below it without a
// search.
constexpr Layer Layers[] = {
    {0xE010, false, R"(<circle cx="50" cy="50" r="48"/>)"},
    {0xE011, true,
     R"(<circle cx="50" cy="50" r="36" fill="none" stroke="#000" stroke-width="6"/>
        <path d="M50 25 57.3 41 74.7 43 61.8 54.8 65.3 72 50 63.4 34.7 72 38.2 54.8 25.3 43 42.7 41z"/>)"},
    {0xE020, false, R"(<path d="M23 10H77L99 39 50 95 1 39z"/>)"},
    {0xE021, false, R"(<path d="M23 10H77L99 39H70L50 95 30 39H1z"/>)"},
    {0xE022, true, R"(<path d="M23 10 30 39H1zM50 10 70 39H30z"/>)"},
    {0xE030, true,
     R"(<rect x="31" y="2" width="38" height="10" rx="5"/>
        <path fill-rule="evenodd" d="M36 9H64V36L91 81Q97 97 81 97H19Q3 97 9 81L36 36zM45 13V39L33 59H67L55 39V13z"/>)"},
};

const Layer* Find(char32_t character) {
    const auto layer = std::ranges::find(Layers, character, &Layer::character);
    return layer == std::end(Layers) ? nullptr : layer;
}

}  // namespace

bool Has(char32_t character) {
    return character >= Layers[0].character && Find(character);
}

float Advance(char32_t character) {
    const Layer* layer = Find(character);
    return layer && layer->last ? MarkAdvance : 0;
}

GlyphBitmap Rasterise(char32_t character, float pixelsPerEm) {
    const Layer* layer = Find(character);
    if (!layer) return {};
    const int side = std::max(1, RoundToInt(pixelsPerEm));
    const std::string svg =
        R"(<svg width="100" height="100" viewBox="0 0 100 100">)" + std::string(layer->drawing) + "</svg>";
    // The box is centred on `MarkCenter`: at 50 pixels per em, row 0 lies at (0.36 - 0.5) * 50 =
    // -7, seven pixels below the baseline. A drawing that fails to parse yields an empty image.
    GlyphBitmap glyph{Image::FromSvg(svg, side, side).value_or(Image()), 0,
                      RoundToInt((MarkCenter - 0.5f) * pixelsPerEm)};
    // Only the coverage matters; the drawing's black would otherwise spoil the tint.
    for (Color32& pixel : glyph.bitmap.pixels) pixel = {255, 255, 255, pixel.a};
    return glyph;
}

}  // namespace Engine::MarkGlyphs
