#pragma once

#include "game/track/TrackNode.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
}

namespace Railway {

class SwitchIndicator;

/// Where a branch leads, as seen by a train that runs from the toe into the branches.
enum class BranchDirection { Straight, Left, Right };

/// Chooses which branch a train takes when it comes off the toe segment, the single track on one side of the node.
///
/// A consist standing over the switch locks it. Holds lock nothing: they only record who set the switch last, so
/// that automatic routing leaves the driver's choice alone. Occupants and holders are named by their address.
class RailSwitch final : public Component {
public:
    using Token = const void*;

    static constexpr const char* IndicatorName = "SwitchIndicator";

    static inline bool FocusOnly = false;   ///< only the focused switch shows its indicator
    static inline Ref<RailSwitch> Focused;  ///< the switch ahead of the driver

    int activeIndex = 0;        ///< the branch as authored; change it through `SetActiveIndex`
    float directionProbe = 45;  ///< metres that a branch is followed to judge where it leads

    bool showIndicator = true;
    Color openColor{0.15f, 1, 0.3f, 1};              ///< free and on route
    Color inactiveColor{0.75f, 0.75f, 0.75f, 0.6f};  ///< the branches not selected
    Color lockedColor{1, 0.82f, 0.1f, 1};            ///< occupied
    Color offRouteColor{1, 0.15f, 0.12f, 1};         ///< set against the player's route
    float routeLength = 14;                          ///< metres of line along the active branch
    float approachLength = 8;                        ///< metres of line on the toe side
    float inactiveLength = 5;                        ///< metres of line on the other branches
    float lineWidth = 0.35f;                         ///< metres
    float lineHeight = 0.06f;                        ///< metres above the rail head
    bool showSign = true;                            ///< allows the route sign
    bool showSignBoard = false;                      ///< a board on a post, besides the lines on the track
    float signHeight = 3.2f;                         ///< metres
    float signSideOffset = 2.6f;                     ///< metres to the right of a train entering from the toe
    float signBeforeNode = 4;                        ///< metres, on the toe side
    float signSize = 1.3f;                           ///< metres
    std::shared_ptr<Material> indicatorMaterial;     ///< none takes the network's, then a shared default
    float pickRadius = 2.5f;                         ///< metres; the target of the player's interaction ray

    /// Raised when the active branch changes.
    Event<RailSwitch&> Changed;

    RailSwitch();
    ~RailSwitch() override;

    static std::string DirectionLabel(BranchDirection direction);
    static std::string DirectionArrow(BranchDirection direction);

    Ref<TrackNode> Node() const;
    /// A switch on a node without switch topology is inert.
    bool IsValid() const;
    TrackNode::Side BranchSide() const;
    /// As the node stores them, destroyed entries included.
    const TrackNode::SegmentList& Branches() const;
    int BranchCount() const;
    int ActiveIndex() const;
    Ref<TrackSegment> ActiveBranch() const;
    Ref<TrackSegment> ToeSegment() const;
    BranchDirection GetDirection(int index) const;
    BranchDirection ActiveDirection() const { return GetDirection(ActiveIndex()); }

    /// These three refuse to move a locked switch.
    bool Toggle();
    bool SetActiveIndex(int index);
    bool SetActiveBranch(Ref<TrackSegment> branch);
    /// Forces the switch over to the branch that a consist is coming off, unless another consist stands on it.
    bool TrailThrough(Ref<TrackSegment> branch, Token byConsist);

    bool IsLocked() const { return !occupants.empty(); }
    void AddOccupant(Token owner);
    void RemoveOccupant(Token owner);

    /// Reserves the switch for `seconds` of game time. An owner only ever lengthens its own hold.
    void Hold(Token owner, float seconds);
    bool IsHeldByOther(Token who) const;

    /// Whether the switch is set against the route to the player's target.
    bool OffRoute() const { return offRoute; }
    void SetOffRoute(bool value);
    void MarkIndicatorDirty() { indicatorDirty = true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    int IndexOf(Ref<TrackSegment> branch) const;
    void Throw(int index);
    float BranchAngle(Ref<TrackSegment> branch) const;
    const std::vector<float>& BranchAngles() const;
    void Subscribe();

    mutable Ref<TrackNode> node;
    Ref<RailNetwork> subscribedNetwork;
    std::vector<Token> occupants;
    Token holdOwner = nullptr;
    float holdUntil = 0;
    bool offRoute = false;
    mutable TrackNode::SegmentList angleKeys;  ///< the branches that `angleCache` was measured for
    mutable std::vector<float> angleCache;     ///< degrees, positive to the right
    bool indicatorDirty = true;
    std::unique_ptr<SwitchIndicator> indicator;
};

}  // namespace Railway
