/*
 * Turns the planned railway into the live network: nodes and segments first, then cargo zones,
 * speed limits, the train spawner and the buffer stops. Track has to be laid before the rest,
 * because zones and limits find their segments in map.segments by the plan's index, and dead ends
 * are recognised by how many segments a node has.
 */
#include "content/map/Shapes.h"
#include "content/map/Sweep.h"
#include "content/map/railway/Railway.h"
#include "game/track/CargoStation.h"
#include "game/track/RailNetwork.h"
#include "game/track/TrackProfile.h"
#include "game/track/TrackSegment.h"
#include "game/trains/SpeedLimits.h"
#include "game/trains/TrainSpawner.h"

#include <fmt/format.h>

namespace Railway::Content {

namespace {

using Limit = SpeedLimits::Kind;

constexpr int StructureKmh = 80;
constexpr float ZoneTolerance = 3;  ///< metres; less than the spacing of tracks, so that a zone keeps to its own
constexpr Color BufferSteel = Color::Hex(0x3B4048), BufferRed = Color::Hex(0xD23B2E),
                BufferWhite = Color::Hex(0xF2F0E8);

std::vector<Ref<TrackNode>> LayTrack(MapBuild& map, Object& network) {
    std::vector<Ref<TrackNode>> nodes;
    Object& nodeParent = network.AddChild("Nodes");
    for (const RailLayout::Node& node : map.country.railway.nodes) {
        Object& object =
            nodeParent.AddChild(fmt::format("Node {}", nodes.size()), node.position, LookRotation(node.forward));
        // Nodes keep the plan's order, so that a planned segment's startNode and endNode can index
        // this list.
        nodes.push_back(&object.Add<TrackNode>());
    }
    Object& segmentParent = network.AddChild("Segments");
    for (const RailLayout::Segment& planned : map.country.railway.segments) {
        const Bezier& shape = planned.curve.Shape();
        const Ref<TrackNode> start = nodes[planned.startNode], end = nodes[planned.endNode];
        auto& segment = segmentParent.AddChild(planned.name, shape.p0).Add<TrackSegment>();
        segment.trafficDirection = planned.traffic;
        // Each end attaches to the side of its node toward which the curve leaves it. At the far
        // end the direction is taken backward, from p3 to p2, so that it too points into the
        // segment.
        segment.Init(start, start->SideFor(shape.p1 - shape.p0), end, end->SideFor(shape.p2 - shape.p3));
        // One entry for each planned segment, in the same order. Skipping or reordering any would
        // tie zones and limits to the wrong track.
        map.segments.push_back(&segment);
    }
    return nodes;
}

void AddZones(MapBuild& map, Object& parent, const Site& site) {
    // Whoever looks for "the" zone of a site takes the first, so that is the one on the line's own right-hand track.
    std::vector<float> tracks = site.Layout().servedTracks;
    // The comparison is exact, so a served track must hold MainTrackOffset itself, with its sign
    // matching the site's sense. The stable partition leaves the other tracks in the layout's
    // order.
    std::ranges::stable_partition(tracks, [&](float x) { return x * site.sense == MainTrackOffset; });
    for (const float x : tracks) {
        // A served track that cannot be located throws here, before a zone without a segment is
        // made.
        const RailLayout::Point point = map.country.railway.Locate(site, x, 0).value();
        auto& zone =
            parent.AddChild(site.id, site.frame.At(x, RailAboveGround, 0), site.frame.Rotation()).Add<CargoStation>();
        zone.factoryId = site.id;
        zone.segment = map.segments[point.segment];
        zone.distance = point.distance;
        zone.halfLength = SiteLayout::ZoneHalfLength;
        zone.trackTolerance = ZoneTolerance;
    }
}

void AddLimits(MapBuild& map, SpeedLimits& limits) {
    const RailLayout& railway = map.country.railway;
    // Adds one zone for each matching segment that shares more than a metre with the stretch. For
    // 100 to 200, a segment from 0 to 150 counts, while one that starts at 199.5 is left out, so a
    // mere touch at a joint gives no limit.
    const auto limit = [&](int line, float from, float to, int kmh, Limit kind, auto applies) {
        for (size_t i = 0; i < railway.segments.size(); ++i) {
            const RailLayout::Segment& segment = railway.segments[i];
            if (segment.line == line && segment.from < to - 1 && segment.to > from + 1 && applies(segment))
                limits.zones.push_back({map.segments[i], segment.DistanceAt(from), segment.DistanceAt(to), kmh, kind});
        }
    };
    const auto everyTrack = [](const RailLayout::Segment&) { return true; };

    for (const RailLayout::Structure& structure : railway.structures)
        limit(structure.line, structure.from, structure.to, StructureKmh,
              structure.kind == StructureKind::Tunnel ? Limit::Tunnel : Limit::Bridge, everyTrack);
    for (const Site& site : railway.sites) {
        const SiteLayout& layout = site.Layout();
        const Vec2 reach = layout.Reach();
        // The largest extent is used both ways, so the stretch is symmetric about the site and
        // does not depend on which way it faces: a reach of -120 to 90 gives at least 120 m on
        // each side.
        const float half = std::max({-reach.x, reach.y, -layout.grounds.y});
        // Matches by the start of the segment's name. The depot's limit thereby stays off tracks
        // that merely pass it, and depends on its own segments being named after the site's id.
        const auto ownTrack = [&](const RailLayout::Segment& segment) { return segment.name.starts_with(site.id); };
        const float from = site.chainage - half, to = site.chainage + half;
        if (site.kind == SiteKind::Industry)
            limit(site.line, from, to, limits.loadingKmh, Limit::Factory, everyTrack);
        else if (site.kind == SiteKind::Depot)
            limit(site.line, from, to, layout.limitKmh, Limit::Station, ownTrack);
        else if (layout.limitKmh > 0)
            limit(site.line, from, to, layout.limitKmh, Limit::Station, everyTrack);
    }
}

/// Stands just beyond the end of the rails, with its front toward them.
void DrawBufferStop(LowPolyMesh& mesh) {
    constexpr float BeamHeight = RailAboveGround + 1.05f;
    mesh.Box({0, 0.3f, -1}, {3.4f, 0.6f, 2.6f}, Color::Hex(0xA9A69D));
    for (const float x : {-0.85f, 0.85f}) {
        mesh.Box({x, BeamHeight / 2, -0.3f}, {0.18f, BeamHeight, 0.18f}, BufferSteel);
        Beam(mesh, {x, BeamHeight - 0.1f, -0.35f}, {x, 0.5f, -2}, Vec2(0.16f), BufferSteel);
        mesh.Cylinder({x, BeamHeight, -0.1f}, {x, BeamHeight, 0.2f}, 0.2f, BufferSteel);
    }
    // Five stripes of 0.56 m make a beam of 2.8 m. For negative odd numbers the remainder is -1,
    // which still counts as true, so the colours run red, white, red, white, red.
    for (int stripe = -2; stripe <= 2; ++stripe)
        mesh.Box({0.56f * static_cast<float>(stripe), BeamHeight, -0.2f}, {0.56f, 0.42f, 0.26f},
                 stripe % 2 ? BufferWhite : BufferRed);
    mesh.Box({0, BeamHeight + 0.36f, -0.2f}, Vec3(0.28f), Glowing(BufferRed, 0.3f));
}

}  // namespace

void BuildNetwork(MapBuild& map) {
    const RailLayout& railway = map.country.railway;
    Object& root = map.root.AddChild("Rail network");
    root.Add<RailNetwork>().profile = TrackProfile::CreateDefault();
    const std::vector<Ref<TrackNode>> nodes = LayTrack(map, root);

    Object& zones = root.AddChild("Zones");
    for (const Site& site : railway.sites) AddZones(map, zones, site);
    AddLimits(map, root.AddChild("Speed limits").Add<SpeedLimits>());

    // Only the depot has dead ends. The road farthest from the line comes first: nothing stands between it and a
    // camera.
    auto& spawner = root.AddChild("Train spawner").Add<TrainSpawner>();
    for (const Ref<TrackNode>& node : nodes) {
        if (node->SegmentCount() != 1) continue;
        // Inserting at the front reverses the order of the nodes, so the dead end planned last
        // becomes the first.
        spawner.depotDeadEnds.insert(spawner.depotDeadEnds.begin(), node);
        const Vec3 outward =
            node->OutwardDirection(node->Front().empty() ? TrackNode::Side::Back : TrackNode::Side::Front);
        map.scenery.Group("Lineside")
            .Put(WorldCategory::RoadObject, Place::Facing(node->Position() + Axis::Down * RailAboveGround, outward),
                 {3.4f, 2.4f, 4.6f}, DrawBufferStop);
    }
}

}  // namespace Railway::Content
