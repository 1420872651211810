/*
 * Records the route ahead of a cursor as a list of spans and answers questions about it
 * afterwards. `Walk` works on a copy of the cursor and chains the spans by `offset`, the path
 * length before each. `TryLocate` turns a segment point into a path distance and `PointAt` goes
 * from path distance to world point, both from the stored spans until the next `Walk`.
 */
#include "game/track/TrackPathWalker.h"

#include "game/track/TrackNavigator.h"

#include <algorithm>

namespace Railway {

namespace {

constexpr float SpanTolerance = 0.001f;  // metres
constexpr int UsualSpans = 16;

}  // namespace

std::optional<float> TrackSpan::Contains(Ref<TrackSegment> on, float distance) const {
    if (on != segment || distance < Low() - SpanTolerance || distance > High() + SpanTolerance) return std::nullopt;
    // For a span from 30 to 10 with direction -1 and offset 5, segment distance 25 gives 5 + 5 =
    // 10. The `max` keeps a point admitted by the tolerance just before `from` at the offset
    // itself.
    return offset + std::max(0.0f, (distance - from) * static_cast<float>(direction));
}

float TrackSpan::SegmentDistanceAt(float pathDistance) const {
    return from + std::clamp(pathDistance - offset, 0.0f, Length()) * static_cast<float>(direction);
}

TrackPathWalker::TrackPathWalker() {
    spans.reserve(UsualSpans);
}

void TrackPathWalker::Walk(const TrackCursor& start, float maxDistance) {
    spans.clear();
    stopNode = nullptr;
    length = 0;
    stop = start.IsValid() ? TrackStop::None : TrackStop::Broken;
    if (stop != TrackStop::None) return;

    float remaining = std::max(0.0f, maxDistance);
    TrackCursor cursor = start;
    while (spans.size() < MaxSpans) {
        const float segmentLength = cursor.segment->Length();
        const float from = std::clamp(cursor.distance, 0.0f, segmentLength);
        const float room = cursor.direction > 0 ? segmentLength - from : from;
        const float step = std::min(room, remaining);
        // A walk of zero length still leaves one empty span, so the start can be located.
        spans.push_back({cursor.segment, from, from + step * static_cast<float>(cursor.direction), cursor.direction,
                         length, room <= step ? cursor.NodeAhead() : Ref<TrackNode>()});
        length += step;
        remaining -= step;
        // Tested before the crossing, so a walk that ends exactly at a node records it as
        // `exitNode` but reports no stop there.
        if (remaining <= 0) return;

        const NodeCrossing crossing = TrackNavigator::TryCross(*cursor.segment, cursor.direction);
        if (crossing.stop != TrackStop::None) {
            stop = crossing.stop;
            stopNode = crossing.node;
            return;
        }
        cursor = crossing.next;
    }
    // The span limit was reached, as on a long enough lap of a closed loop; `stopNode` stays null.
    stop = TrackStop::Broken;
}

std::optional<float> TrackPathWalker::TryLocate(Ref<TrackSegment> segment, float distance) const {
    for (const TrackSpan& span : spans)
        if (const auto pathDistance = span.Contains(segment, distance)) return pathDistance;
    return std::nullopt;
}

Vec3 TrackPathWalker::PointAt(float pathDistance) const {
    if (spans.empty()) return Vec3(0);
    // End offsets never decrease, so the first match is the holder. With spans of 20 m and 30 m,
    // 20 falls on the end of the first and 30 lies 10 m into the second; a negative distance
    // clamps to the start.
    const auto holder =
        std::ranges::find_if(spans, [&](const TrackSpan& span) { return span.EndOffset() >= pathDistance; });
    const TrackSpan& span = holder != spans.end() ? *holder : spans.back();
    return span.segment->GetPosition(span.SegmentDistanceAt(pathDistance));
}

}  // namespace Railway
