#pragma once

#include <memory>

namespace Railway::Game {

class AdPort;
class CloudPort;
class GamesPort;
class NotificationPort;
class ReviewPort;
class UpdatePort;

/// The outside services that this device has; each may be missing. The application sets them before the game starts.
///
/// Any call through a port may throw. Answers come later and on the main thread, unless the port says otherwise, and
/// may never come at all.
struct Ports {
    static Ports Current;

    std::shared_ptr<GamesPort> games;
    std::shared_ptr<GamesPort> gameCenter;  ///< only in the App Store flavour
    std::shared_ptr<CloudPort> cloud;       ///< present whenever `games` is
    std::shared_ptr<AdPort> ads;
    std::shared_ptr<NotificationPort> notifications;
    std::shared_ptr<ReviewPort> review;
    std::shared_ptr<UpdatePort> update;
};

inline Ports Ports::Current;

}  // namespace Railway::Game
