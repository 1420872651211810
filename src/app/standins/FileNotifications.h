#pragma once

#include "app/standins/StandIn.h"
#include "game/platform/ports/NotificationPort.h"

namespace Railway::App {

/// A notification centre that writes its schedule to "notifications.json" in the data folder.
class FileNotifications final : public Game::NotificationPort, public StandIn {
public:
    struct Centre {
        Game::PermissionStatus permission = Game::PermissionStatus::Allowed;  ///< the answer to a request
        int permissionRequests = 0;
        std::string openingIntent;  ///< set it to have the next start count as opened from a notification
        Channel channel;
        std::vector<Notification> scheduled;

        JSON_FIELDS(permission, permissionRequests, openingIntent, channel, scheduled);
    };

    const RecordFile<Centre> centre{Paths::User("notifications.json")};

    void RegisterChannel(const Channel& channel) override {
        Enter();
        centre.Change([&](Centre& c) { c.channel = channel; });
    }

    std::string OpeningIntent() override {
        std::string intent;
        centre.Change([&](Centre& c) { intent = std::exchange(c.openingIntent, {}); });
        return intent;
    }

    void RequestPermission(std::function<void(Game::PermissionStatus)> done) override {
        Answer([this, done](bool succeeds) {
            centre.Change([](Centre& c) { ++c.permissionRequests; });
            done(succeeds ? centre.Read().permission : Game::PermissionStatus::Denied);
        });
    }

    void Schedule(const Notification& notification) override {
        Enter();
        centre.Change([&](Centre& c) { c.scheduled.push_back(notification); });
    }

    void CancelAll() override {
        Enter();
        centre.Change([](Centre& c) { c.scheduled.clear(); });
    }
};

}  // namespace Railway::App
