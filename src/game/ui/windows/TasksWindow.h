#pragma once

#include "game/ui/windows/WindowBody.h"

namespace Railway::Game {

enum class Feature;
struct OrderState;
struct ScheduleRunState;
struct TaskProgress;

/// Everything that the player can work towards: the mission, the tasks of the day, scheduled runs and special orders.
/// The window is open from the start, and each section locks itself.
class TasksWindow final : public WindowBody {
public:
    using WindowBody::WindowBody;

    void FillTasks();

private:
    /// Emits the header, and below it the locked line unless the feature is open.
    bool OpenSection(std::string_view key, const std::string& title, std::string_view lockedKey, Feature feature);

    void FillMission();
    void FillDailyTasks();
    void TaskRow(int index, const std::shared_ptr<TaskProgress>& task);

    void FillSchedule();
    void RunsLeftLine();
    void RunRow(const std::shared_ptr<ScheduleRunState>& run, bool isStarter);

    void FillOrders();
    void OrderRow(const std::shared_ptr<OrderState>& order);

    /// A new board for gems; only a refusal is told.
    void RefreshRow(std::string_view key, const std::string& label, std::function<Outcome()> refresh);
};

}  // namespace Railway::Game
