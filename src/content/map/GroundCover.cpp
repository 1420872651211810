#include "content/map/GroundCover.h"

namespace Railway::Content {

void GroundCover::Reserve(const Area& area) {
    // Half a step more, because a place is judged by the point nearest to it.
    const Area grown = area.Grown(Spacing / 2);
    spots.ForEachIn(grown.Extent(), [&](Spot& spot, Vec2 point) { spot.reserved |= grown.Contains(point); });
}

void GroundCover::Paint(const Area& area, Soil soil) {
    spots.ForEachIn(area.Extent(), [&](Spot& spot, Vec2 point) {
        if (area.Contains(point)) spot = {soil, true};
    });
}

}  // namespace Railway::Content
