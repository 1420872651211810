#pragma once

#include "engine/render/Image.h"

namespace Engine {

/// The background of anything that is tinted: filtering towards it darkens no edge.
inline constexpr Color32 ClearWhite{255, 255, 255, 0};

/// A glyph as white pixels whose alpha is its coverage.
struct GlyphBitmap {
    Image bitmap;
    int left = 0;    ///< pixels from the pen to the first column
    int bottom = 0;  ///< pixels from the baseline up to row 0
};

}  // namespace Engine
