#include "content/map/railway/Railway.h"
#include "game/track/TrackSegment.h"
#include "game/trains/RailSignals.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>

namespace Railway::Content {

namespace {

constexpr float StarterAt = 120;     ///< metres beyond the middle of a platform or loading track
constexpr float StopApproach = 200;  ///< metres before a stop's platforms
constexpr float HomeInside = 10;     ///< metres inside a station's outermost switch
constexpr float WaitsShortOf = 9;    ///< metres before a red signal, where the front of a train that waits stands
/// Metres beyond the middle of a stop to the starter of the trains that run with the traffic. A train is served while a
/// car of it stands at the platform, so its cab may stand past the platform's end, and the driver's mirror looks back
/// from there: the starter stands beyond where such a cab stands, so that it is never in that view.
constexpr float StopStarterAt = PlatformLength / 2 + SiteLayout::CabReach + WaitsShortOf;
constexpr float WatchedBehind = 250;   ///< metres behind a signal in which trains that wait at it may be watched
constexpr float Overlap = 25;          ///< metres from a signal to the switch that it protects
constexpr float JunctionReach = 95;    ///< metres from a junction's switch to where its tracks are clear of each other
constexpr float ShortestBlock = 200;   ///< metres
constexpr float LongestBlock = 1000;   ///< metres
constexpr float StructureMargin = 30;  ///< metres
constexpr float MastClearance = 2.3f;  ///< metres from the axis of any track
constexpr float ShiftStep = 10;        ///< metres by which a signal steps back from a place where it cannot stand
/// Metres farther out than the other that the signal for running against the traffic stands: on one spot the two
/// heads, back to back, would grow into each other and each hide the other's lamps.
constexpr float SecondMastOut = 1.5f;
/// Metres from the end of a siding to the signal by which trains leave it.
constexpr float SidingSetback = SiteLayout::StandingRoom - StarterAt;
constexpr float HeadsApart = 1;  ///< metres between two signal heads, more than one is deep

/// Where a signal stands on a main track, and for which trains: `with` those that run with its traffic, `against`
/// those that run against it.
struct Spot {
    float chainage = 0;
    bool with = true, against = true;
};

/// Chooses where the signals of one main track stand.
///
/// A train that reverses runs against the traffic until a crossover takes it back, so most places have a signal for
/// either direction, and a stretch between two places is one block both ways: whoever enters it first holds the other
/// at its end. The places for trains with the traffic come first; those that only a train against it needs are added
/// where they do not crowd them. The signals for running against the traffic stand on the same outer side as the
/// others, beside them, which puts them on the driver's left.
class BlockPlanner {
public:
    BlockPlanner(const Country& country, const RailLayout::Track& track)
        : country(country), track(track), alignment(country.railway.lines[track.line].alignment) {
        for (const RailLayout::Track& siding : country.railway.tracks)
            if (siding.line == track.line && !siding.IsMain())
                for (const int direction : {1, -1})
                    dwarfs.push_back(
                        alignment.Point(direction > 0 ? siding.to - SidingSetback : siding.from + SidingSetback,
                                        siding.offset + static_cast<float>(direction) * RailSignal().sideOffset));
    }

    /// The most needed first, since a signal is left out where it would crowd one that already stands.
    std::vector<Spot> Plan() {
        for (const int direction : {track.traffic, -track.traffic}) {
            sense = static_cast<float>(direction);
            for (const Site& site : country.railway.sites)
                if (site.line == track.line && !site.Layout().platforms.empty()) OfferStarter(site);
            for (const RailLayout::Junction& junction : country.railway.junctions)
                if (junction.line == track.line) Offer(junction.chainage - sense * (JunctionReach + Overlap));
            for (const Site& site : country.railway.sites)
                if (site.line == track.line) ProtectSite(site);
            SplitLongBlocks();
        }
        return places;
    }

private:
    bool WithTraffic() const { return track.traffic == 0 || sense == static_cast<float>(track.traffic); }

