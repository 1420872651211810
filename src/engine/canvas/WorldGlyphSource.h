#pragma once

#include "engine/canvas/Atlas.h"
#include "engine/render/GlyphSource.h"

namespace Engine {

/// A font's letters at one large size in a mipmapped atlas, for text that stands in the scene.
class WorldGlyphSource final : public GlyphSource {
public:
    explicit WorldGlyphSource(const Font& sourceFont);

    GlyphLine LayOut(std::string_view line, bool bold) override;
    GlyphMetrics Metrics() const override;
    std::shared_ptr<Texture> Atlas() override { return atlas.Pixels(); }
    int AtlasRevision() const override { return static_cast<int>(atlas.Generation()); }

private:
    Font font;
    Engine::Atlas atlas;
};

}  // namespace Engine
