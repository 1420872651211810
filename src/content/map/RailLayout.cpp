/*
 * Turns the plan into a graph of nodes and track curves. Lines and sites first record their tracks
 * and the chainages at which these must be cut; then each track is laid between its cuts, links
 * follow, and crossings are searched last. Places are held as (offset, chainage) of a line until
 * `Lay` turns them into points, and segments are connected solely by ending at the same node.
 * Later stages read what earlier ones stored, so the order in the constructor matters.
 */
#include "content/map/RailLayout.h"

#include <fmt/format.h>

#include <algorithm>

namespace Railway::Content {

namespace {

constexpr float LongestSegment = 260;      ///< metres; also the unit in which track detail is streamed
constexpr float ShortestSegment = 14;      ///< metres, unless two switches are closer
constexpr float SameNode = 0.25f;          ///< metres
constexpr float PlacementTolerance = 30;   ///< metres by which the plan may miss a line
constexpr float JunctionTolerance = 0.1f;  ///< metres by which a branch may
constexpr float DiamondProbe = 4;          ///< metres of curve that count as straight when looking for diamonds

/// Where two straight pieces cross on the map, as a share of each.
std::optional<Vec2> Crossing(Vec2 a, Vec2 aEnd, Vec2 b, Vec2 bEnd) {
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float area = cross(aEnd - a, bEnd - b);
    if (std::abs(area) < TinyLength) return std::nullopt;
    // Solves a + s * (aEnd - a) = b + t * (bEnd - b) for s and t. The pieces (0, 0) to (4, 0) and
    // (1, -1) to (1, 3) have the area 16 and give 4 / 16 = 0.25 for each.
    const Vec2 shares = Vec2(cross(b - a, bEnd - b), cross(b - a, aEnd - a)) / area;
    // The end is left out because it is the start of the next piece, which would otherwise report
    // the same crossing.
    if (shares.x < 0 || shares.x >= 1 || shares.y < 0 || shares.y >= 1) return std::nullopt;
    return shares;
}

/// Where two curves cross, in metres along each.
std::optional<Vec2> Crossing(const TrackCurve& a, const TrackCurve& b) {
    const auto at = [](const TrackCurve& curve, float distance) { return OnMap(curve.GetPosition(distance)); };
    for (float da = 0; da < a.Length(); da += DiamondProbe) {
        const Vec2 from = at(a, da), to = at(a, da + DiamondProbe);
        if (!b.WorldBounds().Contains(a.GetPosition(da))) continue;
        for (float db = 0; db < b.Length(); db += DiamondProbe)
            if (const auto shares = Crossing(from, to, at(b, db), at(b, db + DiamondProbe)))
                return Vec2(da, db) + *shares * DiamondProbe;
    }
    return std::nullopt;
}

}  // namespace

/// The chainages at which tracks are cut into segments. Every segment costs draw calls, so there are as few as can be.
struct RailLayout::Joints {
    struct Joint {
        int line;
        float offset, chainage;
    };

    std::vector<Joint> required;

