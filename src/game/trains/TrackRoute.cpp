#include "game/trains/TrackRoute.h"

#include "game/track/RailSwitch.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainManager.h"

#include <algorithm>

namespace Railway {

bool TrackRoute::LiesAhead(const TrackCursor& start, const TrackSegment& target, float targetDistance) {
    const float distance = Clamp(targetDistance, 0, target.Length());
    return start.segment == &target && (distance - start.distance) * start.direction >= 0;
}

float TrackRoute::BuildSpans(std::span<const RouteStep> steps, const TrackCursor& start, float targetDistance,
                             float stopOffset, std::vector<TrackSpan>& spans) {
    spans.clear();
    float offset = 0;
    for (const RouteStep& step : steps) {
        const float length = step.segment->Length();
        TrackSpan span{step.segment, step.dir > 0 ? 0 : length, step.dir > 0 ? length : 0, step.dir, offset, nullptr};
        if (&step == &steps.front()) span.from = start.distance;
        if (&step == &steps.back()) {
            span.to = Clamp(Clamp(targetDistance, 0, length) + stopOffset * step.dir, 0, length);
            if ((span.to - span.from) * step.dir < 0) span.to = span.from;
        } else {
            span.exitNode = step.ExitNode();
        }
        offset = span.EndOffset();
        spans.push_back(span);
    }
    return offset;
}

namespace {

/// The first span that passes the place beyond `after`, and the path distance there.
std::pair<const TrackSpan*, float> Find(const std::vector<TrackSpan>& spans, const TrackCursor& place, float after) {
    for (const TrackSpan& span : spans)
        if (const auto distance = span.Contains(place.segment, place.distance); distance && *distance > after)
            return {&span, *distance};
    return {nullptr, 0};
}

constexpr float TouchTolerance = 1;  ///< metres
constexpr float Rolling = 0.1f;      ///< m/s
/// Metres from a switch within which a vehicle on one of two tracks that join there stands in the way of a train that
/// comes in over the other: the tracks part slowly, and two vehicles pass each other only some 40 m from the switch.
constexpr float Fouling = 40;
/// Metres ahead within which the vehicles themselves are looked for, not only the ends of their trains.
constexpr float BodyHorizon = 600;

/// The path distance to the nearest place beyond `progress` and within the horizon where one of the other train's
/// vehicles stands on the route, or in its way where another track joins it. A train that comes onto the route or
/// crosses it can lie across it with both of its ends elsewhere.
float NearestVehicle(const std::vector<TrackSpan>& spans, const TrainConsist& other, float progress) {
    float nearest = Infinity;
    for (const Ref<RailVehicle>& vehicle : other.Vehicles()) {
        for (const TrackCursor* bogie : {&vehicle->BogieA(), &vehicle->BogieB()}) {
            if (!bogie->segment) continue;
            for (size_t i = 0; i < spans.size() && spans[i].offset <= progress + BodyHorizon; ++i) {
                const TrackSpan& span = spans[i];
                if (const auto at = span.Contains(bogie->segment, bogie->distance)) {
                    if (*at > progress) nearest = std::min(nearest, *at);
                    continue;
                }
                const bool alongRoute =
                    bogie->segment == span.segment || (i + 1 < spans.size() && bogie->segment == spans[i + 1].segment);
                if (alongRoute || !span.exitNode || span.EndOffset() <= progress) continue;
                const TrackSegment& on = *bogie->segment;
                const bool atStart = on.StartNode() == span.exitNode && bogie->distance < Fouling;
                const bool atEnd = on.EndNode() == span.exitNode && on.Length() - bogie->distance < Fouling;
                if (!atStart && !atEnd) continue;
                const TrackNode::Side arrival =
                    span.direction > 0 ? span.segment->EndSide() : span.segment->StartSide();
                const auto& joining = span.exitNode->GetSegments(arrival);
                if (std::ranges::find(joining, bogie->segment) != joining.end())
                    nearest = std::min(nearest, span.EndOffset() - Fouling);
            }
        }
    }
    return nearest - progress;
}

}  // namespace

std::optional<float> TrackRoute::Locate(const std::vector<TrackSpan>& spans, const TrackCursor& place, float after) {
    if (const auto [span, distance] = Find(spans, place, after); span) return distance;
    return {};
}

float TrackRoute::GapAhead(const std::vector<TrackSpan>& spans, const TrainConsist& own, float progress) {
    float nearest = Infinity;
    if (!TrainManager::Instance || own.IsEmpty()) return nearest;
    const Vec3 ownPlace = own.EndCouplerCursor(true).Position();
    for (const auto& other : TrainManager::Instance->Consists()) {
        if (other.get() == &own || other->IsEmpty()) continue;
        for (const bool endA : {true, false}) {
            const TrackCursor end = other->EndCouplerCursor(endA);
            const auto [span, at] = Find(spans, end, progress - TouchTolerance);
            if (!span) continue;
            // A train that comes the other way closes the gap from its end too, so each has half of it to stop in;
            // a standing train leaves all of it.
            const float outward = endA ? other->Speed() : -other->Speed();
            const bool oncoming = outward * static_cast<float>(end.direction * span->direction) < -Rolling;
            nearest = std::min(nearest, (at - progress) / (oncoming ? 2 : 1));
        }
        const float bodiesApart = own.CouplerLength() + other->CouplerLength() + BodyHorizon;
        if (Distance(other->EndCouplerCursor(true).Position(), ownPlace) < bodiesApart)
            nearest = std::min(nearest, NearestVehicle(spans, *other, progress));
    }
    return nearest;
}

Ref<RailSwitch> TrackRoute::FacingSwitchAfter(const std::vector<TrackSpan>& spans, std::size_t index) {
    if (index + 1 >= spans.size() || !spans[index].exitNode) return nullptr;
    const Ref<RailSwitch> railSwitch = spans[index].exitNode->Switch();
    if (!railSwitch || !railSwitch->IsValid()) return nullptr;
    const auto& branches = railSwitch->Branches();
    return std::ranges::find(branches, spans[index + 1].segment) != branches.end() ? railSwitch : nullptr;
}

}  // namespace Railway
