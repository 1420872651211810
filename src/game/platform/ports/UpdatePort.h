/*
 * Describes how the game asks a store about an update, starts it, follows its installation and
 * completes it.
 */
#pragma once

#include <functional>

namespace Railway::Game {

/// The store's in-app update.
class UpdatePort {
public:
    enum class Availability { Unknown, NotAvailable, UpdateAvailable, InProgress };
    enum class Type { TypeFlexible, TypeImmediate };
    // The values have gaps, so a number cast to this type may match no name.
    enum class InstallStatus { Downloading = 2, Downloaded = 11 };

    // By default neither type of flow is allowed.
    struct Info {
        Availability availability = Availability::Unknown;
        bool flexibleAllowed = false;
        bool immediateAllowed = false;
    };

    virtual ~UpdatePort() = default;

    /// Answers only when the store could be asked.
    virtual void RequestInfo(std::function<void(const Info&)> done) = 0;
    virtual void StartFlow(Type type) = 0;
    virtual void ListenToInstall(std::function<void(InstallStatus)> listener) = 0;
    virtual void CompleteUpdate() = 0;
};

}  // namespace Railway::Game
