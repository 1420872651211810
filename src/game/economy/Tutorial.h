#pragma once

#include "game/Prelude.h"
#include "game/core/Reward.h"
#include "game/economy/LakeStop.h"

#include <optional>
#include <set>
#include <span>
#include <vector>

namespace Railway {
struct SwitchAheadInfo;
struct TrackCursor;
class RailSwitch;
class TrainInputHub;
}  // namespace Railway

namespace Railway::Game {

struct PassengersBoarded;
struct PassengersDelivered;
struct TutorialState;
class CargoManager;

/// The first-run lesson: from the depot to the first stop, through a boarding, and on to the lake.
///
/// It is a list of steps, of which the save holds the current one. Around them it quietly steers the world: it places
/// the train, stocks the platforms, chooses where passengers go, holds the train until they are aboard and keeps it
/// from overshooting the lake. The first mission of the onboarding chain then carries on along the same route.
/// All its timers count real time. A text that names nothing is empty.
class Tutorial final : public Component {
public:
    static constexpr int ScenarioVersion = 5;
    static constexpr const char* SwitchTipSeen = "tut_switch";
    static constexpr const char* OpenDoorsStep = "tut3.doors_open";
    static constexpr const char* CloseDoorsStep = "tut3.doors_close";
    static constexpr const char* LakeApproachStep = "tut3.go_lake";
    static constexpr const char* LakeUnloadStep = "tut3.unload";

    static inline Ref<Tutorial> Instance;

    Reward finishReward = Reward::Of(1000, 25, 200);
    int skipFromStep = 3;         ///< the first step, from 0, that offers Skip; never less than 3
    float skipAfterSeconds = 60;  ///< of the lesson, before Skip is offered
    /// Sites: the start, the end of the lesson, and the end of the first mission.
    std::vector<std::string> route{"stop_east", "stop_lake", "central_station"};
    int passengersPerStop = 12;  ///< kept waiting, at least

    /// The text or the highlighted site has changed.
    Event<> Changed;

    static bool Active();

    // What the guidance panel shows
    int StepNumber() const;  ///< from 1
    static int StepCount();
    std::string_view StepKey() const;
    std::string Title() const;
    const std::string& Text() const { return text; }
    /// The player closes this step with Next.
    bool IsInfo() const;
    /// The one-time tip about switches stands in for the step's text.
    bool SwitchTip() const { return switchTip; }
    bool CanSkip() const;
    /// Skip was pressed once, and a second press will end the lesson.
    bool SkipArmed() const;
    /// The train has yet to depart.
    bool AtStart() const;
    /// Between the departure and the end of the lesson.
    bool OnTheTrip() const;
    bool FirstStationLesson() const;
    /// What should blink: "depart", "doors", "doors_close" or "switch".
    std::string UiHint() const;
    /// "doors" when it is time to press that button.
    std::string DoorsHint() const;
    /// The site that the lesson points at, or after it the current onboarding mission.
    const std::string& HighlightFactory() const { return highlightFactory; }

    void Next();
    void Skip();
    void SkipWelcome();
    void EndSwitchTip();

    /// While the player's train is out on the line.
    static std::shared_ptr<TrainConsist> PlayerConsist();
    /// The driver has put the lever on cruise.
    bool CruiseOn() const;
    /// The lesson's marks of what happened at the stops: "served:" and "alight:", each with a station's id.
    bool Flag(const std::string& flag) const { return flags.contains(flag); }
    bool AnyFlag(std::string_view prefix) const;

    // For the train's motion
    bool HoldsDeparture(const TrainConsist& consist) const;
    /// Whether the consist must stand instead of moving `delta` metres.
    bool ShouldHoldAtLake(const TrainConsist& consist, float delta);

    // For the station service, while the departure is held
    bool CanFinishFirstBoarding(const CargoManager& cargo) const;
    void FirstBoardingDoorsClosed();

    void CaptureTrip(TripCheckpoint& trip) const;

private:
    struct Step {
        std::string_view key;                     ///< of its text, and its identity
        bool info = false;                        ///< closed with Next
        std::string_view ui = {};                 ///< what blinks
        bool (*done)(const Tutorial&) = nullptr;  ///< with none, something else has to advance it
        std::optional<std::size_t> stop = {};     ///< of the route, to point at
    };

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    // The lesson (Tutorial.cpp)
    static std::span<const Step> Steps();
    static TutorialState& Record();
    static const Step& Cur();
    void OnReady();
    void RestoreTrip(const TripCheckpoint& trip);
    void UpdateLesson();
    /// The current step's condition holds.
    bool StepDone() const;
    void GoBackToDeparture();
    void Advance();
    void Finish();
    std::string StepTag() const;

    void UpdateSwitchTip();
    void RememberSwitch(RailSwitch& railSwitch);
    bool TipSwitchIsWrong() const;

    void Refresh();
    std::string ComposeText() const;
    std::string StepText() const;
    std::string GiftText() const;

    // Its hold on the world (TutorialHooks.cpp)
    static std::optional<TrackCursor> StartCursor();
    static std::string RouteDestination(const std::string& from);
    static bool FirstRunActive();
    static void SteerPassengers(bool steer);
    const std::string& Stop(std::size_t index) const;
    /// Where the lesson ends.
    const std::string& SecondStop() const { return Stop(1); }
    bool IsSteering(const TrainConsist& consist) const;
    bool AtLakeStep() const;
    bool FirstStationDoorsOpen(const CargoManager* cargo) const;
    bool HasAlightedAtLake() const;
    void ObserveManualLakeStop();
    void StockPlatforms();
    /// The first stop stocks up again for a boarding that starts over.
    void ForgetFirstBoarding();
    void NoteServed(const std::string& station, int count, bool alighted);
    void OnBoarded(const PassengersBoarded& boarded);
    void OnDelivered(const PassengersDelivered& delivered);
    void OnPassengersAlighted(const std::string& station, int count);

    std::string text;
    std::string highlightFactory;
    bool switchTip = false;
    Ref<RailSwitch> tipSwitch;
    std::set<std::string> flags;  ///< "served:" and "alight:", each with a station's id
    LakeStop lakeStop;
    mutable Ref<TrainInputHub> inputHub;                 ///< looked up once it is needed
    const TutorialState* initializedTutorial = nullptr;  ///< tells a new save from the one already set up
    float startedAt = 0;  ///< moved back by the time that a restored trip had already taken
    float skipArmedUntil = -1;
    float timer = 0;       ///< seconds to the next look at the step
    float stockTimer = 0;  ///< seconds to the next top-up of the platforms
};

}  // namespace Railway::Game
