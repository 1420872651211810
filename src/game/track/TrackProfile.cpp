/*
 * Supplies the default track profile and forces edited profiles into buildable sizes.
 * `CreateDefault` makes the materials, paints a tiling gravel texture for the ballast, sets its
 * own sizes and ends with `Validate`. `Validate` applies a table of independent limits first and
 * then the relations between fields, which rely on the clamped values.
 */
#include "game/track/TrackProfile.h"

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/track/RuntimeMaterials.h"

#include <algorithm>

namespace Railway {

namespace {

constexpr Color Steel = Color::Hex(0xDDE2E8);
constexpr Color Timber = Color::Hex(0x94714F);
constexpr Color Gravel = Color::Hex(0xBAB5AD);

constexpr int GravelPixels = 128;  // along each side of one repeat
constexpr int GravelCells = 16;    // stones along each side

// Pairs a member pointer with its range, so one loop can clamp every listed field. An entry
// without `high` has no upper bound.
struct Limits {
    float TrackProfile::*field;
    float low;
    float high = Infinity;
};

constexpr Limits FieldLimits[] = {
    {&TrackProfile::gauge, 0.3f},
    {&TrackProfile::railHeight, 0.005f},
    {&TrackProfile::railHeadWidth, 0.005f},
    {&TrackProfile::railHeadHeight, 0.005f},
    {&TrackProfile::railWebWidth, 0.002f},
    {&TrackProfile::railFootWidth, 0.005f},
    {&TrackProfile::railFootHeight, 0.002f},
    {&TrackProfile::sleeperLength, 0.1f},
    {&TrackProfile::sleeperWidth, 0.02f},
    {&TrackProfile::sleeperHeight, 0.02f},
    {&TrackProfile::sleeperSpacing, 0.1f},
    {&TrackProfile::ballastTopWidth, 0.1f},
    {&TrackProfile::ballastBottomWidth, 0.1f},
    {&TrackProfile::ballastHeight, 0.01f},
    {&TrackProfile::sleeperEmbed, 0},
    {&TrackProfile::railUvLength, 0.05f},
    {&TrackProfile::ballastUvLength, 0.05f},
    {&TrackProfile::maxBendAngle, 0.25f, 15},
    {&TrackProfile::maxStepLength, 0.1f},
    {&TrackProfile::fineSamplesPerMeter, 1, 32},
    {&TrackProfile::switchSleeperSkip, 0},
};

/// Crushed stone as flat facets that tile: every pixel takes the shade of the nearest of some scattered stones.
std::shared_ptr<Texture> GravelTexture() {
    struct Stone {
        Vec2 offset;
        Color shade;
    } stones[GravelCells][GravelCells];
    // The constant seed and the order of the draws decide the pattern, so adding or reordering a
    // draw changes every later stone.
    RandomGenerator random(1520);
    for (auto& row : stones) {
        for (Stone& stone : row) {
            // Braces guarantee that the two draws run left to right; constructor parentheses would
            // leave their order open.
            stone.offset = Vec2{random.Value(), random.Value()};
            stone.shade = Lerp(Color::White, {1, 0.95f, 0.88f}, random.Value());
            stone.shade = stone.shade.Shaded(random.Range(0.76f, 1.0f));
        }
    }

    const auto shadeAt = [&](Vec2 point) {
        Color shade;
        float nearest = Infinity;
        // The nearest stone may belong to a neighbouring cell, so the 3 by 3 block around the
        // point is searched.
        for (int y = FloorToInt(point.y) - 1; y <= FloorToInt(point.y) + 1; ++y) {
            for (int x = FloorToInt(point.x) - 1; x <= FloorToInt(point.x) + 1; ++x) {
                // Indices wrap, -1 to 15 and 16 to 0, so opposite edges see the same stones.
                // Adding the count first matters because `%` keeps a negative sign. The distance
                // below uses the unwrapped cell, which places the stone beyond the edge.
                const Stone& stone = stones[(y + GravelCells) % GravelCells][(x + GravelCells) % GravelCells];
                const float distance = Distance(Vec2(x, y) + stone.offset, point);
                // The shade has to be chosen before `nearest` is lowered, or the comparison could
                // no longer succeed.
                if (distance < nearest) shade = stone.shade;
                nearest = std::min(nearest, distance);
            }
        }
        return shade;
    };
    Image image(GravelPixels, GravelPixels);
    // Pixels are scaled to cells, 8 to a cell: pixel 20 lies at 2.5.
    for (int y = 0; y < GravelPixels; ++y)
        for (int x = 0; x < GravelPixels; ++x)
            image.At(x, y) = shadeAt(Vec2(x, y) * (1.0f * GravelCells / GravelPixels));
    return Texture::Create("Gravel", image, {.wrap = TextureWrap::Repeat, .mipmaps = true});
}

}  // namespace

// Chunkier than real track: it reads better from the chase camera and costs half the triangles, 14 a metre.
std::shared_ptr<TrackProfile> TrackProfile::CreateDefault() {
    const auto profile = std::make_shared<TrackProfile>();
    profile->railMaterial = RuntimeMaterials::Lit(Steel, "Rail");
    profile->sleeperMaterial = RuntimeMaterials::Lit(Timber, "Sleeper");
    profile->ballastMaterial = RuntimeMaterials::Lit(Gravel, "Ballast");
    profile->ballastMaterial->texture = GravelTexture();

    profile->simpleBoxRail = true;
    profile->railHeadWidth = 0.1f;
    profile->sleeperLength = 2.6f;
    profile->sleeperWidth = 0.34f;
    profile->sleeperSpacing = 0.85f;
    profile->maxBendAngle = 1.5f;
    profile->maxStepLength = 8;
    profile->fineSamplesPerMeter = 2;
    profile->Validate();
    return profile;
}

void TrackProfile::Validate() {
    for (const Limits& limits : FieldLimits) this->*limits.field = Clamp(this->*limits.field, limits.low, limits.high);
    // The head is cut first because the foot's limit depends on it. With a rail 0.1 high and a
    // head of 0.2, the head becomes 0.08 and the foot at most 0.016, which leaves height for the
    // web. These relations win over the table's minimums.
    railHeadHeight = std::min(railHeadHeight, 0.8f * railHeight);
    railWebWidth = std::min(railWebWidth, railHeadWidth);
    railFootHeight = std::min(railFootHeight, 0.8f * (railHeight - railHeadHeight));
    ballastBottomWidth = std::max(ballastBottomWidth, ballastTopWidth);
    // Keeps the top of the ballast from rising above the top of the sleepers.
    sleeperEmbed = std::min(sleeperEmbed, sleeperHeight);
    // Raised last, so that listeners read the final sizes, and raised even when nothing was
    // altered.
    Changed.Raise();
}

}  // namespace Railway
