#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class Texture;

/// One letter: where it stands, in ems from the start of its line's baseline with y up, and where it is in the atlas.
struct GlyphQuad {
    Vec2 min{0};
    Vec2 max{0};
    Vec2 uvMin{0};  ///< at `min`
    Vec2 uvMax{0};
};

struct GlyphLine {
    std::vector<GlyphQuad> quads;
    float width = 0;  ///< ems
};

struct GlyphMetrics {
    float ascent = 0.95f;     ///< ems above the baseline
    float descent = 0.25f;    ///< ems below it
    float lineHeight = 1.2f;  ///< ems from one baseline to the next
};

/// What 3D text needs of a font. The fonts themselves belong to the canvas.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;

    /// Lays out one line of plain UTF-8, adding to the atlas the letters that it lacks.
    virtual GlyphLine LayOut(std::string_view line, bool bold) = 0;
    virtual GlyphMetrics Metrics() const = 0;

    /// White, with the letters' coverage in its alpha. Signs are seen from near and far, so it wants mipmaps.
    virtual std::shared_ptr<Texture> Atlas() = 0;
    /// Changes whenever quads that were laid out earlier no longer fit the atlas.
    virtual int AtlasRevision() const { return 0; }
};

}  // namespace Engine
