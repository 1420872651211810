#pragma once

#include "game/Prelude.h"
#include "game/core/GameSettings.h"

namespace Railway::Game {

/// The time as public web sites tell it in their "Date" header, which the player cannot move.
///
/// It asks at the start, every few minutes, and whenever the game comes back to the front.
class TimeSync final : public Component {
public:
    static inline Ref<TimeSync> Instance;
    /// The Unix time, at every successful attempt.
    static inline Event<std::int64_t> Synced;

    static constexpr float RequestTimeout = 6;  ///< seconds for each site

    std::vector<std::string> timeUrls = GameSettings::Current.timeUrls;  ///< tried in order
    float resyncInterval = 300;                                          ///< seconds
    float loadWait = 5;  ///< seconds that the loading game waits for the first answer

    static bool HasTime();
    /// An attempt has finished, with or without a time.
    static bool FirstAttemptDone();
    /// 0 until there is a time.
    static std::int64_t NowUnix();

    /// Starts an attempt unless one is running.
    void Request();

private:
    void OnWake() override;
    void OnStart() override { Request(); }
    void OnUpdate() override;
    void OnPause(bool inBackground) override;
    void OnFocus(bool focused) override;

    void RequestNextFrame();
    Routine Attempt();

    RoutineHandle attempt;
    float timer = 0;  ///< real seconds since the last attempt started
};

}  // namespace Railway::Game