    /// At a stop or at Central, the starter for the trains that turned back at a platform stands before the crossover
    /// that takes them back to their own track, and for them alone: the trains that run with the traffic towards that
    /// platform wait farther out, beyond that crossover, so that none of them can run in between a train that turned
    /// back and its crossover and wait there for the platform that the other holds.
    ///
    /// At a stop, the starter for the trains that run with the traffic is for them alone too: a train that came in
    /// against the traffic and waited at one beside it would stand where `HoldsAtStops` looks for a train that turned
    /// back, and two such trains at both ends would hold each other.
    void OfferStarter(const Site& site) {
        const float starter = site.chainage + sense * StarterAt;
        if (site.kind == SiteKind::Stop && WithTraffic())
            return Offer(site.chainage + sense * StopStarterAt, {.against = false});
        if ((site.kind != SiteKind::Stop && site.kind != SiteKind::Terminal) || WithTraffic()) return Offer(starter);
        Offer(starter, {.with = false});
        const Vec2 reach = site.Layout().Reach() * site.sense * sense;
        const float home = site.chainage + sense * (std::max(reach.x, reach.y) - HomeInside);
        const float own = sense;
        sense = -sense;
        if (!WaitsInWatch(site, home)) Offer(home);
        sense = own;
    }

    /// Whether trains that wait at a signal there, for trains of `sense`, would stand where the watch over the
    /// switches of another site or a junction behind them reaches: they would hold the trains that wait on the other
    /// track at that site's signals, which may be held by them in turn.
    bool WaitsInWatch(const Site& own, float chainage) const {
        const float from = chainage - sense * WatchedBehind;
        const auto within = [&](float low, float high) {
            return std::max(low, std::min(from, chainage)) <= std::min(high, std::max(from, chainage));
        };
        for (const Site& site : country.railway.sites) {
            if (&site == &own || site.line != track.line || site.Layout().links.empty()) continue;
            const Vec2 reach = site.Layout().Reach() * site.sense;
            if (within(site.chainage + std::min(reach.x, reach.y), site.chainage + std::max(reach.x, reach.y)))
                return true;
        }
        return std::ranges::any_of(country.railway.junctions, [&](const RailLayout::Junction& junction) {
            return junction.line == track.line && within(junction.chainage, junction.chainage);
        });
    }

    void ProtectSite(const Site& site) {
        const Vec2 reach = site.Layout().Reach() * site.sense * sense;
        const float approach = site.kind == SiteKind::Stop ? StopApproach : Overlap;
        const float place = site.chainage + sense * (std::min(reach.x, reach.y) - approach);
        if (!WaitsInWatch(site, place)) Offer(place);
        if (site.kind == SiteKind::Industry) Offer(site.chainage + sense * StarterAt);
    }

    void SplitLongBlocks() {
        std::vector<float> ends;
        for (const Spot& spot : places)
            if (WithTraffic() ? spot.with : spot.against) ends.push_back(spot.chainage);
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
        const auto roomAt = [&](float out) {
            const Vec2 mast = alignment.Point(chainage, track.offset + static_cast<float>(track.traffic) * out);
            return country.NearestTrack(mast).distance > MastClearance &&
                   country.NearestRoad(mast).distance > MastClearance;
        };
        const float out = RailSignal().sideOffset;
        return !country.railway.StructureAt(track.line, chainage, StructureMargin) && roomAt(out) &&
               (track.traffic == 0 || roomAt(out + SecondMastOut));
    }

    /// Whether the head of the signal for trains against the traffic there would stand on that of a siding's signal.
    bool MeetsSidingSignal(float chainage) const {
        const float out = RailSignal().sideOffset + SecondMastOut;
        const Vec2 head = alignment.Point(chainage, track.offset + static_cast<float>(track.traffic) * out);
        return std::ranges::any_of(dwarfs, [&](Vec2 dwarf) { return Distance(dwarf, head) < HeadsApart; });
    }