    /// A track's ends, its required joints, the ends of arcs, and as many more as keep segments short; in order.
    std::vector<float> Of(const Track& track, const Alignment& alignment) const {
        const auto onTrack = [&](float chainage) { return chainage > track.from && chainage < track.to; };
        std::vector<float> fixed{track.from, track.to};
        // Offsets are compared exactly, so a joint has to be recorded with the same product that
        // gave the track its offset, as `AddSite` does for sidings.
        for (const Joint& joint : required)
            if (joint.line == track.line && joint.offset == track.offset && onTrack(joint.chainage))
                fixed.push_back(joint.chainage);
        for (const Alignment::Element& element : alignment.Elements()) {
            // Arc ends are optional: one that lies within 14 m of a joint already taken, even of
            // another arc end, is left out.
            const auto crowds = [&](float joint) { return std::abs(joint - element.chainage) < ShortestSegment; };
            if (onTrack(element.chainage) && std::ranges::none_of(fixed, crowds)) fixed.push_back(element.chainage);
        }
        std::ranges::sort(fixed);

        std::vector<float> all{fixed.front()};
        for (const float joint : fixed) {
            const float previous = all.back();
            // This also passes over the first entry, which `all` starts with. Joints this close
            // would give a segment whose two ends fall on one node.
            if (joint - previous < SameNode) continue;
            // A gap of 600 m becomes 3 pieces of 200 m.
            const int pieces = CeilToInt((joint - previous) / LongestSegment);
            for (int i = 1; i <= pieces; ++i) all.push_back(Lerp(previous, joint, static_cast<float>(i) / pieces));
        }
        return all;
    }
};

RailLayout::RailLayout(const MapPlan& plan) : grades(plan.sites) {
    Joints joints;
    for (const LinePlan& line : plan.lines) AddLine(line, joints);
    for (const SitePlan& site : plan.sites) AddSite(site, joints);
    for (const StructurePlan& structure : plan.structures) {
        const int line = LineNamed(structure.line, "structure", structure.id);
        const float middle = Pin(line, structure.at, PlacementTolerance, "structure", structure.id);
        structures.push_back(
            {structure.id, structure.kind, line, middle - structure.length / 2, middle + structure.length / 2});
    }
    // Waits until all joints are known, since a later line or site may cut an earlier track.
    for (const Track& track : tracks) LayTrack(track, joints.Of(track, lines[track.line].alignment));
    // Links come after the tracks they leave, so that they take over the nodes and directions of
    // these.
    for (const Site& site : sites) LayLinks(site);
    FindDiamonds();
}

// Searches the lines added so far, so in the plan a branch must come after the lines it joins.
int RailLayout::LineNamed(std::string_view id, std::string_view kind, std::string_view user) const {
    const auto found = std::ranges::find(lines, id, &Line::id);
    if (found == lines.end()) RejectPlan(kind, user, fmt::format("names the unknown line \"{}\"", id));
    return static_cast<int>(found - lines.begin());
}

float RailLayout::Pin(int line, Vec2 point, float tolerance, std::string_view kind, std::string_view user) const {
    const Alignment& alignment = lines[line].alignment;
    const float chainage = alignment.Project(point);
    const float miss = Distance(alignment.Point(chainage), point);
    if (miss > tolerance)
        RejectPlan(kind, user, fmt::format("misses the line \"{}\" by {:.1f} m", lines[line].id, miss));
    return chainage;
}

void RailLayout::AddLine(const LinePlan& plan, Joints& joints) {
    const int line = static_cast<int>(lines.size());
    try {
        lines.push_back({plan.id, {plan.route, plan.closed ? Alignment::Ends::Closed : Alignment::Ends::OnArcs}});
    } catch (const std::invalid_argument& mistake) {
        RejectPlan("line", plan.id, mistake.what());
    }
    const Alignment& alignment = lines.back().alignment;
    for (const int traffic : {1, -1})
        tracks.push_back(
            {plan.id, line, MainTrackOffset * static_cast<float>(traffic), 0, alignment.Length(), traffic});
    if (plan.closed) return;

    for (const auto& [name, end] : {std::pair(plan.from, 0.f), std::pair(plan.to, alignment.Length())}) {
        const int parent = LineNamed(name, "line", plan.id);
        const float chainage = Pin(parent, alignment.Point(end), JunctionTolerance, "line", plan.id);
        // The parent is cut on both main tracks, so that it has nodes there for the two tracks of
        // the branch to share.
        for (const float offset : {MainTrackOffset, -MainTrackOffset})
            joints.required.push_back({parent, offset, chainage});
        junctions.insert(junctions.end(), {{parent, chainage}, {line, end}});
    }
}

void RailLayout::AddSite(const SitePlan& plan, Joints& joints) {
    const int line = LineNamed(plan.line, "site", plan.id);
    const float chainage = Pin(line, plan.at, PlacementTolerance, "site", plan.id);
    const bool turned = plan.side == LineSide::Left;
    const float sense = turned ? -1 : 1;
    // No segment is laid at this stage, so `PlaceAt` takes the height from the grade surface. The
    // step down leads from the rails to the ground.
    const Place frame = PlaceAt(line, chainage).Moved(0, -RailAboveGround, 0, turned ? 180 : 0);
    const SiteLayout& layout =
        sites.emplace_back(plan.id, plan.kind, frame, line, chainage, sense, plan.throughLoop).Layout();

    // Records a joint at (x, z) of the site's frame and returns its chainage. On a turned site at
    // chainage 500, the place (6, -40) becomes offset -6 at chainage 540. A closed line gets no
    // wrapping at its seam either: the plan is rejected.
    const auto cut = [&](float x, float z) {
        const float joint = chainage + sense * z;
        if (joint < 0 || joint > lines[line].alignment.Length())
            RejectPlan("site", plan.id, "reaches past the start or the end of its line");
        joints.required.push_back({line, sense * x, joint});
        return joint;
    };
    for (const float x : layout.servedTracks) cut(x, -SiteLayout::StandingRoom), cut(x, SiteLayout::StandingRoom);
    for (const SiteLayout::Link& link : layout.links) cut(link.from.x, link.from.y), cut(link.to.x, link.to.y);
    for (const SiteLayout::Siding& siding : layout.sidings) {
        const float a = cut(siding.x, siding.from), b = cut(siding.x, siding.to);
        // On a turned site the chainages swap their order and the traffic its direction; 0 still
        // means both ways.
        tracks.push_back({fmt::format("{} {}", plan.id, layout.sidingName), line, sense * siding.x, std::min(a, b),
                          std::max(a, b), turned ? -siding.traffic : siding.traffic});
    }
}

void RailLayout::LayTrack(const Track& track, const std::vector<float>& joints) {
    for (size_t i = 0; i + 1 < joints.size(); ++i)
        Lay(track.name, track.line, {track.offset, joints[i]}, {track.offset, joints[i + 1]}, track.traffic);
}

void RailLayout::LayLinks(const Site& site) {
    for (const SiteLayout::Link& link : site.Layout().links) {
        Vec2 start = Vec2(0, site.chainage) + link.from * site.sense,
             end = Vec2(0, site.chainage) + link.to * site.sense;
        // A segment has to run with the chainage, and on a turned site the link's start may have
        // the higher one.
        if (start.y > end.y) std::swap(start, end);
        Lay(site.id + " link", site.line, start, end, 0);
    }
}

/// Both ends are (offset, chainage).
void RailLayout::Lay(const std::string& name, int line, Vec2 start, Vec2 end, int traffic) {
    const Alignment& alignment = lines[line].alignment;
    const auto join = [&](Vec2 place) {
        const Vec2 point = alignment.Point(place.y, place.x);
        const Vec3 forward = grades.Along(point, alignment.Direction(place.y));
        const int node = NodeAt(grades.Lift(point), forward);
        // The node's direction replaces the track's own, so that curves meeting there share a
        // tangent. The sign turns it round when the node was made by a track heading the other
        // way.
        return std::pair(node, nodes[node].forward * Sign(Dot(nodes[node].forward, forward)));
    };
    const auto [a, leaving] = join(start);
    const auto [b, arriving] = join(end);
    TrackCurve curve;
    curve.Set(Bezier::Through(nodes[a].position, leaving, nodes[b].position, arriving));
    segments.push_back({fmt::format("{} {}", name, segments.size()), a, b, std::move(curve), traffic, line, start.y,
                        end.y, start.x, end.x});
}

// The first end to arrive fixes position and direction, and later ends within 0.25 m snap to it.
// Each call stands for one segment end, so `segments` counts the ends that meet here.
int RailLayout::NodeAt(Vec3 position, Vec3 forward) {
    auto node =
        std::ranges::find_if(nodes, [&](const Node& other) { return Distance(other.position, position) < SameNode; });
    if (node == nodes.end()) node = nodes.insert(node, {position, forward});
    ++node->segments;
    return static_cast<int>(node - nodes.begin());
}

void RailLayout::FindDiamonds() {
    const int count = static_cast<int>(segments.size());
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const Segment &a = segments[i], &b = segments[j];
            if (a.line == b.line || !a.curve.WorldBounds().Intersects(b.curve.WorldBounds())) continue;
            // Segments with a common node meet at a joint or a switch, which is no diamond.
            const bool joined = a.startNode == b.startNode || a.startNode == b.endNode || a.endNode == b.startNode ||
                                a.endNode == b.endNode;
            if (joined) continue;
            if (const auto at = Crossing(a.curve, b.curve)) diamonds.push_back({{i, at->x}, {j, at->y}});
        }
    }
}

