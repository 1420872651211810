#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// Reports frames of a second or more, with what the game was doing in them.
class LongFrameMonitor final : public Component {
public:
    static constexpr float ThresholdSeconds = 1;
    static constexpr int MaxEvents = 10;  ///< in one run

    static void Boot();

private:
    void OnUpdate() override;
    void OnFocus(bool value) override;
    void OnPause(bool) override { focusFrame = Time::Frame(); }

    static inline Ref<LongFrameMonitor> instance;

    int sent = 0;
    int collections = 0;  ///< the memory guard's count in the previous frame
    bool focused = true;
    std::int64_t focusFrame = -10;  ///< of the last change of focus or pause
};

}  // namespace Railway::Game
