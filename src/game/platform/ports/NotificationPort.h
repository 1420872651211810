#pragma once

#include "engine/base/Fields.h"
#include "game/core/EnumName.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Railway::Game {

enum class PermissionStatus { Allowed, Denied, DeniedDontAskAgain };
constexpr auto EnumNames(PermissionStatus) {
    return std::array{"Allowed", "Denied", "DeniedDontAskAgain"};
}

/// The system's local notifications.
class NotificationPort {
public:
    struct Channel {
        std::string id, name, description;

        JSON_FIELDS(id, name, description);
    };
    struct Notification {
        std::string channel, title, text;
        std::int64_t fireUnix = 0;  ///< by the device's clock
        std::string intentData;     ///< handed back when it opens the game
        std::string smallIcon, largeIcon;

        JSON_FIELDS(channel, title, text, fireUnix, intentData, smallIcon, largeIcon);
    };

    virtual ~NotificationPort() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// The intent data of the notification that opened the game; empty when none did.
    virtual std::string OpeningIntent() = 0;
    virtual void RequestPermission(std::function<void(PermissionStatus)> done) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    /// Both those that are still to come and those on display.
    virtual void CancelAll() = 0;
};

}  // namespace Railway::Game
