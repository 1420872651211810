/*
 * Makes sprites as recipes rather than pixels: a sprite holds its size in units, its border and a
 * painter that draws it when asked for a length in pixels. Shapes go through MakeShape, which asks
 * a coverage function for the alpha of each pixel; symbols, SVGs and bitmaps bring painters of
 * their own, and a texture sprite has none. LongSideAt gives the length that Paint and BorderAt
 * take, so all three must divide a panel's pixels alike. Shapes, symbols and icons live in
 * function-local statics, which keep them until the program ends.
 */
#include "engine/canvas/Sprite.h"

#include "engine/canvas/Font.h"
#include "engine/canvas/GlyphBitmap.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

constexpr float PillRadius = 256;
constexpr float RoundSide = 64;  ///< the natural size of discs, rings and symbols
constexpr int PanelMiddle = 2;   ///< pixels between the corners of a nine-slice shape
// The corner radius reported by discs, rings and glows, which are round at any size; their
// coverage functions do not use it.
constexpr float AlwaysRound = 1e6f;

// Runs `make` only for a key not seen before. A null result is stored too, so a name that failed
// once stays null without another attempt.
template <class Key, class Make> SpritePtr Shared(std::map<Key, SpritePtr>& cache, const Key& key, Make make) {
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, make()).first->second;
}

