#pragma once

#include "game/core/EnumName.h"

#include <functional>
#include <memory>
#include <string>

namespace Railway::Game {

enum class AdKind { Interstitial, Rewarded };
constexpr auto EnumNames(AdKind) {
    return std::array{"interstitial", "rewarded"};
}

/// A loaded ad, good for one showing. Dropping it destroys it, and it reports nothing more.
class Ad {
public:
    struct Listener {
        std::function<void()> shown, dismissed;
        std::function<void(const std::string& message)> failedToShow;
        std::function<void()> rewarded;  ///< before or after `dismissed`
    };

    virtual ~Ad() = default;
    virtual void Show(Listener listener) = 0;
};

/// Loads the ads of one kind. Its answers come on any thread.
class AdLoader {
public:
    struct Listener {
        std::function<void(std::shared_ptr<Ad>)> loaded;
        std::function<void(const std::string& message)> failed;
    };

    virtual ~AdLoader() = default;

    /// Answers exactly once, though perhaps late.
    virtual void Load(const std::string& unitId, Listener listener) = 0;
    /// An answer may still come.
    virtual void Stop() = 0;
};

/// An ad network.
class AdPort {
public:
    virtual ~AdPort() = default;

    virtual void SetAgeRestricted(bool restricted) = 0;
    virtual std::shared_ptr<AdLoader> CreateLoader(AdKind kind) = 0;
};

}  // namespace Railway::Game
