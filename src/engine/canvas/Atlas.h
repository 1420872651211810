#pragma once

#include "engine/base/Math.h"
#include "engine/canvas/Font.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

class Sprite;
class Texture;
struct Image;

/// The one texture that holds every glyph and sprite on screen, each drawn for the very size at which it is shown.
/// That is what makes a whole window one draw call, and sharp at any screen size.
///
/// Nothing is evicted singly: when the atlas is full the canvas resets it and builds its meshes again. The pixel at
/// texture coordinates (0, 0) is always opaque white.
class Atlas {
public:
    struct Region {
        Vec2 uvMin{0};
        Vec2 uvMax{0};
        Vec2 size{0};    ///< pixels; 0 when there is nothing to draw
        Vec2 offset{0};  ///< glyphs: pixels from the pen to the lower left corner
    };

    static constexpr int StartSide = 2048;  ///< pixels
    static constexpr int LargestSide = 4096;
    static constexpr int GlyphPhases = 4;  ///< places within a pixel at which a glyph can start

    /// One for the scene is seen from afar: it has mipmaps, and room for them around each picture.
    enum class Use { Screen, Scene };

    explicit Atlas(int startSide = StartSide, Use atlasUse = Use::Screen) : use(atlasUse) { Reset(startSide); }

    const Region& ForGlyph(GlyphId glyph, float pixelsPerEm, int phase);
    /// `scale` is in pixels per unit of the sprite.
    const Region& ForSprite(const Sprite& sprite, float scale);
    /// A white column this many pixels high with a clear pixel above and below: the cross-section of a smooth line.
    const Region& ForLine(int pixels);

    int Side() const { return side; }
    /// Something did not fit since the last reset, and got an empty region.
    bool Overflowed() const { return overflowed; }
    /// Changes at every reset, which makes all regions handed out before it void.
    uint32_t Generation() const { return generation; }
    void Reset(int newSide);
    const std::shared_ptr<Texture>& Pixels() const { return texture; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    template <class Paint> const Region& FindOrAdd(uint64_t key, Paint paint);
    Shelf* FindShelf(int width, int height);
    Region Add(const Image& bitmap);

    Use use;
    int side = 0;
    uint32_t generation = 0;
    bool overflowed = false;
    std::vector<Shelf> shelves;
    std::unordered_map<uint64_t, Region> regions;
    std::shared_ptr<Texture> texture;
};

}  // namespace Engine
