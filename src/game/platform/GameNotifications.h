#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// Calls the player back while the game is closed: for the daily reward, for finished jobs, and after some days away.
///
/// The whole plan is made from the save when the game leaves the screen and cancelled when it returns. It keeps out
/// of the night and to a few notifications a day.
class GameNotifications final : public Component {
public:
    static constexpr const char* ChannelId = "railway_main";
    static constexpr const char* AskedKey = "railway_notif_asked";
    static inline Ref<GameNotifications> Instance;

    std::string smallIcon = "icon_small";  ///< empty for the game's own icon
    std::string largeIcon;
    int maxPerDay = 3;                ///< at least 1
    int quietFrom = 22, quietTo = 9;  ///< local hours, 0 to 23
    int minJobMinutes = 30;           ///< a shorter job is not worth a notification; at least 1

    static bool Supported();
    /// Asks the system, unless it is being asked already.
    void RequestPermission();

private:
    enum class Importance { DailyReward, Job, Reminder };

    struct Plan {
        std::int64_t time;  ///< Unix seconds by the device's clock
        std::string title, text, type;
        Importance priority;
    };

    void OnWake() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool inBackground) override;
    void OnQuit() override { ScheduleAll(); }

    void CancelAll();
    void ScheduleAll();
    std::vector<Plan> BuildPlans() const;
    void PlanDailyReward(std::vector<Plan>& plans) const;
    void PlanJobs(std::vector<Plan>& plans) const;
    std::int64_t OutsideQuietHours(std::int64_t time) const;

    bool initialized = false;  ///< the channel is registered
    bool asking = false;
    bool scheduled = false;
};

}  // namespace Railway::Game
