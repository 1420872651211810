/*
 * Surveys the scene once, in the constructor: the valid track segments and the active terrains
 * give a world rectangle, and that rectangle fixes the scale from metres to map coordinates. The
 * painted land and the track lines both rest on that scale, so worldMin and worldSize must be set
 * before either is made. Painting takes two passes, because a height can be coloured only when the
 * lowest and highest of all samples are known.
 */
#include "game/ui/hud/map/MapPicture.h"

#include "engine/render/Image.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "game/track/TrackSegment.h"
#include "game/ui/hud/map/MapSheet.h"

namespace Railway::Game {
namespace {

constexpr Rect EmptyWorld{-1000, -1000, 2000, 2000};
constexpr float TrackStep = 12;  ///< metres between the points of a line, at most
constexpr int SmallestSide = 16;
constexpr int BlockSize = 4;       ///< pixels along the side of a square that shares one height sample
constexpr float HighShare = 0.6f;  ///< of the range of heights, at which the land has the high colour
constexpr float NoLandShade = 0.8f;
constexpr int CircleSize = 32, ArrowSize = 48;  ///< pixels

// The corners start inverted, so the first point sets both; if no point comes, min stays above max
// and the fallback is returned. Terrain wins: tracks count only when no terrain is active, and
// then by their end nodes alone, widened by the margin.
Rect WorldRectangle(const std::vector<TrackSegment*>& segments, float margin) {
    Vec2 min(Infinity), max(-Infinity);
    const auto grow = [&](Vec3 point, float around) {
        min = glm::min(min, OnMap(point) - around);
        max = glm::max(max, OnMap(point) + around);
    };
    for (const Terrain* terrain : Terrain::Active()) {
        grow(terrain->Position(), 0);
        grow(terrain->Position() + terrain->Size(), 0);
    }
    if (Terrain::Active().empty()) {
        for (const TrackSegment* segment : segments) {
            grow(segment->StartNode()->Position(), margin);
            grow(segment->EndNode()->Position(), margin);
        }
    }
    return min.x <= max.x ? Rect::Between(min, max) : EmptyWorld;
}

// The first terrain that covers the place wins. Its samples are relative to its own base, hence
// the added y. No value means that no terrain lies there.
std::optional<float> SampleHeight(Vec2 place) {
    const Vec3 point = AtHeight(place, 0);
    for (const Terrain* terrain : Terrain::Active())
        if (terrain->Covers(point)) return terrain->Position().y + terrain->SampleHeight(point);
    return std::nullopt;
}

Color LandColor(const MapSettings& settings, std::optional<float> height, float lowest, float highest) {
    if (!height) return settings.lowColor.Shaded(NoLandShade);
    if (settings.waterLevel > 0 && *height < settings.waterLevel) return settings.waterColor;
    // The floor of 1 metre keeps flat land from dividing by zero. With heights from 100 to 200,
    // 130 has share 0.3, halfway from low to high colour, and 180 has 0.8, halfway from high to
    // peak.
    const float share = (*height - lowest) / std::max(highest - lowest, 1.f);
    return share < HighShare ? Lerp(settings.lowColor, settings.highColor, share / HighShare)
                             : Lerp(settings.highColor, settings.peakColor, (share - HighShare) / (1 - HighShare));
}

/// Halves go to the even neighbour, as with every rounded figure of the game.
Color32 ToPixel(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Round(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), 255};
}

Image PaintHeights(const MapSettings& settings, Vec2 worldMin, Vec2 worldSize) {
    // Metres per pixel, set by the longer side: 4000 by 2000 metres at 2048 pixels gives about
    // 1.95, and an image of 2048 by 1024.
    const float scale = std::max(worldSize.x, worldSize.y) / static_cast<float>(settings.textureSize);
    Image image(std::max(RoundToInt(worldSize.x / scale), SmallestSide),
                std::max(RoundToInt(worldSize.y / scale), SmallestSide));
    // Rounded up, so that a partial block at the edge has a sample too: 1022 pixels need 256
    // blocks.
    const Vec2i blocks = (Vec2i(image.width, image.height) + (BlockSize - 1)) / BlockSize;

    std::vector<std::optional<float>> heights;
    float lowest = Infinity, highest = -Infinity;
    for (int row = 0; row < blocks.y; ++row) {
        for (int column = 0; column < blocks.x; ++column) {
            const auto height = SampleHeight(worldMin + (Vec2(column, row) + 0.5f) * (scale * BlockSize));
            heights.push_back(height);
            // A missing height stands in as the current extreme and so leaves it unchanged.
            lowest = std::min(lowest, height.value_or(lowest));
            highest = std::max(highest, height.value_or(highest));
        }
    }

    std::vector<Color32> colors;
    for (const auto height : heights) colors.push_back(ToPixel(LandColor(settings, height, lowest, highest)));
    // The division comes first and picks the row of blocks. With 256 blocks a row, pixel (9, 6)
    // reads entry 1 * 256 + 2 = 258, matching the row by row order of the samples.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.At(x, y) = colors[y / BlockSize * blocks.x + x / BlockSize];
    return image;
}

std::vector<Vec3> PointsAlong(const TrackSegment& segment) {
    // A segment of 30 metres gets 3 steps of 10 and so 4 points, both ends included. The minimum
    // of one step also avoids a division by zero for a segment without length.
    const int steps = std::max(1, CeilToInt(segment.Length() / TrackStep));
    std::vector<Vec3> points;
    for (int step = 0; step <= steps; ++step)
        points.push_back(segment.GetPosition(segment.Length() * static_cast<float>(step) / static_cast<float>(steps)));
    return points;
}

}  // namespace

MapPicture::MapPicture(const MapSettings& settings)
    : circle(MapSheet::MakeCircle(CircleSize)), arrow(MapSheet::MakeArrow(ArrowSize)) {
    std::vector<TrackSegment*> segments = Scene::FindAll<TrackSegment>();
    std::erase_if(segments, [](const TrackSegment* segment) { return !segment->IsValid(); });

    const Rect world = WorldRectangle(segments, settings.margin);
    worldMin = world.Min();
    // At least a metre each way, because ToUv divides by it.
    worldSize = glm::max(world.Size(), Vec2(1));

    tex = Resources::Load<Texture>(BakedImageName);
    if (!tex)
        tex = Texture::Create(
            "RailwayMap", PaintHeights(settings, worldMin, worldSize),
            {.filter = TextureFilter::Trilinear, .mipmaps = true, .followsQuality = false, .readable = false});

    std::vector<MapLine> lines;
    for (const TrackSegment* segment : segments) lines.push_back(ToLine(PointsAlong(*segment)));
    trackLines = std::make_shared<const std::vector<MapLine>>(std::move(lines));
}

MapLine MapPicture::ToLine(const std::vector<Vec3>& worldPoints) const {
    std::vector<Vec2> points;
    points.reserve(worldPoints.size());
    for (const Vec3 point : worldPoints) points.push_back(ToUv(point));
    return MapLine(std::move(points));
}

}  // namespace Railway::Game
