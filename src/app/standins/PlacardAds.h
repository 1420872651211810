#pragma once

#include "app/standins/StandIn.h"
#include "game/platform/ports/AdPort.h"

namespace Railway::App {

/// An ad network whose only ad is a placard. It calls back from another thread, as a real one does.
class PlacardAds final : public Game::AdPort, public StandIn, public std::enable_shared_from_this<PlacardAds> {
public:
    /// How an ad behaves once it is shown: each list gives the real seconds at which it reports that event.
    struct Script {
        std::vector<float> shown{0};
        std::vector<float> rewarded{3};
        std::vector<float> dismissed{3};
        std::vector<float> failedToShow;
    };

    Script script;

    void SetAgeRestricted(bool) override { Enter(); }
    std::shared_ptr<Game::AdLoader> CreateLoader(Game::AdKind kind) override;

private:
    friend class PlacardLoader;
};

}  // namespace Railway::App
