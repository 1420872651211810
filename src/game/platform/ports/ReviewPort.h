#pragma once

#include "game/core/EnumName.h"

#include <functional>

namespace Railway::Game {

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };
constexpr auto EnumNames(ReviewError) {
    return std::array{"NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow", "PlayStoreNotFound"};
}

/// The store's in-app review: the flow is requested first and launched once it is granted.
class ReviewPort {
public:
    virtual ~ReviewPort() = default;

    virtual void RequestFlow(std::function<void(ReviewError)> done) = 0;
    virtual void LaunchFlow(std::function<void(ReviewError)> done) = 0;
};

}  // namespace Railway::Game
