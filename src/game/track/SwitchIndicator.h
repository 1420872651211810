#pragma once

#include "game/track/TrackNode.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Railway {

/// Draws a switch's state on the track: a bright line with an arrow along the active branch, a fainter one back along
/// the toe, grey ones into the other branches, and optionally a sign on a post. It also carries the switch's tap
/// target. Changes are rare, so it is always rebuilt whole.
class SwitchIndicator {
public:
    explicit SwitchIndicator(RailSwitch& railSwitch) : railSwitch(railSwitch) {}

    void RebuildIndicator();
    void Remove();
    /// Switches the drawing on or off; the tap target stays.
    void Show(bool on);
    /// Switches the drawing and the tap target together, as a switch that is switched off hides them.
    void SetIndicatorVisible(bool on);

private:
    Color StateColor() const;
    std::shared_ptr<Material> ResolveMaterial() const;
    void CreateLine(std::string name, const TrackSegment& segment, TrackNode::Side side, float length, Color atNode,
                    Color atEnd);
    void AddRouteArrow(const TrackSegment& branch, Color color);
    void CreateSign(Color arrowColor);
    Object& CreateMeshObject(Object& parent, std::string name, std::shared_ptr<Mesh> mesh, Color color);

    RailSwitch& railSwitch;
    Ref<Object> indicatorRoot;
    bool indicatorShown = true;
};

}  // namespace Railway
