#pragma once

#include "game/Prelude.h"
#include "game/platform/ports/UpdatePort.h"

namespace Railway::Game {

/// Asks the store, once a launch, whether there is a newer version, and starts its update flow when there is.
class AppUpdateService final : public Component {
public:
    bool immediate = true;  ///< a full-screen update that the game waits for, rather than a download in the background

private:
    void OnStart() override;
    void OnInfo(const UpdatePort::Info& info) const;
};

}  // namespace Railway::Game
