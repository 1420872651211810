#pragma once

#include "game/Prelude.h"
#include "game/core/BalanceDefinitions.h"
#include "game/economy/BoardContext.h"
#include "game/economy/OnbStep.h"

#include <optional>

namespace Railway::Game {

struct CargoDelivered;
struct CargoPurchased;
struct ItemBought;
struct JobStarted;
struct PassengersDelivered;

/// The missions that lead a new player through every system of the game, one at a time.
///
/// A mission waits for its level, counts what happens on the event bus, and pays by itself the moment that it is met:
/// there is never anything to claim. A returning player, who has every feature open, gets no chain.
class OnboardingChain {
public:
    static constexpr const char* StationId = "central_station";
    static constexpr const char* FirstRunStop = StationId;
    static constexpr const char* PlantId = "wood_plant";
    static constexpr const char* ForestId = "forest";
    static constexpr const char* WoodId = "wood";

    /// The mission that was finished, and what it paid.
    Event<const MissionDef&, const Reward&> OnboardingMissionDone;

    bool OnboardingActive() const;
    /// Both are none once the chain is over.
    std::optional<OnbStep> CurrentStep() const;
    std::optional<MissionDef> CurrentMission() const;
    /// From 1.
    int MissionNumber() const;
    static int MissionCount() { return static_cast<int>(OnbStep::Chain().size()); }
    double MissionProgress() const;
    /// A mission pays the moment that it is met, so none is ever left complete and waiting to be claimed.
    bool MissionComplete() const { return false; }
    bool TryClaimMission() { return false; }

    double OnbProgress(const OnbStep& step) const;
    double OnbTarget(const OnbStep& step) const;
    bool OnbComplete(const OnbStep& step) const;
    /// The step as the screens show it.
    MissionDef OnbMission(const OnbStep& step) const;
    /// The site that the current mission sends the player to; empty when there is none.
    std::string MissionHighlight() const;

    /// The player's setting for blinking buttons and highlighted sites.
    static bool HintsOn();
    static void SetHints(bool on);

    /// Counts something that the player did, if it is what the current mission asks for.
    void Onb(OnbKind kind, double amount = 1, std::string_view site = {}, std::string_view good = {});
    void MarkFirstRunArrived();
    /// Completes every mission that is met, one after the other.
    void CheckOnboarding();

protected:
    /// `requestSave` saves without telling the screens, for a mission's start.
    OnboardingChain(BoardContext context, std::function<void()> requestSave)
        : context(std::move(context)), requestSave(std::move(requestSave)) {}

    void BindChain();
    void UnbindChain();

private:
    bool CurrentIs(OnbKind kind) const;
    void Activate(const OnbStep& step);
    void GrantFirstResearch();
    void Complete(const OnbStep& step);
    std::int64_t MinutesPlayed() const;

    void OnPassengers(const PassengersDelivered& delivery);
    void OnCargo(const CargoDelivered& delivery);
    void OnJobStarted(const JobStarted& started);
    void OnCargoPurchased(const CargoPurchased& purchase);
    void OnItemBought(const ItemBought& bought);
    template <class Record, OnbKind Kind> void Count(const Record&) { Onb(Kind); }
    void OnLevelUp(int level);

    BoardContext context;
    std::function<void()> requestSave;
    bool checkingOnb = false;  ///< a mission's reward raises events that would check the chain again
    /// The mission and level that were last started, a waiting one's level negated.
    int activatedIndex = -1;
    int activatedLevel = -1;
};

}  // namespace Railway::Game
