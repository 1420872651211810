/*
 * Hands out the land of a town: whoever takes a rectangle first keeps it, and what would overlap
 * it later is dropped. LineUp and Surround ask a developer for parcels and pass them to Develop,
 * which tests the land with IsFree, takes it and then builds. Trees are tested in the same way but
 * take nothing, so they should come after the buildings. Parcels and trees draw from one
 * generator, so changing the order of calls changes the town.
 */
#include "content/map/towns/Settlement.h"

#include <algorithm>

namespace Railway::Content {

namespace {

constexpr float ProbeSpacing = 6, ProbeRadius = 2;  ///< metres
constexpr float Unevenness = 0.35f;                 ///< metres by which building land may stray from the town's level
constexpr float TrackSetback = 14;                  ///< metres
constexpr float SearchStep = 3, NarrowestParcel = 7;
constexpr float Touching = 0.05f;  ///< metres by which neighbours may seem to overlap

// Converts just the middle of the area; its size is taken as lying along the axes of the frame.
Rect LandOf(const Place& frame, const Area& area) {
    const Vec2 center = frame.Local(OnMap(area.center.position));
    return Rect::Between(center - area.size / 2.f, center + area.size / 2.f);
}

}  // namespace

// The seed is the town's position in the country's list plus one, so `town` must be an element of
// that list and not a copy. The extent is worked out from `lot`, which therefore has to be
// declared before it.
Settlement::Settlement(MapBuild& map, const Town& town, const std::string& group)
    : town(town), lot(map, group, map.country.SiteNamed(town.site).frame), extent(LandOf(lot.Frame(), town.area)),
      random(static_cast<std::uint64_t>(&town - map.country.towns.data()) + 1) {
    Take(map.country.SiteNamed(town.site).Layout().grounds);
    for (const Landmark& landmark : map.country.landmarks)
        Take(LandOf(lot.Frame(), {{landmark.position}, Vec2(2 * landmark.radius)}));
}

bool Settlement::IsFree(Rect land) const {
    // The land is shrunk by 5 cm, so that neighbours sharing an edge don't collide through
    // rounding.
    if (!extent.Contains(land.Min()) || !extent.Contains(land.Max()) ||
        std::ranges::any_of(taken, [&](Rect other) { return Inset(land, Touching).Overlaps(other); }))
        return false;
    const Country& country = lot.Map().country;
    // Probes are at most 6 m apart and include the edges: 30 by 18 m gives 5 by 3 steps, or 24
    // probes. The steps are divided by below, so the land must have some size both ways.
    const Vec2i steps = glm::ceil(land.Size() / ProbeSpacing);
    for (int z = 0; z <= steps.y; ++z) {
        for (int x = 0; x <= steps.x; ++x) {
            const Vec3 probe = lot.Point(AtHeight(land.Min() + land.Size() * Vec2(x, z) / Vec2(steps), 0));
            const Vec2 point = OnMap(probe);
            if (std::abs(country.GroundAt(point) - probe.y) > Unevenness || !country.IsClear(point, ProbeRadius) ||
                country.NearestTrack(point).distance < TrackSetback)
                return false;
        }
    }
    return true;
}

bool Settlement::Develop(Vec2 center, float facing, const Parcel& parcel) {
    // The extent follows the turn: a parcel of 30 by 18 facing 90 degrees covers 18 by 30.
    const Rect land = Area{{AtHeight(center, 0), facing}, parcel.size}.Extent();
    if (!IsFree(land)) return false;
    Take(land);
    parcel.build(lot.At(center.x, center.y, facing));
    return true;
}

void Settlement::LineUp(Vec2 from, Vec2 to, const Developer& developer) {
    const Place line = Place::Facing(AtHeight(from, 0), AtHeight(to - from, 0));
    const float length = Distance(from, to);
    for (float along = 0; along + NarrowestParcel <= length;) {
        const Parcel parcel = developer(random, length - along);
        const Vec2 center = OnMap(line.At(parcel.size.y / 2, 0, along + parcel.size.x / 2));
        const bool built = along + parcel.size.x <= length + Touching && Develop(center, line.yaw - 90, parcel);
        // A parcel that was turned down costs 3 m, and a new one is drawn for the next try. So the
        // row closes up again soon after a side street or a landmark.
        along += built ? parcel.size.x + parcel.gap : SearchStep;
    }
}

void Settlement::Surround(Rect block, const Developer& developer) {
    const Vec2 low = block.Min(), high = block.Max();
    // The sides along z go first and get the corners. The other two start in a corner that may be
    // built on, and step along until they are clear of it.
    LineUp(low, {low.x, high.y}, developer);
    LineUp(high, {high.x, low.y}, developer);
    LineUp({low.x, high.y}, high, developer);
    LineUp({high.x, low.y}, low, developer);
}

void Settlement::PlantFreeLand(Rect land, float spacing, std::initializer_list<TreeKind> kinds) {
    constexpr float Crown = 2.5f;  // metres
    for (const float x : Spread(land.width, spacing)) {
        for (const float z : Spread(land.height, spacing)) {
            // Strays up to 0.45 of the spacing, which hides the grid: 5.4 m at a spacing of 12.
            const Vec2 at = land.Center() + Vec2(x, z) + random.InsideUnitCircle() * (spacing * 0.45f);
            const TreeKind kind = random.Pick(kinds);
            if (IsFree(Rect::Between(at - Crown, at + Crown))) lot.At(at.x, at.y).Plant(kind, random.Range(0.7f, 1.1f));
        }
    }
}

std::vector<float> Spread(float length, float pitch) {
    // A length of 43 at a pitch of 15 holds two shares of 21.5, with middles at -10.75 and 10.75.
    // A length below the pitch, even zero or less, gives the single middle 0.
    const float count = std::max(1.f, std::floor(length / pitch));
    std::vector<float> middles;
    for (float i = 0.5f; i < count; ++i) middles.push_back(length * (i / count - 0.5f));
    return middles;
}

// A negative margin makes the rectangle larger.
Rect Inset(Rect rect, float margin) {
    return Rect::Between(rect.Min() + margin, rect.Max() - margin);
}

}  // namespace Railway::Content
