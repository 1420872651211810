#pragma once

#include "content/map/MapPlan.h"

namespace Railway::Content {

/// The centre line of a railway or a road as a surveyor lays it out on the map: straights joined by circular arcs.
///
/// A place on it is a chainage, the metres from its start, and an offset to the right.
class Alignment {
public:
    /// A straight or an arc.
    struct Element {
        float chainage = 0;
        float length = 0;
        Vec2 start;
        float heading = 0;    ///< radians from north
        float curvature = 0;  ///< 1 / radius; positive turns right
    };

    enum class Ends {
        Open,
        Closed,
        OnArcs,  ///< without the first and the last straight
    };

    /// A corner without a radius takes `usualRadius`, or less where that does not fit. Throws `std::invalid_argument`
    /// with the rest of a sentence about the route when it cannot be laid out.
    Alignment(const std::vector<Corner>& route, Ends ends, float usualRadius = 0);

    float Length() const { return length; }
    bool IsClosed() const { return closed; }
    const std::vector<Element>& Elements() const { return elements; }

    Vec2 Point(float chainage, float offset = 0) const;
    Vec2 Direction(float chainage) const;
    /// The chainage nearest to a point.
    float Project(Vec2 point) const;

private:
    void Append(Vec2 start, Vec2 direction, float elementLength, float curvature);
    /// Also turns the chainage into metres along the element.
    const Element& Locate(float& chainage) const;

    std::vector<Element> elements;
    float length = 0;
    bool closed;
};

}  // namespace Railway::Content
