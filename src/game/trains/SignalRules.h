#pragma once

#include "game/trains/RailSignal.h"

namespace Railway {

/// Holds the player to the signals. Other trains stop at red by themselves; the player's is spared that stop, is
/// warned of a red signal ahead, and is fined for running past it.
class SignalRules final : public Component {
public:
    float warnDistance = 350;  ///< metres; also the reach of the look-ahead
    int redFine = 150;         ///< coins
    float passDistance = 25;   ///< metres; a signal that drops out of sight from farther away was not passed

private:
    /// The next signal ahead, as seen in the last frame in which the train moved.
    struct Sighting {
        Ref<RailSignal> signal;
        bool red = false;
        float distance = 0;
        bool towardA = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void PassedRed();

    float warnCooldown = 0;  ///< seconds
    Sighting last;
};

}  // namespace Railway