    void Offer(float chainage, Spot kind = {}) {
        while (!HasRoomForMast(chainage)) chainage -= sense * ShiftStep;
        if (alignment.IsClosed()) chainage = Repeat(chainage, alignment.Length());
        if (MeetsSidingSignal(chainage)) kind.against = false;
        if (!kind.with && !kind.against) return;
        const auto crowds = [&](const Spot& other) {
            return std::abs(other.chainage - chainage) < ShortestBlock &&
                   ((other.with && kind.with) || (other.against && kind.against));
        };
        kind.chainage = chainage;
        if (chainage >= 0 && chainage <= alignment.Length() && std::ranges::none_of(places, crowds))
            places.push_back(kind);
    }

    const Country& country;
    const RailLayout::Track& track;
    const Alignment& alignment;
    float sense = 1;  ///< of the trains that the place being offered is for
    std::vector<Spot> places;
    std::vector<Vec2> dwarfs;  ///< where the heads of the signals at the ends of the sidings beside the line may stand
};

/// Where one signal stands on the plain layout: `direction` is +1 for trains that run towards the segment's end.
struct Placed {
    int segment;
    float distance;
    int direction;
    bool withTraffic;  ///< not one for trains that run against the traffic of the track
};

/// Where two tracks come too close for two trains: the two legs beyond a switch, and the four arms of a diamond.
///
/// A block signal sees only its own block, so two trains may pass the signals on either side of a junction at the
/// same moment and meet on it. Each conflict is therefore given to the signal system as a set of crossings: a block
/// that runs over the conflict on one track watches every other leg of it, from the conflict back to the signals that
/// guard that leg. A train that has passed one of those signals so holds the others at red before it reaches the
/// junction, while a train that waits at one of them holds nobody, unless it waits on the main line where lines meet
/// or before a crossover between the main tracks (see `Watch`), or leaves a platform (see `IntoPlatform`).
class ConflictPlanner {
public:
    ConflictPlanner(const RailLayout& railway, const std::vector<Placed>& signals, float guard)
        : railway(railway), signals(signals), guard(guard), ends(railway.nodes.size()) {
        for (int i = 0; i < std::ssize(railway.segments); ++i) {
            ends[railway.segments[i].startNode].push_back({i, true});
            ends[railway.segments[i].endNode].push_back({i, false});
        }
    }

    std::vector<RailLayout::Diamond> Plan() {
        for (int node = 0; node < std::ssize(ends); ++node) {
            for (const int side : {0, 1}) {
                std::vector<End> legs;
                for (const End& end : ends[node])
                    if (SideOf(node, end) == side) legs.push_back(end);
                for (size_t i = 0; i < legs.size(); ++i)
                    for (size_t j = i + 1; j < legs.size(); ++j) {
                        // Through tracks come before the tracks that branch off them.
                        const Leg one = Into(std::min(legs[i], legs[j], BySegment)),
                                  other = Into(std::max(legs[i], legs[j], BySegment));
                        const bool junction = SegmentOf(one.segment).line != SegmentOf(other.segment).line;
                        if (const std::optional<PlatformWatch> into = IntoPlatform(one, other)) {
                            WatchFrom(one, other, 0);
                            WatchFrom(other, one, into->past, into->shortOf);
                        } else {
                            Watch({&one, 1}, {&other, 1}, junction || CrossesMainTracks(other.segment) ? Approach : 0);
                        }
                    }
            }
        }
        for (const auto& [a, b] : railway.diamonds) {
            const Leg aArms[] = {{a.segment, a.distance, 1}, {a.segment, a.distance, -1}};
            const Leg bArms[] = {{b.segment, b.distance, 1}, {b.segment, b.distance, -1}};
            Watch(aArms, bArms, Approach);
        }
        return std::move(found);
    }

private:
    struct End {
        int segment;
        bool atStart;
    };
    /// From a point of a segment, one way along it.
    struct Leg {
        int segment;
        float distance;
        int direction;
    };
    struct Piece {
        int segment;
        float low, high;
    };
    /// Where the watch over the track from a platform ends: `past` metres beyond that track's starter, towards the
    /// platform, or else `shortOf` metres before it.
    struct PlatformWatch {
        float past = 0, shortOf = ShortOfSignal;
    };

