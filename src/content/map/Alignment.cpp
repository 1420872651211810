/*
 * Lays out a route of corners as a list of straights and arcs, then answers questions about places
 * along it. Bends works out how each corner turns and how much of its legs the arc uses up; the
 * constructor walks the legs and appends a straight and then an arc for each. Append keeps the
 * running length, so elements lie in order of chainage, and Locate relies on that order for its
 * binary search. Point, Direction and Project all go through Locate.
 */
#include "content/map/Alignment.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Railway::Content {

namespace {

constexpr float Negligible = 0.01f;  ///< metres
constexpr float ProjectionStep = 25;
constexpr int ProjectionRefinements = 4;

Vec2 Heading(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

/// A corner with its arc.
struct Bend {
    Vec2 point, in, out;
    float turn = 0;     ///< radians, positive to the right
    float tangent = 0;  ///< metres from the corner to either end of the arc
};

Vec2 PointOf(const Corner& corner) {
    if (corner.size() != 2 && corner.size() != 3) throw std::invalid_argument("has a point that is not [x, z, radius]");
    return {corner[0], corner[1]};
}

// The ends of an open route keep a turn and tangent of zero. Their neighbour wraps round to the
// far end of the route, so the first `in` and the last `out` mean nothing there.
std::vector<Bend> Bends(const std::vector<Corner>& route, bool closed, float usualRadius) {
    const size_t count = route.size();
    std::vector<Bend> bends(count);
    for (size_t i = 0; i < count; ++i) {
        Bend& bend = bends[i];
        bend.point = PointOf(route[i]);
        const Vec2 in = bend.point - PointOf(route[(i + count - 1) % count]);
        const Vec2 out = PointOf(route[(i + 1) % count]) - bend.point;
        bend.in = Normalized(in);
        bend.out = Normalized(out);
        if (!closed && (i == 0 || i + 1 == count)) continue;

        // North followed by east gives atan2(1, 0), a quarter turn to the right; west would give a
        // negative one.
        bend.turn = std::atan2(Dot(bend.out, RightOf(bend.in)), Dot(bend.out, bend.in));
        const float perRadius = std::tan(std::abs(bend.turn) / 2);
        const float room = std::min(Length(in), Length(out)) / 2;
        // Half the shorter leg is the limit, so two arcs of the usual radius cannot overlap. With
        // legs of 100 and 60, a right angle and a usual radius of 50, the tangent is 30 and not
        // 50. A radius given in the route is never shortened; the constructor throws if it does
        // not fit.
        bend.tangent = route[i].size() == 3 ? route[i][2] * perRadius : std::min(usualRadius * perRadius, room);
    }
    return bends;
}

}  // namespace

Alignment::Alignment(const std::vector<Corner>& route, Ends ends, float usualRadius) : closed(ends == Ends::Closed) {
    if (route.size() < (ends == Ends::Open ? 2u : 3u)) throw std::invalid_argument("has too few points");
    const std::vector<Bend> bends = Bends(route, closed, usualRadius);
    const size_t legs = closed ? bends.size() : bends.size() - 1;
    for (size_t i = 0; i < legs; ++i) {
        const Bend &from = bends[i], &to = bends[(i + 1) % bends.size()];
        const float straight = Distance(from.point, to.point) - from.tangent - to.tangent;
        // Arcs that just meet leave a straight of about zero, which rounding may turn slightly
        // negative.
        if (straight < -Negligible)
            throw std::invalid_argument(
                fmt::format("has no room for its curves after [{}, {}]", from.point.x, from.point.y));
        if (ends != Ends::OnArcs || (i > 0 && i + 1 < legs))
            Append(from.point + from.out * from.tangent, from.out, straight, 0);
        if (to.tangent > Negligible) {
            // Taken back from the tangent, which may have been cut to fit.
            const float radius = to.tangent / std::tan(std::abs(to.turn) / 2);
            Append(to.point - to.in * to.tangent, to.in, radius * std::abs(to.turn), Sign(to.turn) / radius);
        }
    }
    if (elements.empty()) throw std::invalid_argument("has no length");
}

void Alignment::Append(Vec2 start, Vec2 direction, float elementLength, float curvature) {
    if (elementLength < Negligible) return;
    elements.push_back({length, elementLength, start, std::atan2(direction.x, direction.y), curvature});
    length += elementLength;
}

const Alignment::Element& Alignment::Locate(float& chainage) const {
    if (closed) chainage = Repeat(chainage, length);
    // Finds the first element that starts beyond the chainage; the one before it holds the place.
    // With starts at 0, 100 and 180, chainage 150 gives the second element and 50 metres along it.
    // On an open line, a chainage outside the range extends the first or last element.
    const auto after = std::ranges::upper_bound(elements, chainage, {}, &Element::chainage);
    const Element& element = after == elements.begin() ? *after : after[-1];
    chainage -= element.chainage;
    return element;
}

Vec2 Alignment::Point(float chainage, float offset) const {
    const Element& element = Locate(chainage);
    const float turn = element.curvature * chainage;
    // The chord points halfway between the headings at its ends. A quarter turn of radius 100 has
    // a chord of 141.4; a straight is treated apart because its curvature would divide by zero.
    const float chord = element.curvature == 0 ? chainage : 2 * std::sin(turn / 2) / element.curvature;
    return element.start + Heading(element.heading + turn / 2) * chord +
           RightOf(Heading(element.heading + turn)) * offset;
}

Vec2 Alignment::Direction(float chainage) const {
    const Element& element = Locate(chainage);
    return Heading(element.heading + element.curvature * chainage);
}

float Alignment::Project(Vec2 point) const {
    float best = 0, bestDistance = Infinity;
    for (float chainage = 0; chainage < length; chainage += ProjectionStep) {
        const float distance = Distance(Point(chainage), point);
        if (distance < bestDistance) best = chainage, bestDistance = distance;
    }
    // Samples 25 metres apart find the right stretch; each pass then moves along the tangent by
    // the part of the miss that lies in its direction.
    for (int i = 0; i < ProjectionRefinements; ++i) best += Dot(point - Point(best), Direction(best));
    return closed ? Repeat(best, length) : Clamp(best, 0, length);
}

}  // namespace Railway::Content
