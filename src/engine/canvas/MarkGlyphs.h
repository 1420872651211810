#pragma once

namespace Engine {
struct GlyphBitmap;
}

/// The coin, gem and science marks: private-use characters that no font file carries.
///
/// A mark is a stack of layers that the text tints apart, so only its last layer moves the pen.
namespace Engine::MarkGlyphs {

bool Has(char32_t character);
float Advance(char32_t character);  ///< ems
GlyphBitmap Rasterise(char32_t character, float pixelsPerEm);

}  // namespace Engine::MarkGlyphs
