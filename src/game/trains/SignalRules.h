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

    /// The player's train while it is out on the line; none otherwise.
    static std::shared_ptr<TrainConsist> PlayerConsist();
    /// Shows a text on the driving message line, when there is one.
    static void Show(std::string_view text);

    /// Reports, fines or excuses a red signal run past.
    void PassedRed();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    float warnCooldown = 0;  ///< seconds
    // The next signal ahead, as seen in the last frame in which the train moved.
    Ref<RailSignal> lastSig;
    bool lastRed = false;  ///< red for the player, and not because of the player's own train
    float lastDist = 0;    ///< path metres; the largest float when there was none
    int lastDir = 0;       ///< +1 toward end A of the consist, -1 toward end B
};

}  // namespace Railway