    static constexpr float Reach = 250;        ///< metres of a leg that are watched at most, short of its signals
    static constexpr float Approach = 450;     ///< metres before a main track's signal in which a train could not stop
    static constexpr float ShortOfSignal = 3;  ///< metres; a train that waits at the signal stands beyond it
    static constexpr int LongestWalk = 12;     ///< segments
    /// Metres past Central's starters, towards the platform, where a train that leaves the platform has set off.
    static constexpr float IntoPlatformReach = 50;

    const RailLayout::Segment& SegmentOf(int index) const { return railway.segments[index]; }

    /// Where a station's crossover joins the track that leads from a platform, how far towards the platform that
    /// track's trains are watched; none for another conflict. At Central, a train that leaves the platform is seen
    /// from as soon as it sets off, while one that stands at it is not: a train that turned back at the other platform
    /// and this one do not set off for the crossover at the same moment, nor does either hold the other while it
    /// stands. At a stop the watch ends before the starter, where a train waits while one that turned back moves up to
    /// the crossover (`HoldsAtStops`), so that neither holds the other: each point is watched for `guard` metres either
    /// way, and the front of a train that waits at the starter stands a few metres short of it.
    std::optional<PlatformWatch> IntoPlatform(const Leg& track, const Leg& link) const {
        const RailLayout::Segment& segment = SegmentOf(track.segment);
        if (!SegmentOf(link.segment).IsLink()) return std::nullopt;
        for (const Site& site : railway.sites)
            if (SegmentOf(link.segment).name.starts_with(site.id + " ") && !site.Layout().platforms.empty() &&
                (site.chainage - segment.ChainageAt(track.distance)) * static_cast<float>(track.direction) > 0)
                return site.kind == SiteKind::Stop ? PlatformWatch{.shortOf = guard + 1}
                                                   : PlatformWatch{.past = IntoPlatformReach};
        return std::nullopt;
    }

    /// A crossover between the main tracks, where the trains of the track that it joins may come at line speed, even
    /// through a station, since other trains keep no speed limits: they are seen from as far out as where lines meet.
    bool CrossesMainTracks(int segment) const {
        const RailLayout::Segment& link = SegmentOf(segment);
        return link.IsLink() && std::abs(link.startOffset) == MainTrackOffset &&
               std::abs(link.endOffset) == MainTrackOffset;
    }

    /// The side of the node on which the segment leaves it.
    int SideOf(int node, const End& end) const {
        const TrackCurve& curve = SegmentOf(end.segment).curve;
        const Vec3 leaving = end.atStart ? curve.GetPose(0).forward : -curve.GetPose(curve.Length()).forward;
        return Dot(leaving, railway.nodes[node].forward) > 0 ? 0 : 1;
    }

    static bool BySegment(const End& one, const End& other) { return one.segment < other.segment; }

    Leg Into(const End& end) const {
        return {end.segment, end.atStart ? 0 : SegmentOf(end.segment).curve.Length(), end.atStart ? 1 : -1};
    }

    /// Each leg of one track against each of the other. The first track is the main one: where lines meet, and at a
    /// crossover between the main tracks, its trains are seen from `approach` metres before its signals, as far as they
    /// need to stop at line speed, so that a train on the other track is held before it sets off for the conflict and
    /// never stops a main-line train that is already too near to stop.
    void Watch(std::span<const Leg> main, std::span<const Leg> other, float approach) {
        for (const Leg& near : main)
            for (const Leg& far : other) {
                WatchFrom(near, far, 0);
                WatchFrom(far, near, approach);
            }
    }

    void WatchFrom(const Leg& conflict, const Leg& watched, float approach, float shortOf = ShortOfSignal) {
        std::vector<Piece> pieces;
        Walk(watched, Reach, approach, shortOf, 0, pieces);
        for (const Piece& piece : pieces) {
            const int points = std::max(1, CeilToInt((piece.high - piece.low) / (2 * guard)));
            const float step = (piece.high - piece.low) / static_cast<float>(points);
            for (int k = 0; k < points; ++k)
                Add({{conflict.segment, conflict.distance}, {piece.segment, piece.low + step * (k + 0.5f)}});
        }
    }