Place RailLayout::PlaceAt(int line, float chainage, float offset) const {
    const Alignment& alignment = lines[line].alignment;
    // The laid curve can differ from the grade surface between its nodes, so the curve is asked
    // first. One main track gives the height for all offsets.
    const auto track = Locate(line, chainage, MainTrackOffset);
    const float height = track ? segments[track->segment].curve.GetPosition(track->distance).y
                               : grades.HeightAt(alignment.Point(chainage));
    return Place::Facing(AtHeight(alignment.Point(chainage, offset), height),
                         AtHeight(alignment.Direction(chainage), 0));
}

std::optional<RailLayout::Point> RailLayout::Locate(int line, float chainage, float offset) const {
    // At a joint both neighbours match, and the one laid first is returned. Links are passed over
    // because their offset changes along the way.
    const auto found = std::ranges::find_if(segments, [&](const Segment& segment) {
        return segment.line == line && chainage >= segment.from && chainage <= segment.to && !segment.IsLink() &&
               std::abs(segment.startOffset - offset) < SameNode;
    });
    if (found == segments.end()) return std::nullopt;
    return Point{static_cast<int>(found - segments.begin()), found->DistanceAt(chainage)};
}

std::optional<RailLayout::Point> RailLayout::Locate(const Site& site, float x, float z) const {
    // The same change of frame as for the joints in `AddSite`, so a siding is found under the
    // offset it was laid with.
    return Locate(site.line, site.chainage + site.sense * z, site.sense * x);
}

// Where structures overlap, the first in the plan is returned. The margin lengthens both ends, and
// the pointer holds only while `structures` is left unchanged.
const RailLayout::Structure* RailLayout::StructureAt(int line, float chainage, float margin) const {
    for (const Structure& structure : structures)
        if (structure.line == line && chainage > structure.from - margin && chainage < structure.to + margin)
            return &structure;
    return nullptr;
}

}  // namespace Railway::Content
