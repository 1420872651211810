#pragma once

#include "game/core/BalanceDefinitions.h"
#include "game/core/ProgressRecords.h"
#include "game/economy/BoardContext.h"

namespace Railway::Game {

struct CargoDelivered;
struct CurrencyChanged;
struct DistanceDriven;
struct OrderCompleted;
struct PassengersDelivered;
class OnboardingChain;

/// The tasks of the day. The date seeds the draw, so one day always has the same ones; unclaimed tasks end with it.
class DailyTaskBoard {
public:
    /// A Progression::DayKey.
    int Today() const { return context.Today(); }
    const std::vector<std::shared_ptr<TaskProgress>>& DailyTasks() const;
    /// None when the balance no longer has it.
    std::shared_ptr<TaskTemplate> Template(const std::shared_ptr<const TaskProgress>& task) const;
    std::string Describe(const std::shared_ptr<const TaskProgress>& task) const;

    bool TryClaimTask(std::shared_ptr<TaskProgress> task);
    /// Draws new tasks when the day has changed.
    void EnsureDay();

protected:
    DailyTaskBoard(BoardContext context, OnboardingChain& onboarding)
        : context(std::move(context)), onboarding(onboarding) {}

    void BindTasks();
    void UnbindTasks();

private:
    void Progress(TaskKind kind, double amount, std::string_view goodId = {});
    void OnPassengers(const PassengersDelivered& delivery);
    void OnCargo(const CargoDelivered& delivery);
    void OnCurrency(const CurrencyChanged& change);
    void OnDistance(const DistanceDriven& driven);
    void OnOrder(const OrderCompleted& order);

    BoardContext context;
    OnboardingChain& onboarding;
};

}  // namespace Railway::Game
