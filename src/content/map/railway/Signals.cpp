#include "content/map/railway/Railway.h"
#include "game/track/RailSignals.h"
#include "game/track/TrackSegment.h"

#include <fmt/format.h>

#include <algorithm>

namespace Railway::Content {

namespace {

constexpr float StarterAt = 120;       ///< metres beyond the middle of a platform or loading track
constexpr float StopApproach = 200;    ///< metres before a stop's platforms
constexpr float Overlap = 25;          ///< metres from a signal to the switch that it protects
constexpr float JunctionReach = 95;    ///< metres from a junction's switch to where its tracks are clear of each other
constexpr float ShortestBlock = 200;   ///< metres
constexpr float LongestBlock = 1000;   ///< metres
constexpr float StructureMargin = 30;  ///< metres
constexpr float MastClearance = 2.3f;  ///< metres from the axis of any track
constexpr float ShiftStep = 10;        ///< metres by which a signal steps back from a place where it cannot stand

/// Chooses where the signals of one main track stand. Places are chainages.
class BlockPlanner {
public:
    BlockPlanner(const Country& country, const RailLayout::Track& track)
        : country(country), track(track), alignment(country.railway.lines[track.line].alignment),
          sense(static_cast<float>(track.traffic)) {}

    /// The most needed first, since a signal is left out where it would crowd one that already stands.
    std::vector<float> Plan() {
        for (const Site& site : country.railway.sites)
            if (site.line == track.line && !site.Layout().platforms.empty()) Offer(site.chainage + sense * StarterAt);
        for (const RailLayout::Junction& junction : country.railway.junctions)
            if (junction.line == track.line) Offer(junction.chainage - sense * (JunctionReach + Overlap));
        for (const Site& site : country.railway.sites)
            if (site.line == track.line) ProtectSite(site);
        SplitLongBlocks();
        return places;
    }

private:
    void ProtectSite(const Site& site) {
        const Vec2 reach = site.Layout().Reach() * site.sense * sense;
        const float approach = site.kind == SiteKind::Stop ? StopApproach : Overlap;
        Offer(site.chainage + sense * (std::min(reach.x, reach.y) - approach));
        if (site.kind == SiteKind::Industry) Offer(site.chainage + sense * StarterAt);
    }

    void SplitLongBlocks() {
        std::vector<float> ends = places;
        std::ranges::sort(ends);
        if (ends.empty() || !alignment.IsClosed()) {
            ends.insert(ends.begin(), 0);
            ends.push_back(alignment.Length());
        } else {
            ends.push_back(ends.front() + alignment.Length());
        }
        for (size_t i = 0; i + 1 < ends.size(); ++i) {
            const int blocks = CeilToInt((ends[i + 1] - ends[i]) / LongestBlock);
            for (int k = 1; k < blocks; ++k) Offer(Lerp(ends[i], ends[i + 1], static_cast<float>(k) / blocks));
        }
    }

    bool HasRoomForMast(float chainage) const {
        const Vec2 mast = alignment.Point(chainage, track.offset + sense * RailSignal().sideOffset);
        return !country.railway.StructureAt(track.line, chainage, StructureMargin) &&
               country.NearestTrack(mast).distance > MastClearance &&
               country.NearestRoad(mast).distance > MastClearance;
    }

    void Offer(float chainage) {
        while (!HasRoomForMast(chainage)) chainage -= sense * ShiftStep;
        if (alignment.IsClosed()) chainage = Repeat(chainage, alignment.Length());
        const auto crowds = [&](float other) { return std::abs(other - chainage) < ShortestBlock; };
        if (chainage >= 0 && chainage <= alignment.Length() && std::ranges::none_of(places, crowds))
            places.push_back(chainage);
    }

    const Country& country;
    const RailLayout::Track& track;
    const Alignment& alignment;
    const float sense;
    std::vector<float> places;
};

void AddSignal(MapBuild& map, Object& parent, const RailLayout::Track& track, float chainage, int direction,
               bool dwarf) {
    const RailLayout::Point point = map.country.railway.Locate(track.line, chainage, track.offset).value();
    const Vec3 position = map.country.railway.segments[point.segment].curve.GetPosition(point.distance);
    auto& signal = parent.AddChild(fmt::format("Signal {}", parent.Children().size()), position).Add<RailSignal>();
    signal.segment = map.segments[point.segment];
    signal.distance = point.distance;
    signal.direction = direction;
    signal.dwarf = dwarf;
}

/// A dwarf signal at each end by which trains leave the siding.
void SignalSiding(MapBuild& map, Object& parent, const RailLayout::Track& track) {
    constexpr float Setback = SiteLayout::StandingRoom - StarterAt;
    const RailLayout& railway = map.country.railway;
    for (const int direction : {1, -1}) {
        const float chainage = direction > 0 ? track.to - Setback : track.from + Setback;
        const RailLayout::Segment& last = railway.segments[railway.Locate(track.line, chainage, track.offset)->segment];
        const bool leadsOn = railway.nodes[direction > 0 ? last.endNode : last.startNode].segments > 1;
        if (leadsOn && track.traffic != -direction) AddSignal(map, parent, track, chainage, direction, true);
    }
}

}  // namespace

void BuildSignals(MapBuild& map) {
    Object& parent = map.root.AddChild("Signals");
    for (const RailLayout::Track& track : map.country.railway.tracks) {
        if (!track.IsMain()) {
            SignalSiding(map, parent, track);
            continue;
        }
        for (const float chainage : BlockPlanner(map.country, track).Plan())
            AddSignal(map, parent, track, chainage, track.traffic, false);
    }
    auto& system = parent.Add<RailSignals>();
    for (const auto& [a, b] : map.country.railway.diamonds)
        system.crossings.push_back({map.segments[a.segment], a.distance, map.segments[b.segment], b.distance});
}

}  // namespace Railway::Content
