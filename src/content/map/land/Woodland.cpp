/*
 * Decides where trees grow and of which kind. The constructor works out a grid of stands, each
 * with a density and a share of conifers, from noise, height and the planned forests, then thins
 * it around towns, sites, terraces and landmarks. TreesIn draws the trees of a rectangle from that
 * grid, and HasRoom keeps them off roads, tracks and steep ground.
 */
#include "content/map/land/Woodland.h"

#include "engine/base/Noise.h"
#include "engine/base/Random.h"
#include "engine/base/Workers.h"

namespace Railway::Content {

namespace {

constexpr float StandSpacing = 8;                                   ///< metres
constexpr float TreeSpacing = 10.5f;                                ///< metres, in a closed forest
constexpr float GroveSize = 230, EdgeSize = 130, SpeciesSize = 90;  ///< metres
constexpr float GroveThreshold = 0.585f;
constexpr float HighGround = 135;                      ///< metres; woods thicken and turn to conifers from here up
constexpr float LoneTrees = 0.028f, BankTrees = 0.2f;  ///< the share of places that they take
constexpr float BankWidth = 22;                        ///< metres
/// The share of places that bushes take at the edge of a wood and inside it, where the floor would be bare without.
constexpr float EdgeUndergrowth = 0.35f, DeepUndergrowth = 0.14f;
constexpr float TrackClearing = 15, RoadClearing = 5, BridgeClearing = 60, TownClearing = 14;  ///< metres
constexpr float SteepestWood = 0.85f;

// Noise gathers birches into groups: at 0.4 there are none, at 0.525 half of the trees that are
// not maples, and at 0.65 all of them.
TreeKind Broadleaf(Vec2 point, RandomGenerator& random) {
    const float birches = PerlinNoise(point.x / SpeciesSize + 11, point.y / SpeciesSize + 5);
    if (random.Chance(0.09f)) return TreeKind::Maple;
    return random.Value() < InverseLerp(0.4f, 0.65f, birches) ? TreeKind::Birch : TreeKind::Oak;
}

TreeKind Conifer(Vec2 point, RandomGenerator& random) {
    const float pines = PerlinNoise(point.x / SpeciesSize + 71, point.y / SpeciesSize + 35);
    return random.Value() < InverseLerp(0.45f, 0.7f, pines) ? TreeKind::Pine : TreeKind::Spruce;
}

}  // namespace

Woodland::Woodland(const Country& country, const GroundCover& cover)
    : country(country), cover(cover), stands(country.extent, StandSpacing) {
    // Each worker writes one row. The clearing below runs on one thread, as the areas may overlap.
    Workers::ForEach(stands.Rows(), [&](int z) {
        for (int x = 0; x < stands.Columns(); ++x) stands(x, z) = NaturalStand(stands.Point(x, z));
    });
    const auto clear = [&](const Area& area, float margin) {
        stands.ForEachIn(area.Grown(3 * margin).Extent(), [&](Stand& stand, Vec2 point) {
            const float beyond = area.Distance(point) - margin;
            // Bare up to the margin, then fading in over the same distance again: with a margin of
            // 14 m, a density of 1 becomes 0.5 at 21 m. The minimum stops it from growing beyond
            // that. The -1 also bars lone and bank trees, which a density of 0 would allow, and
            // stays negative if another area overlaps.
            stand.density = beyond < 0 ? -1 : std::min(stand.density, stand.density * beyond / margin);
        });
    };
    for (const Town& town : country.towns) clear(town.area, TownClearing);
    for (const Site& site : country.railway.sites) clear(site.Grounds(), TownClearing / 2);
    for (const TerracePlan& terrace : country.plan.terraces)
        clear({{AtHeight(terrace.at, 0), terrace.yaw}, terrace.size}, terrace.blend);
    for (const Landmark& landmark : country.landmarks) clear({{landmark.position}, {}}, landmark.radius + TownClearing);
}

Woodland::Stand Woodland::NaturalStand(Vec2 point) const {
    const float edge = PerlinNoise(point.x / EdgeSize + 200, point.y / EdgeSize + 300) - 0.5f;
    // Goes from 0 at 115 m to 1 at 175 m, which raises the share of conifers from 0.2 to 0.9.
    const float high = InverseLerp(HighGround - 20, HighGround + 40, country.heights.Nearest(point));
    const float grove = PerlinNoise(point.x / GroveSize + 100, point.y / GroveSize + 150) + 0.25f * edge + 0.09f * high;
    Stand stand{InverseLerp(GroveThreshold, GroveThreshold + 0.05f, grove), 0.2f + 0.7f * high};
    for (const ForestPlan& forest : country.plan.forests) {
        // Less than 1 inside the forest's ellipse. The noise frays its edge; without it, 0.9 gives
        // a density of 0.5 and 0.8 a full one.
        const float out =
            Square((point.x - forest.at.x) / forest.radii.x) + Square((point.y - forest.at.y) / forest.radii.y);
        const float density = InverseLerp(1, 0.8f, out + 1.3f * edge);
        // Where planned forests overlap, the densest wins but the last sets the conifers.
        if (density > 0) stand = {std::max(density, stand.density), forest.conifers};
    }
    return stand;
}

bool Woodland::HasRoom(Vec2 point) const {
    if (cover.IsReserved(point) || country.NearestRoad(point).distance < RoadClearing) return false;
    const Nearby track = country.NearestTrack(point);
    const RailLayout::Structure* structure = country.StructureAt(track);
    // Trees may stand right above a tunnel, but bridges need a wider clearing than open track.
    const float clearing = !structure ? TrackClearing : structure->kind == StructureKind::Tunnel ? 0 : BridgeClearing;
    return track.distance >= clearing && country.SlopeAt(point) < SteepestWood;
}

std::vector<Tree> Woodland::TreesIn(Rect rect) const {
    std::vector<Tree> trees;
    const Vec2i corner = stands.NearestIndex(rect.Min()), places = rect.Size() / TreeSpacing;
    // Seeded by the corner, so the same rectangle gives the same trees on whichever thread it is
    // asked for.
    RandomGenerator random(static_cast<std::uint64_t>(corner.y) * stands.Columns() + corner.x);
    for (int i = 0; i < places.x * places.y; ++i) {
        // One try for each place, kept off the cell's borders so that neighbours rarely crowd.
        const Vec2 jitter{random.Range(0.1f, 0.9f), random.Range(0.1f, 0.9f)};
        const Vec2 point = rect.Min() + rect.Size() * (Vec2(i % places.x, i / places.x) + jitter) / Vec2(places);
        const Stand& stand = stands.Nearest(point);
        // One number is held against every share: with a density of 0.1, a luck of 0.05 is in the
        // stand, while 0.15 counts just within 22 m of water. Hopeless tries end before the
        // costlier searches.
        const float luck = random.Value();
        if (stand.density < 0 || luck > std::max(stand.density, BankTrees)) continue;

        const float toWater = country.NearestWater(point).distance;
        const bool inStand = luck < stand.density;
        if (toWater < BankWidth / 3 || !(inStand || luck < LoneTrees || toWater < BankWidth) || !HasRoom(point))
            continue;

        const bool undergrowth = random.Chance(stand.density < 1 ? EdgeUndergrowth : DeepUndergrowth);
        // Lone and bank trees outside a stand are never conifers.
        const bool conifer = inStand && random.Chance(stand.conifers);
        const TreeKind kind = undergrowth ? TreeKind::Bush
                              : conifer   ? Conifer(point, random)
                                          : Broadleaf(point, random);
        trees.push_back({point, kind, random.Range(0.75f, 1.3f)});
    }
    return trees;
}

}  // namespace Railway::Content