/// Signed distance from the edge of a rounded square about the origin; negative inside.
float RoundedDistance(Vec2 point, float half, float radius) {
    // With half 10 and radius 4, the point (10, 0) gives beyond (4, -6) and a distance of 4 + 0 -
    // 4 = 0, on the edge; the centre gives 0 - 6 - 4 = -10.
    const Vec2 beyond = glm::abs(point) - (half - radius);
    return glm::length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// Coverage of a pixel whose centre is at a signed distance from an edge.
float Inside(float distance) {
    // The edge is a ramp one pixel wide: half covered at distance 0, full from -0.5 inward,
    // nothing from 0.5 outward.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Keeps the proportions but no side falls below one pixel: 300 by 2 at a long side of 64 would
// round to a height of 0 and gets 1.
Vec2 ScaledTo(Vec2 size, int longSide) {
    return glm::max(glm::round(size * static_cast<float>(longSide) / std::max(size.x, size.y)), Vec2(1));
}

/// How much of the pixel that starts at `index` lies between `from` and `to`.
float Share(int index, float from, float to) {
    return std::min(to, static_cast<float>(index + 1)) - std::max(from, static_cast<float>(index));
}

/// Colours are weighted by their alpha, so that invisible pixels do not darken an edge.
Color32 MeanOf(const Image& image, Vec2 from, Vec2 to) {
    // Gathers colour times alpha times overlap, and in its own alpha the sum of those weights. One
    // opaque red and one invisible pixel of equal share thus give pure red at alpha 0.5.
    Color sum = Color::Clear;
    for (int y = FloorToInt(from.y); y < std::min(image.height, CeilToInt(to.y)); ++y) {
        for (int x = FloorToInt(from.x); x < std::min(image.width, CeilToInt(to.x)); ++x) {
            const Color pixel = image.At(x, y).ToColor();
            sum = sum + pixel.WithAlpha(1) * (Share(x, from.x, to.x) * Share(y, from.y, to.y) * pixel.a);
        }
    }
    // Nothing visible was found, and the division below would be by zero.
    if (sum.a <= 0) return ClearWhite;
    return (sum * (1 / sum.a)).WithAlpha(sum.a / ((to.x - from.x) * (to.y - from.y)));
}

Image Reduced(const Image& image, Vec2i size) {
    Image reduced(size.x, size.y);
    // Source pixels for each target pixel, often not a whole number; MeanOf counts the pixels cut
    // by a boundary in part.
    const Vec2 step = Vec2(image.width, image.height) / Vec2(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) reduced.At(x, y) = MeanOf(image, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step);
    return reduced;
}

Image PaintSymbol(GlyphId glyph, int side) {
    const GlyphBitmap drawn = Font::Rasterise(glyph, static_cast<float>(side));
    Image bitmap(side, side, ClearWhite);
    // The glyph's box may start below 0 or reach past the square, so the loops cover only the
    // overlap; what sticks out is cut off.
    for (int y = std::max(0, drawn.bottom); y < std::min(side, drawn.bottom + drawn.bitmap.height); ++y)
        for (int x = std::max(0, drawn.left); x < std::min(side, drawn.left + drawn.bitmap.width); ++x)
            bitmap.At(x, y) = drawn.bitmap.At(x - drawn.left, y - drawn.bottom);
    return bitmap;
}

}  // namespace

SpritePtr Sprite::Make(Vec2 size, Insets border, Painter painter) {
    static uint32_t lastId = 0;
    SpritePtr sprite(new Sprite);
    // Ids start at 1, so no sprite made here begins with the default id of 0.
    sprite->id = ++lastId;
    sprite->size = size;
    sprite->border = border;
    sprite->painter = std::move(painter);
    return sprite;
}

SpritePtr Sprite::MakeShape(float side, float border, float cornerRadius, Coverage coverage) {
    const bool isPanel = border > 0;
    // Captures by value, because the painter is kept in the sprite and runs long after this call
    // has returned.
    SpritePtr sprite = Make(Vec2(side), border, [=](int pixels) {
        const float half = static_cast<float>(pixels) / 2;
        // A panel's two middle pixels belong to no corner and are left out of the scale. With side
        // 16 and 34 pixels the scale is 32 / 16 = 2, so a radius of 8 fills 16 pixels on each side
        // of the middle.
        const float scale = static_cast<float>(isPanel ? pixels - PanelMiddle : pixels) / side;
        Image bitmap(pixels, pixels, ClearWhite);
        for (int y = 0; y < pixels; ++y)
            for (int x = 0; x < pixels; ++x)
                bitmap.At(x, y).a =
                    static_cast<uint8_t>(std::lround(255 * coverage(Vec2(x, y) + 0.5f - half, half, scale)));
        return bitmap;
    });
    sprite->cornerRadius = cornerRadius;
    sprite->isPanel = isPanel;
    return sprite;
}

SpritePtr Sprite::Rounded(float radius) {
    static std::map<float, SpritePtr> cache;
    // Rounding and clamping come before the lookup, so 7.6 and 8.2 share one sprite and any radius
    // above PillRadius gets the pill.
    radius = Clamp(Round(radius), 1, PillRadius);
    return Shared(cache, radius, [=] {
        return MakeShape(2 * radius, radius, radius, [=](Vec2 point, float half, float scale) {
            return Inside(RoundedDistance(point, half, radius * scale));
        });
    });
}

SpritePtr Sprite::Pill() {
    return Rounded(PillRadius);
}

SpritePtr Sprite::RoundedFrame(float radius, float thickness) {
    static std::map<std::pair<float, float>, SpritePtr> cache;
    radius = Round(radius);
    // The corners must hold the full thickness of the line, or the stretched middle would contain
    // part of it: radius 0 with thickness 2 needs corners of 2.
    const float corner = std::max({radius, thickness, 1.0f});
    return Shared(cache, {radius, thickness}, [=] {
        return MakeShape(2 * corner, corner, radius, [=](Vec2 point, float half, float scale) {
            const float distance = RoundedDistance(point, half, radius * scale);
            // The shape less the same shape shrunk by the thickness. The thickness is a whole
            // number of pixels, at least one, so a thin outline does not fade away at small
            // scales.
            return Inside(distance) - Inside(distance + std::max(Round(thickness * scale), 1.0f));
        });
    });
}

SpritePtr Sprite::SoftShadow(float radius, float blur) {
    static std::map<std::pair<float, float>, SpritePtr> cache;
    blur = std::max(Round(blur), 1.0f);
    // The fade reaches `blur` inward from the edge. A radius no smaller than that keeps it within
    // the corners and leaves the stretched middle fully opaque: radius 4 with blur 10 becomes 10
    // and 10, a side of 40 with borders of 20.
    radius = std::max(Round(radius), blur);
    return Shared(cache, {radius, blur}, [=] {
        return MakeShape(2 * (radius + blur), radius + blur, radius, [=](Vec2 point, float half, float scale) {
            const float reach = blur * scale;
            return glm::smoothstep(-reach, reach, -RoundedDistance(point, half - reach, radius * scale));
        });
    });
}

SpritePtr Sprite::Circle() {
    static const SpritePtr circle = MakeShape(
        RoundSide, 0, AlwaysRound, [](Vec2 point, float half, float) { return Inside(glm::length(point) - half); });
    return circle;
}

SpritePtr Sprite::Ring(float thickness) {
    static std::map<float, SpritePtr> cache;
    return Shared(cache, thickness, [=] {
        return MakeShape(RoundSide, 0, AlwaysRound, [=](Vec2 point, float half, float) {
            const float distance = glm::length(point) - half;
            // Twice the half side is the diameter, so a thickness of 0.1 at 64 pixels draws a band
            // of 6.4 pixels.
            return Inside(distance) - Inside(distance + 2 * half * thickness);
        });
    });
}

SpritePtr Sprite::Glow() {
    static const SpritePtr glow = [] {
        SpritePtr sprite = MakeShape(RoundSide, 0, AlwaysRound, [](Vec2 point, float half, float) {
            return glm::smoothstep(0.0f, 1.0f, 1 - glm::length(point) / half);
        });
        // The fade has no sharp edge to lose, so beyond 128 pixels it is magnified rather than
        // painted larger.
        sprite->largestSide = 128;
        return sprite;
    }();
    return glow;
}

SpritePtr Sprite::Symbol(const std::string& name) {
    static std::map<std::string, SpritePtr> cache;
    return Shared(cache, name, [&]() -> SpritePtr {
        const auto glyph = Font::FindSymbol(name);
        if (!glyph) return nullptr;
        return Make(Vec2(RoundSide), {}, [glyph](int side) { return PaintSymbol(*glyph, side); });
    });
}

SpritePtr Sprite::FromSvg(std::string svg, Insets border) {
    const auto natural = Image::FromSvg(svg, 0, 0);
    if (!natural) return nullptr;
    const Vec2 size(natural->width, natural->height);
    // The painter owns the SVG text and rasterises it afresh for every length asked for; the first
    // pass above served only for the natural size and to reject bad input.
    return Make(size, border, [size, svg = std::move(svg)](int longSide) {
        const Vec2i pixels = ScaledTo(size, longSide);
        // The rasteriser rounds its size up, sometimes by a whole empty row and column.
        const Image drawn = Image::FromSvg(svg, pixels.x, pixels.y).value_or(Image());
        return drawn.Cropped(0, std::max(drawn.height - pixels.y, 0), pixels.x, pixels.y);
    });
}

SpritePtr Sprite::Icon(const std::string& name) {
    static std::map<std::string, SpritePtr> cache;
    return Shared(cache, name, [&] {
        // The file is read on the first request for a name only, and a missing file is remembered
        // as null as well.
        const auto svg = Files::ReadIfExists(Paths::Data("icons/" + name + ".svg"));
        return svg ? FromSvg(*svg) : nullptr;
    });
}

SpritePtr Sprite::FromImage(Image bitmap, Insets border) {
    if (bitmap.pixels.empty()) return nullptr;
    const Vec2 size(bitmap.width, bitmap.height);
    const int ownSide = std::max(bitmap.width, bitmap.height);
    SpritePtr sprite = Make(size, border, [size, ownSide, bitmap = std::move(bitmap)](int longSide) {
        const Vec2i pixels = ScaledTo(size, longSide);
        // At its own length the bitmap is returned as it is; only a shorter one is averaged down.
        return longSide < ownSide ? Reduced(bitmap, pixels) : bitmap;
    });
    // Keeps LongSideAt from asking for more pixels than the bitmap has, while a bitmap longer than
    // 1024 still comes down to that limit.
    sprite->largestSide = std::min(sprite->largestSide, ownSide);
    return sprite;
}

SpritePtr Sprite::Generate(int width, int height, const std::function<Color(int, int)>& pixel, Insets border) {
    Image bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = Color32(pixel(x, y));
    return FromImage(std::move(bitmap), border);
}

SpritePtr Sprite::FromTexture(std::shared_ptr<Texture> texture, Insets border) {
    if (!texture) return nullptr;
    // Has no painter, so Paint returns an empty image for it and the picture is found through
    // OwnTexture.
    SpritePtr sprite = Make(Vec2(texture->Width(), texture->Height()), border, {});
    sprite->texture = std::move(texture);
    return sprite;
}

int Sprite::LongSideAt(float scale) const {
    // A panel's length follows from its corners, not its size: a border of 8 at scale 2 gives 2 *
    // 16 + 2 = 34 pixels. The left border stands for all four, which MakeShape sets alike.
    const int pixels = isPanel ? 2 * std::max(RoundToInt(border.left * scale), 1) + PanelMiddle
                               : RoundToInt(std::max(size.x, size.y) * scale);
    return std::clamp(pixels, 1, largestSide);
}

Image Sprite::Paint(int longSide) const {
    return painter ? painter(longSide) : Image();
}

Insets Sprite::BorderAt(int longSide) const {
    // A panel's corners are whole pixels; an odd pixel goes to the middle.
    const int corner = (longSide - PanelMiddle) / 2;
    // Undoes LongSideAt: 34 pixels give corners of 16, and 35 also give 16 with a middle of three.
    if (isPanel) return static_cast<float>(corner);
    const float scale = static_cast<float>(longSide) / std::max(size.x, size.y);
    return {border.left * scale, border.bottom * scale, border.right * scale, border.top * scale};
}

}  // namespace Engine
