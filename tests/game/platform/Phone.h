#pragma once

#include "app/standins/FileNotifications.h"
#include "app/standins/FolderCloud.h"
#include "app/standins/LocalGames.h"
#include "app/standins/LocalStore.h"
#include "app/standins/PlacardAds.h"
#include "app/standins/StandIns.h"
#include "game/core/GameSettings.h"
#include "game/platform/AdsManager.h"
#include "game/platform/AppUpdateService.h"
#include "game/platform/GameNotifications.h"
#include "game/platform/GpgsService.h"
#include "game/platform/ports/Ports.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace Railway::Game {

using Fault = App::StandIn::Fault;

/// A game with the platform's components and a stand-in for every service. The stand-ins last through restarts, and
/// so does whatever a test has told them.
class Phone {
public:
    std::shared_ptr<App::LocalGames> games;
    std::shared_ptr<App::FolderCloud> cloud;
    std::shared_ptr<App::PlacardAds> ads = std::make_shared<App::PlacardAds>();
    std::shared_ptr<App::FileNotifications> notifications;
    std::shared_ptr<App::LocalStore> store;
    // Must stay the last member: its construction runs the build step, which assigns the pointers
    // above and needs them to be constructed already.
    TestGame game;

    /// With a cloud folder the player has signed in before.
    explicit Phone(std::string cloudFolder = {}, TestGameOptions options = {})
        : game(WithServices(std::move(options), cloudFolder)) {}
    ~Phone() {
        game.Kill();
        App::DisconnectStandIns();
        GameSettings::Current = {};
    }

    RailwayGame* operator->() const { return &*game; }

private:
    TestGameOptions WithServices(TestGameOptions options, const std::string& cloudFolder) {
        // The test's own step is copied into the capture before the assignment overwrites it.
        options.build = [this, cloudFolder, rest = options.build](RailwayGame& root) {
            if (!games) Connect(cloudFolder);
            root.Owner().Add<AdsManager>().logEvents = false;
            root.Owner().Add<AppUpdateService>();
            root.Owner().Add<GpgsService>();
            root.Owner().Add<GameNotifications>();
            // Runs last so that the test's step finds the platform components and can change them.
            if (rest) rest(root);
        };
        return options;
    }

    void Connect(const std::string& cloudFolder) {
        GameSettings::Current = GameSettings::Load();
        games = std::make_shared<App::LocalGames>();
        games->account.Change([&](auto& account) { account.signedInBefore = !cloudFolder.empty(); });
        cloud = std::make_shared<App::FolderCloud>(cloudFolder.empty() ? Paths::User("cloud") : cloudFolder);
        notifications = std::make_shared<App::FileNotifications>();
        store = std::make_shared<App::LocalStore>();
        Ports::Current = {.games = games,
                          .cloud = cloud,
                          .ads = ads,
                          .notifications = notifications,
                          .review = store,
                          .update = store};
    }
};

}  // namespace Railway::Game
