#include "game/traffic/RightOfWay.h"

#include "game/trains/LocomotiveController.h"
#include "game/trains/RailSignals.h"
#include "game/trains/TrackRoute.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSpawner.h"

#include <algorithm>
#include <unordered_map>

namespace Railway::Game {
namespace {

constexpr float StandingSpeed = 0.5f;  ///< m/s; a player who stands claims nothing ahead
constexpr float ClaimedSeconds = 30;   ///< of the player's travel
constexpr float LeastClaim = 300;      ///< metres
constexpr float Clearance = 90;        ///< metres before a junction at which the tracks are well apart
constexpr float Overrun = 30;          ///< metres of that which a late stop may use

/// The signal system's crossings by the segments that they lie on, built again whenever the list changes.
struct CrossingIndex {
    Ref<RailSignals> system;
    std::size_t count = 0;
    std::unordered_map<Ref<TrackSegment>, std::vector<TrackCrossing>> bySegment;

    static const CrossingIndex& Of(RailSignals& signals) {
        static CrossingIndex index;
        const std::vector<TrackCrossing>& crossings = signals.crossings;
        if (index.system == Ref<RailSignals>(signals) && index.count == crossings.size()) return index;
        index = {signals, crossings.size(), {}};
        for (const TrackCrossing& crossing : crossings) {
            index.bySegment[crossing.a].push_back(crossing);
            if (crossing.b != crossing.a) index.bySegment[crossing.b].push_back(crossing);
        }
        return index;
    }
};

}  // namespace

float RightOfWay::DistanceToWait(const std::vector<TrackSpan>& route, float progress, float stoppingDistance) {
    if (!WalkThePlayersWay()) return Infinity;

    float nearest = Infinity;
    const auto waitBefore = [&](float junction) {
        const float distance = junction - progress - Clearance;
        if (distance + Overrun >= stoppingDistance) nearest = std::min(nearest, distance);
    };
    for (std::size_t i = 1; i < route.size(); ++i)
        if (JoinsThePlayersWay(route[i - 1], route[i])) waitBefore(route[i].offset);

    const auto cross = [&](const TrackCursor& own, const TrackCursor& other) {
        if (!playersWay.TryLocate(other.segment, other.distance)) return;
        if (const auto at = TrackRoute::Locate(route, own, progress)) waitBefore(*at);
    };
    if (!RailSignals::Instance) return nearest;
    // The map lists a crossing for every place where two tracks foul each other, so only those on the player's way
    // are looked at.
    const CrossingIndex& index = CrossingIndex::Of(*RailSignals::Instance);
    for (const TrackSpan& span : playersWay.Spans()) {
        const auto found = index.bySegment.find(span.segment);
        if (found == index.bySegment.end()) continue;
        for (const TrackCrossing& diamond : found->second) {
            const TrackCursor a{diamond.a, diamond.da, 1}, b{diamond.b, diamond.db, 1};
            if (diamond.b == span.segment) cross(a, b);
            if (diamond.a == span.segment) cross(b, a);
        }
    }
    return nearest;
}

bool RightOfWay::WalkThePlayersWay() {
    const auto train = TrainSpawner::DeployedConsist();
    if (!train || train->IsEmpty() || train->Derailed()) return false;
    const float speed = std::abs(train->Speed());
    const float claim = speed < StandingSpeed ? 0 : LeastClaim + ClaimedSeconds * speed;
    const bool rearIsA = TrainSpawner::DeployedLocomotive()->TravelSign(StandingSpeed) < 0;
    playersWay.Walk(train->EndCouplerCursor(rearIsA).Reversed(), train->CouplerLength() + claim);
    return true;
}

bool RightOfWay::JoinsThePlayersWay(const TrackSpan& span, const TrackSpan& next) const {
    const std::vector<TrackSpan>& way = playersWay.Spans();
    const auto joinsHere = [&](const TrackSpan& before, const TrackSpan& after) {
        return after.segment == next.segment && after.direction == next.direction && before.segment != span.segment;
    };
    return std::ranges::adjacent_find(way, joinsHere) != way.end();
}

}  // namespace Railway::Game
