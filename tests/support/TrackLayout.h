#pragma once

#include "game/track/CargoStation.h"
#include "game/track/RailNetwork.h"
#include "game/track/RailSwitch.h"
#include "game/trains/RailSignal.h"

#include <string>
#include <vector>

namespace Railway {

/// Lays track by hand in the current scene, piece after piece:
///
///     TrackLayout track;
///     TrackSegment& approach = track.Straight(200);
///     const TrackLayout::Turnout turnout = track.Fork(*approach.EndNode(), 60, 8);
///     track.Bend(*turnout.diverging.EndNode(), 300, 45);
///
/// Every piece leaves its first node by the front and reaches the next at the back. The track can be used at once.
class TrackLayout {
public:
    enum class Look {
        Bare,   ///< the graph alone
        Built,  ///< with the game's meshes, colliders and switch indicators, from the next frame on
    };

    struct Turnout {
        RailSwitch& railSwitch;  ///< set to `straight`, which is branch 0
        TrackSegment& straight;
        TrackSegment& diverging;
    };

    explicit TrackLayout(Look look = Look::Bare);

    RailNetwork& Network() const { return *network; }

    /// A yaw of 0 heads along +z and one of 90 along +x.
    TrackNode& Node(Vec3 position, float yaw = 0, float pitch = 0);
    /// Joins two nodes by the sides that face each other, and adds a switch wherever one has become necessary.
    TrackSegment& Connect(TrackNode& a, TrackNode& b);

    /// A new line of its own; `grade` is the rise per metre on the map.
    TrackSegment& Straight(float length, Vec3 start = {}, float yaw = 0, float grade = 0);
    /// Carries straight on from a node.
    TrackSegment& Extend(TrackNode& from, float length);
    /// A level arc of up to 90°, to the right for a positive angle.
    TrackSegment& Bend(TrackNode& from, float radius, float degrees);
    /// Two parallel-ending branches from a node that already has a toe; `sideways` is in metres to the right.
    Turnout Fork(TrackNode& from, float length, float sideways);
    /// A closed circle of four segments that starts at `start`, heading along +z and turning right.
    std::vector<TrackSegment*> Loop(float radius, Vec3 start = {});

    RailSignal& Signal(TrackSegment& segment, float distance, int direction = 1, bool dwarf = false);
    /// Its points are sampled at once.
    CargoStation& Zone(std::string factoryId, TrackSegment& segment, float distance, float halfLength = 80);

private:
    Look look;
    Ref<RailNetwork> network;
    int segmentCount = 0;
};

}  // namespace Railway
