/*
 * Packs glyphs, sprites and line sections into one texture and hands out their texture
 * coordinates. A request is turned into a key; a known key returns its stored region, a new one is
 * painted and placed on a shelf by `Add`. When nothing fits, `Add` sets the overflow flag, and
 * only `Reset` makes room again by starting an empty texture with a new generation.
 */
#include "engine/canvas/Atlas.h"

#include "engine/canvas/GlyphBitmap.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int ShelfStep = 8;        ///< shelf heights are multiples of this many pixels
constexpr int MipmapGutter = 8;     ///< pixels
constexpr float SizeSteps = 4;      ///< glyph sizes are told apart to a quarter of a pixel
constexpr int LargestGlyph = 1024;  ///< pixels per em

enum class Kind : uint64_t { Glyph, Sprite, Line };

uint64_t Key(Kind kind, uint32_t what, int variant) {
    // The kind takes the top four bits, the variant the 28 below them and `what` the low half. The
    // variant must be non-negative and stay below 2^28, or it would run into the kind.
    return static_cast<uint64_t>(kind) << 60 | static_cast<uint64_t>(variant) << 32 | what;
}

/// Repeats the edge pixels outward, so that filtering never reaches into a neighbour.
Image Padded(const Image& bitmap) {
    Image padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y)
        for (int x = 0; x < padded.width; ++x)
            padded.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
    return padded;
}

}  // namespace

void Atlas::Reset(int newSide) {
    side = newSide;
    ++generation;
    overflowed = false;
    shelves.clear();
    regions.clear();
    texture = Texture::Create("Interface atlas", side, side, {.mipmaps = use == Use::Scene, .followsQuality = false},
                              ClearWhite);
    // Goes in first, while the atlas is empty, so that white lands in the corner at (0, 0). It
    // needs the new side and texture to be set.
    Add(Image(1, 1, {255, 255, 255, 255}));
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    // Rounds up to a multiple of the step: 13 becomes 16, and 16 stays.
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    // A shelf may be at most a quarter taller than needed, which limits the wasted space: a height
    // of 32 accepts shelves of 32 and 40.
    for (Shelf& shelf : shelves)
        if (shelf.height >= height && shelf.height <= height + height / 4 && shelf.used + width <= side) return &shelf;
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + height > side || width > side) return nullptr;
    // The pointer holds only until another shelf is added, as the vector may then move.
    return &shelves.emplace_back(Shelf{top, height});
}

Atlas::Region Atlas::Add(const Image& bitmap) {
    // A picture without pixels, such as a blank glyph, gets an empty region and does not count as
    // overflow.
    if (bitmap.pixels.empty()) return {};
    const Image block = use == Use::Screen ? Padded(bitmap) : bitmap;
    const int gutter = use == Use::Screen ? 0 : MipmapGutter;
    Shelf* shelf = FindShelf(block.width + gutter, block.height + gutter);
    if (!shelf) {
        overflowed = true;
        return {};
    }
    const Vec2 size(bitmap.width, bitmap.height);
    // Centres the picture in its block, which skips the one-pixel border of a padded one. The
    // coordinates thus cover the picture alone.
    const Vec2 corner = Vec2(shelf->used, shelf->y) + (Vec2(block.width, block.height) - size) / 2.f;
    texture->SetBlock(shelf->used, shelf->y, block.width, block.height,
                      {reinterpret_cast<const uint8_t*>(block.pixels.data()), block.pixels.size() * sizeof(Color32)});
    shelf->used += block.width + gutter;
    return {corner / static_cast<float>(side), (corner + size) / static_cast<float>(side), size};
}

template <class Paint> const Atlas::Region& Atlas::FindOrAdd(uint64_t key, Paint paint) {
    // The reference stays valid while other regions are added, since an `unordered_map` does not
    // move its elements; a reset ends it. An empty region from an overflow is stored too, so the
    // same key is not tried again before then.
    const auto [entry, isNew] = regions.try_emplace(key);
    if (isNew) entry->second = paint();
    return entry->second;
}

const Atlas::Region& Atlas::ForGlyph(GlyphId glyph, float pixelsPerEm, int phase) {
    // 12.3 pixels per em gives 49 steps and is drawn at 12.25, so close sizes share a picture.
    const int steps = RoundToInt(std::clamp<float>(pixelsPerEm, 1, LargestGlyph) * SizeSteps);
    const uint32_t what = static_cast<uint32_t>(glyph.face) << 16 | glyph.index;
    // Size and phase share the variant: 49 steps at phase 1 give 197. The phase must be below
    // `GlyphPhases`, or it would read as the next size.
    return FindOrAdd(Key(Kind::Glyph, what, steps * GlyphPhases + phase), [&] {
        const GlyphBitmap drawn =
            Font::Rasterise(glyph, static_cast<float>(steps) / SizeSteps, static_cast<float>(phase) / GlyphPhases);
        Region region = Add(drawn.bitmap);
        region.offset = Vec2(drawn.left, drawn.bottom);
        return region;
    });
}

const Atlas::Region& Atlas::ForSprite(const Sprite& sprite, float scale) {
    const int longSide = sprite.LongSideAt(scale);
    return FindOrAdd(Key(Kind::Sprite, sprite.Id(), longSide), [&] { return Add(sprite.Paint(longSide)); });
}

const Atlas::Region& Atlas::ForLine(int pixels) {
    return FindOrAdd(Key(Kind::Line, 0, pixels), [&] {
        // For 3 pixels the column is 5 high, and only rows 1 to 3 are made opaque.
        Image column(1, pixels + 2, ClearWhite);
        for (int y = 1; y <= pixels; ++y) column.At(0, y).a = 255;
        return Add(column);
    });
}

}  // namespace Engine
