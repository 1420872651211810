#pragma once

#include "app/standins/StandIn.h"
#include "game/platform/ports/ReviewPort.h"
#include "game/platform/ports/UpdatePort.h"

namespace Railway::App {

/// The store's review and update flows, which only note in "store.json" in the data folder that they were asked for.
class LocalStore final : public Game::ReviewPort, public Game::UpdatePort, public StandIn {
public:
    struct Listing {
        bool updateAvailable = false;  ///< set it to have the next start find an update
        bool flexibleAllowed = true, immediateAllowed = true;
        std::vector<std::string> requests;

        JSON_FIELDS(updateAvailable, flexibleAllowed, immediateAllowed, requests);
    };

    const RecordFile<Listing> listing{Paths::User("store.json")};

    void RequestFlow(std::function<void(Game::ReviewError)> done) override;
    void LaunchFlow(std::function<void(Game::ReviewError)> done) override;

    void RequestInfo(std::function<void(const Info&)> done) override;
    void StartFlow(Type type) override;
    void ListenToInstall(std::function<void(InstallStatus)> listener) override {
        installListener = std::move(listener);
    }
    void CompleteUpdate() override;

private:
    void Note(const char* request) const;

    std::function<void(InstallStatus)> installListener;
};

}  // namespace Railway::App
