/*
 * Lays out a park on a rectangle of town land, with a round place in the middle, four walks from
 * it to the edges, a playground and trees. A landmark on the land becomes the middle; without one
 * a bandstand is built there. The circle and the walks take their land first, so that the
 * playground and the trees, which are tested against it, keep off them.
 */
#include "content/map/Furniture.h"
#include "content/map/Hues.h"
#include "content/map/Shapes.h"
#include "content/map/Walkways.h"
#include "content/map/towns/Props.h"
#include "content/map/towns/Towns.h"

namespace Railway::Content {

namespace {

constexpr float WalkHalfWidth = 2.2f, WalkHeight = 0.08f, CircleRadius = 13;  ///< metres

void DrawBandstand(LowPolyMesh& m) {
    Drum(m, {}, 5.2f, 0.9f, Hue::White, 8);
    // The posts start on the floor at 0.9 and end at 4.8, a little inside the ceiling that begins
    // at 4.7, so no gap shows.
    for (float heading = 0; heading < 360; heading += 45)
        m.Cylinder(Around(heading, 4.4f, 0.9f), Around(heading, 4.4f, 4.8f), 0.2f, Hue::White, 5, false);
    m.Cylinder({0, 4.7f, 0}, {0, 5, 0}, 5, Hue::Lamplight, 8);
    Lathe(m, {0, 5, 0}, {{5.8f, 0}, {2.4f, 1.6f}, {0.4f, 3.4f}, {0, 5}}, Hue::Teal, 8);
}

void LayWalk(Settlement& town, Vec2 from, Vec2 to) {
    const Vec2 middle = (from + to) / 2.f;
    const float length = Distance(from, to);
    const Lot walk = town.lot.At(middle.x, middle.y, Yaw(AtHeight(to - from, 0)));
    // The negative margin widens the rectangle by 3.2 m all round, to cover the benches and
    // lanterns too. This suits a walk along x or z; a slanting one would claim the whole box
    // around it.
    town.Take(Inset(Rect::Between(glm::min(from, to), glm::max(from, to)), -WalkHalfWidth - 1));
    walk.Pave({-WalkHalfWidth, -length / 2}, {WalkHalfWidth, length / 2}, Hue::Gravel);
    AddStreet(walk.Map(), {walk.Point({0, WalkHeight, -length / 2}), walk.Point({0, WalkHeight, length / 2})});
    float side = 1;
    for (const float z : Spread(length, 15)) {
        // Flipped before use, so the first lantern stands at -x of the walk and the next one
        // opposite.
        side = -side;
        const Lot edge = walk.At(side * (WalkHalfWidth + 0.5f), z, -90 * side);
        PutLantern(edge, Hue::Iron);
        edge.Raised(WalkHeight).LightPool(8);
        // The edge is turned to face the walk, so its x runs along the walk: the bench and the
        // flower bed stand on either side of the lantern, not in front of it.
        edge.At(2.5f, 0).Detail(Bench);
        edge.At(-3.5f, 0).Detail(FlowerBed(4, side > 0 ? Hue::Red : Hue::Yellow));
    }
}

}  // namespace

void LayOutPark(Settlement& town, Rect land) {
    Vec2 middle = land.Center();
    float radius = CircleRadius;
    const auto& landmarks = town.lot.Map().country.landmarks;
    // Landmarks are in map coordinates, while the land is in the town's frame.
    const auto spotOf = [&](const Landmark& landmark) { return town.lot.Frame().Local(OnMap(landmark.position)); };
    const auto landmark = std::ranges::find_if(landmarks, [&](auto& one) { return land.Contains(spotOf(one)); });
    if (landmark != landmarks.end()) {
        middle = spotOf(*landmark);
        radius = landmark->radius * 0.8f;
    } else {
        town.lot.At(middle.x, middle.y).Structure(DrawBandstand);
        town.lot.At(middle.x, middle.y).Raised(WalkHeight).LightPool(radius);
    }
    town.lot.Paint(land.Min(), land.Max(), Soil::Lawn);
    town.Take(Rect::Between(middle - radius, middle + radius));
    town.lot.At(middle.x, middle.y).Surface([radius](LowPolyMesh& m) {
        // The extra metre covers the square ends of the walks. With a radius of 13 the gravel
        // reaches 13.8 m at the walk's edge, 2.2 m off its middle, while the walk starts at 13.
        Disc(m, Axis::Up * 0.04f, radius + 1, Axis::Up, Hue::Gravel, 20);
    });
    LayWalk(town, {land.x, middle.y}, {middle.x - radius, middle.y});
    LayWalk(town, {middle.x + radius, middle.y}, {land.Max().x, middle.y});
    LayWalk(town, {middle.x, land.y}, {middle.x, middle.y - radius});
    LayWalk(town, {middle.x, middle.y + radius}, {middle.x, land.Max().y});
    // The playground's middle is 16 m in from both edges of the corner. It is left out if a walk
    // or the circle already has that land.
    town.Develop(land.Max() - 16.f, 0, {{14, 11}, [](const Lot& lot) { lot.Detail(Playground); }});
    town.PlantFreeLand(land, 11, {TreeKind::Oak, TreeKind::Maple, TreeKind::Birch, TreeKind::Spruce, TreeKind::Bush});
}

}  // namespace Railway::Content