    void Add(const RailLayout::Diamond& crossing) {
        const auto same = [&](const RailLayout::Diamond& other) {
            return other.a.segment == crossing.a.segment && other.b.segment == crossing.b.segment &&
                   std::abs(other.a.distance - crossing.a.distance) < 1 &&
                   std::abs(other.b.distance - crossing.b.distance) < 1;
        };
        if (crossing.a.segment != crossing.b.segment && std::ranges::none_of(found, same)) found.push_back(crossing);
    }

    /// Along the track from the leg's point until `left` metres are used up or `shortOf` metres before a signal that
    /// faces back towards it, and past the first such signal for `beyond` metres more when it is one for trains that
    /// run with the traffic. Beyond that signal only the same track counts: the approach of its trains, not the tracks
    /// that branch off it, where a waiting train would hold the conflict for nothing. Nor does a leg lead on from one
    /// line onto another's track that a train would run against the traffic to come this way: it would change lines
    /// from a track that it runs against the traffic of, where that line's other track takes it the same way with the
    /// traffic. The trains there run away from the conflict, and those that wait at the next signal would hold it.
    void Walk(const Leg& leg, float left, float beyond, float shortOf, int depth, std::vector<Piece>& pieces) const {
        const RailLayout::Segment& segment = SegmentOf(leg.segment);
        const float sign = static_cast<float>(leg.direction);
        float room = std::min(left, leg.direction > 0 ? segment.curve.Length() - leg.distance : leg.distance);
        std::vector<std::pair<float, bool>> facing;
        for (const Placed& signal : signals) {
            const float along = (signal.distance - leg.distance) * sign;
            if (signal.segment == leg.segment && signal.direction == -leg.direction && along >= 0 && along < room)
                facing.emplace_back(along, signal.withTraffic);
        }
        std::ranges::sort(facing);
        for (const auto& [along, withTraffic] : facing) {
            if (beyond > 0 && withTraffic) {
                left = along + beyond;
                beyond = -1;
            } else if (beyond >= 0) {
                left = std::max(0.f, along - shortOf);
                break;
            }
        }
        room = std::min(room, left);
        const float to = leg.distance + sign * room;
        if (room > 0) pieces.push_back({leg.segment, std::min(leg.distance, to), std::max(leg.distance, to)});
        if (room >= left || depth >= LongestWalk) return;

        const int node = leg.direction > 0 ? segment.endNode : segment.startNode;
        const int arrivedOn = SideOf(node, {leg.segment, leg.direction < 0});
        const auto sameTrack = [&](const End& next) {
            return !SegmentOf(next.segment).IsLink() && SegmentOf(next.segment).line == segment.line;
        };
        const auto comesAgainstTraffic = [&](const End& next) {
            const RailLayout::Segment& onto = SegmentOf(next.segment);
            return onto.line != segment.line && onto.traffic != 0 && Into(next).direction == onto.traffic;
        };
        for (const End& next : ends[node])
            if (next.segment != leg.segment && SideOf(node, next) != arrivedOn && (beyond >= 0 || sameTrack(next)) &&
                !comesAgainstTraffic(next))
                Walk(Into(next), left - room, beyond, shortOf, depth + 1, pieces);
    }

