#pragma once

#include "engine/physics/Physics.h"
#include "game/trains/CruiseControl.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/SwitchAssistant.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;
}

namespace Railway {

class TrainInputHub;
class TrainManager;

/// The player's hands: it turns what is in the `TrainInputHub` beside it into actions on the world.
///
/// On foot the player enters locomotives, throws switches and couples whatever they look at. In the cab they drive,
/// and the switch ahead is found and looked after for them. It also carries the driving screen's one message line.
class TrainInteraction final : public Component {
public:
    Ref<Camera> playerCamera;                         ///< the player's eyes; none is the main camera
    Ref<Object> playerRoot;                           ///< the body that is carried into the cab; none is this object
    std::vector<Ref<Component>> disableWhileDriving;  ///< also while walking is not allowed
    std::vector<Ref<Object>> hideWhileDriving;
    bool allowWalking = true;    ///< off, the player leaves the cab only through code and stands still outside it
    float interactDistance = 5;  ///< metres
    std::uint32_t interactMask = CastFilter::AllLayers;
    float switchSearchDistance = 400;    ///< metres
    float linkedSwitchGap = 40;          ///< metres; a second switch this close is set together with the first
    float nextSwitchShowDistance = 120;  ///< metres; a second switch this close is reported

    /// While set, pedals and lever do not reach the locomotive; touching them raises `ManualInputDetected` instead.
    bool InputSuppressed = false;
    Event<> ManualInputDetected;

    // The message line

    /// Replaces the message at once; an empty one is ignored.
    void Show(std::string_view message);
    /// `Show` on the scene's interaction, if it has one.
    static void Post(std::string_view message);
    /// Long enough to read the message, and never longer than ten seconds; the line may keep it up longer still.
    static float ReadingSeconds(std::string_view message);
    static constexpr float ShortestMessageSeconds = 3;  ///< that the line shows a message, unless its HUD sets another
    static constexpr float FadeSeconds = 0.5f;          ///< at the end of a message's time on the line
    /// How long the line shows the message, fading out at the end: its reading time, but at least `shortest`. The one
    /// rule for everything that keeps a message there.
    static float MessageSeconds(std::string_view message, float shortest = ShortestMessageSeconds);
    const std::string& LastMessage() const { return lastMessage; }
    float LastMessageTime() const { return lastMessageTime; }  ///< game time

    // In the cab

    bool IsDriving() const { return CurrentLocomotive() != nullptr; }
    LocomotiveController* CurrentLocomotive() const { return currentLocomotive; }
    const SwitchAheadInfo& SwitchAhead() const { return switchAhead; }

    /// Fails while the player is in a cab already, or somebody else drives that locomotive.
    bool EnterLocomotive(LocomotiveController* locomotive);
    /// `restoreTransform` also steps the body down beside the locomotive.
    void ExitLocomotive(bool restoreTransform = true);

    // On foot

    RailSwitch* LookedSwitch() const { return looked.railSwitch; }
    RailVehicle* LookedVehicle() const { return looked.vehicle; }
    RailVehicle::End LookedVehicleEnd() const { return looked.end; }
    LocomotiveController* LookedLocomotive() const;

    /// Applies a change of `allowWalking` now rather than in the next frame.
    void RefreshWalkingState();

    /// `playerRoot` and `playerCamera`, or what stands in for them. There may be no camera.
    Object& Body() const { return playerRoot ? *playerRoot : Owner(); }
    Camera* Eyes() const;

private:
    struct LookTarget {
        Ref<RailSwitch> railSwitch;
        Ref<RailVehicle> vehicle;
        RailVehicle::End end = RailVehicle::End::Front;
    };
    /// What entering the cab changed, so that leaving can undo exactly that.
    struct Boarding {
        Ref<Object> formerParent;
        std::vector<Ref<Component>> disabled;
        std::vector<Ref<Object>> hidden;
    };

    void OnWake() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ListenToManager();
    void OnNotification(LocomotiveController&, const std::string& text) { Show(text); }

    void Drive();
    void WorkControls(LocomotiveController& locomotive);
    void Cruise(LocomotiveController& locomotive);
    void Reverse(LocomotiveController& locomotive);
    void WorkSwitches(const LocomotiveController& locomotive);
    SwitchAheadInfo SearchSwitches(const LocomotiveController& locomotive);

    void Walk();
    LookTarget FindLookTarget() const;

    /// Switches off whatever moves the body, and returns what was on.
    std::vector<Ref<Component>> DisableWalking();
    void StepDown(const LocomotiveController* locomotive, Object* parent);

    Ref<TrainInputHub> hub;
    Ref<TrainManager> subscribedManager;
    Ref<LocomotiveController> currentLocomotive;
    std::optional<Boarding> boarding;                   ///< while in a cab
    std::optional<std::vector<Ref<Component>>> frozen;  ///< what was switched off because walking is not allowed
    std::optional<CruiseControl> cruise;
    SwitchAssistant switches{this};
    SwitchAheadInfo switchAhead;
    LookTarget looked;
    std::string lastMessage;
    float lastMessageTime = -100;
};

}  // namespace Railway
