/*
 * Paints the country pixel by pixel, layer over layer: the muted ground colour of the tile, its
 * relief, then towns, water and roads. Roads come last, so that they stay visible where they cross
 * water. The rows are shared out among workers, which only read the country and the tiles and
 * write their own pixels.
 */
#include "content/map/land/MapImage.h"

#include "engine/base/Workers.h"
#include "engine/render/Image.h"
#include "engine/render/TerrainData.h"

namespace Railway::Content {

namespace {

constexpr float PixelSize = 5;  ///< metres
constexpr Color Water = Color::Hex(0x4A9BD4), Roadway = Color::Hex(0xEFE6CF), BuiltUp = Color::Hex(0xC9BBA6);
constexpr Color Paper = Color::Hex(0x7FA866);
constexpr float Muting = 0.3f;  ///< toward `Paper`, so that routes and markers stand out
constexpr float ReliefStrength = 0.55f;

/// The share of a pixel that lies inside a shape whose edge is that far from the pixel's centre.
float Coverage(float distance) {
    // Fades over one pixel: 2.5 m inside the edge gives 1, on the edge 0.5, and 2.5 m outside 0.
    return Clamp01(0.5f - distance / PixelSize);
}

}  // namespace

// Needs at least one tile, and tiles of equal size that fill the extent, since the index is worked
// out from the first tile's width.
Image PaintMapImage(const Country& country, const std::vector<std::shared_ptr<TerrainData>>& tiles) {
    const Rect extent = country.extent;
    const float tileSize = tiles.front()->size.x;
    const int tilesAcross = RoundToInt(extent.width / tileSize);
    Image image(RoundToInt(extent.width / PixelSize), RoundToInt(extent.height / PixelSize));
    Workers::ForEach(image.height, [&](int y) {
        for (int x = 0; x < image.width; ++x) {
            const Vec2 fromCorner = (Vec2(x, y) + 0.5f) / Vec2(image.width, image.height) * extent.Size();
            const Vec2 point = extent.Min() + fromCorner;
            const Vec2i tile = fromCorner / tileSize;
            Color color = Lerp(tiles[tile.y * tilesAcross + tile.x]->LayerAt(fromCorner - Vec2(tile) * tileSize).color,
                               Paper, Muting);

            // Lit from the north-west, as maps are.
            const Vec2 toLight(-Country::HeightSpacing, Country::HeightSpacing);
            // Positive where the ground falls toward the light. The clamp keeps the brightness
            // between 0.725 and 1.275, however steep the slope.
            const float facing =
                (country.GroundAt(point - toLight) - country.GroundAt(point + toLight)) / Length(2.f * toLight);
            color = color.Shaded(1 + ReliefStrength * Clamp(facing, -0.5f, 0.5f));

            const auto holds = [&](const Town& town) {
                return Distance(point, OnMap(town.area.center.position)) < Length(town.area.size) / 2 &&
                       town.area.Contains(point);
            };
            // The circle round the town's corners is tested first and rules out distant towns
            // before the exact test.
            if (std::ranges::any_of(country.towns, holds)) color = Lerp(color, BuiltUp, 0.6f);
            color = Lerp(color, Water, Coverage(country.NearestWater(point).distance));
            image.At(x, y) = Lerp(color, Roadway, Coverage(country.NearestRoad(point).distance));
        }
    });
    return image;
}

}  // namespace Railway::Content