    const RailLayout& railway;
    const std::vector<Placed>& signals;
    const float guard;
    std::vector<std::vector<End>> ends;  ///< by node
    std::vector<RailLayout::Diamond> found;
};

Placed AddSignal(MapBuild& map, Object& parent, const RailLayout::Track& track, float chainage, int direction,
                 bool dwarf) {
    const RailLayout::Point point = map.country.railway.Locate(track.line, chainage, track.offset).value();
    const Vec3 position = map.country.railway.segments[point.segment].curve.GetPosition(point.distance);
    auto& signal = parent.AddChild(fmt::format("Signal {}", parent.Children().size()), position).Add<RailSignal>();
    signal.segment = map.segments[point.segment];
    signal.distance = point.distance;
    signal.direction = direction;
    signal.dwarf = dwarf;
    if (direction != track.traffic && track.traffic != 0) signal.sideOffset = -(signal.sideOffset + SecondMastOut);
    return {point.segment, point.distance, direction, direction == track.traffic || track.traffic == 0};
}

/// A dwarf signal at each end by which trains leave the siding.
void SignalSiding(MapBuild& map, Object& parent, const RailLayout::Track& track, std::vector<Placed>& placed) {
    const RailLayout& railway = map.country.railway;
    for (const int direction : {1, -1}) {
        const float chainage = direction > 0 ? track.to - SidingSetback : track.from + SidingSetback;
        const RailLayout::Segment& last = railway.segments[railway.Locate(track.line, chainage, track.offset)->segment];
        const bool leadsOn = railway.nodes[direction > 0 ? last.endNode : last.startNode].segments > 1;
        if (leadsOn && track.traffic != -direction)
            placed.push_back(AddSignal(map, parent, track, chainage, direction, true));
    }
}

/// At a stop, a train that turned back moves up from the platform to its starter before the crossover that takes it
/// onto the other track, where the trains that do not stop come at line speed. While it stands there, or on its way,
/// the starter of that track shows red, and the crossover's watch ends at that starter: the through train waits at
/// the platform's end instead of coming on while the other sets off. A train that stands at its platform stands short
/// of the stretch that is watched and holds nobody.
std::vector<RailLayout::Diamond> HoldsAtStops(const RailLayout& railway, float guard) {
    constexpr float PastStarter = 10;  ///< metres: in the starter's block only
    /// Metres from the middle: beyond a train that stands at the platform, up to the front of one at the starter.
    constexpr float MovedUpFrom = 60, MovedUpTo = StarterAt - WaitsShortOf;
    // Each point is watched for `guard` metres either way.
    const float movedUp[] = {MovedUpFrom + guard, MovedUpTo - guard};
    std::vector<RailLayout::Diamond> found;
    for (const Site& site : railway.sites) {
        if (site.kind != SiteKind::Stop) continue;
        for (const RailLayout::Track& track : railway.tracks) {
            if (track.line != site.line || !track.IsMain()) continue;
            const float along = static_cast<float>(track.traffic);
            const auto starter =
                railway.Locate(site.line, site.chainage + along * (StopStarterAt + PastStarter), track.offset);
            for (const float z : movedUp) {
                const auto turnedBack = railway.Locate(site.line, site.chainage + along * z, -track.offset);
                if (starter && turnedBack) found.push_back({*starter, *turnedBack});
            }
        }
    }
    return found;
}

}  // namespace

void BuildSignals(MapBuild& map) {
    Object& parent = map.root.AddChild("Signals");
    std::vector<Placed> placed;
    for (const RailLayout::Track& track : map.country.railway.tracks) {
        if (!track.IsMain()) {
            SignalSiding(map, parent, track, placed);
            continue;
        }
        for (const auto& [chainage, with, against] : BlockPlanner(map.country, track).Plan()) {
            if (with) placed.push_back(AddSignal(map, parent, track, chainage, track.traffic, false));
            if (against) placed.push_back(AddSignal(map, parent, track, chainage, -track.traffic, false));
        }
    }
    auto& system = parent.Add<RailSignals>();
    std::vector<RailLayout::Diamond> crossings = map.country.railway.diamonds;
    std::ranges::move(ConflictPlanner(map.country.railway, placed, system.crossingGuard).Plan(),
                      std::back_inserter(crossings));
    std::ranges::move(HoldsAtStops(map.country.railway, system.crossingGuard), std::back_inserter(crossings));
    for (const auto& [a, b] : crossings)
        system.crossings.push_back({map.segments[a.segment], a.distance, map.segments[b.segment], b.distance});
}

}  // namespace Railway::Content
