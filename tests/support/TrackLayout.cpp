/*
 * Lays test track as nodes joined by segments under one network object. The shapes all go through
 * `Node` and `Connect`, and `Extend`, `Bend` and `Fork` continue from an existing node, so a line
 * grows by passing on the end node of its last segment.
 */
#include "support/TrackLayout.h"

#include "game/track/TrackProfile.h"

namespace Railway {

TrackLayout::TrackLayout(Look look) : look(look) {
    network = Object::Create("Rail network").AddWith<RailNetwork>([&](RailNetwork& created) {
        created.streamGeometry = false;
        if (look == Look::Built) created.profile = TrackProfile::CreateDefault();
    });
}

TrackNode& TrackLayout::Node(Vec3 position, float yaw, float pitch) {
    const std::string name = "Node " + std::to_string(network->Nodes().size());
    return network->Owner().AddChild(name, position, Euler(pitch, yaw, 0)).Add<TrackNode>();
}

TrackSegment& TrackLayout::Connect(TrackNode& a, TrackNode& b) {
    const Vec3 chord = b.Position() - a.Position();
    auto& segment = network->Owner().AddChild("Segment " + std::to_string(segmentCount++)).Add<TrackSegment>();
    // Each node picks its side by the direction toward the other, hence the negated chord for `b`.
    segment.Init(a, a.SideFor(chord), b, b.SideFor(-chord));
    // Checked after `Init`, when the new segment counts, and at both ends, since either may have
    // become a junction. `GetOrAdd` keeps a switch that is already there.
    for (TrackNode* node : {&a, &b})
        if (node->TryGetSwitchTopology()) node->Owner().GetOrAdd<RailSwitch>().showIndicator = look == Look::Built;
    return segment;
}

// The grade is rise over run, turned into degrees and negated for the pitch: 0.02 gives about
// -1.15. The length runs along the slope.
TrackSegment& TrackLayout::Straight(float length, Vec3 start, float yaw, float grade) {
    return Extend(Node(start, yaw, -std::atan(grade) * RadToDeg), length);
}

TrackSegment& TrackLayout::Extend(TrackNode& from, float length) {
    TrackNode& to = Node(from.Position() + from.Owner().Forward() * length);
    to.Owner().SetRotation(from.Owner().Rotation());
    return Connect(from, to);
}

TrackSegment& TrackLayout::Bend(TrackNode& from, float radius, float degrees) {
    const Vec3 toCenter = from.Owner().Right() * radius * Sign(degrees);
    // Swings the start around the center of the curve. With radius 100 and 90 degrees the end lies
    // 100 ahead and 100 to the right; negative degrees put the center on the left.
    const Vec3 end = from.Position() + toCenter - AngleAxis(degrees, Axis::Up) * toCenter;
    return Connect(from, Node(end, Yaw(from.Owner().Forward()) + degrees));
}

TrackLayout::Turnout TrackLayout::Fork(TrackNode& from, float length, float sideways) {
    TrackSegment& straight = Extend(from, length);
    TrackNode& aside = Node(straight.EndNode()->Position() + from.Owner().Right() * sideways);
    aside.Owner().SetRotation(from.Owner().Rotation());
    TrackSegment& diverging = Connect(from, aside);
    // `from` gets its switch from `Connect`, so it can be fetched only once both branches are
    // laid. The diverging one ends parallel to the straight one, `sideways` to its right.
    return {*from.Owner().Get<RailSwitch>(), straight, diverging};
}

std::vector<TrackSegment*> TrackLayout::Loop(float radius, Vec3 start) {
    TrackNode& first = Node(start);
    std::vector<TrackSegment*> quarters{&Bend(first, radius, 90)};
    while (quarters.size() < 3) quarters.push_back(&Bend(*quarters.back()->EndNode(), radius, 90));
    // The last quarter joins the existing first node; another `Bend` would put a second node in
    // the same place and leave the ring open.
    quarters.push_back(&Connect(*quarters.back()->EndNode(), first));
    return quarters;
}

RailSignal& TrackLayout::Signal(TrackSegment& segment, float distance, int direction, bool dwarf) {
    return network->Owner().AddChild("Signal", segment.GetPosition(distance)).AddWith<RailSignal>([&](auto& signal) {
        signal.segment = segment;
        signal.distance = distance;
        signal.direction = direction;
        signal.dwarf = dwarf;
    });
}

CargoStation& TrackLayout::Zone(std::string factoryId, TrackSegment& segment, float distance, float halfLength) {
    auto& zone = network->Owner().AddChild(factoryId, segment.GetPosition(distance)).Add<CargoStation>();
    // Moved only now, because the object above takes its name from the same string.
    zone.factoryId = std::move(factoryId);
    zone.segment = segment;
    zone.distance = distance;
    zone.halfLength = halfLength;
    zone.BuildPoints();
    return zone;
}

}  // namespace Railway
