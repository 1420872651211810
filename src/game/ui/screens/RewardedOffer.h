#pragma once

#include <string>

namespace Railway::Game {

/// The state of a button that offers a rewarded ad. It reports when the offer opened and how long the ad took.
class RewardedOffer {
public:
    explicit RewardedOffer(std::string adPlace) : place(std::move(adPlace)) {}

    const std::string& Place() const { return place; }
    bool Visible() const { return visible; }

    void Update(bool shown, bool ready);
    void Hide() { Update(false, false); }

private:
    std::string place;
    bool visible = false;
    bool sawReady = false;  ///< at some moment since it became visible
    float openedAt = 0;     ///< real time
};

/// An ad is counting down, opening or on the screen.
bool AdUnderWay();

}  // namespace Railway::Game
