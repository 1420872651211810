#pragma once

#include "game/Prelude.h"

namespace Railway {

class TrainConsist;
struct TrainSettings;

/// Throws a consist off the rails, and puts it back.
///
/// The vehicles become free bodies that keep their momentum, are kicked to alternate sides so that the train folds
/// in a zigzag, and hang together by couplings that can break. Their bogies stay where the crash happened, which is
/// where the consist comes back.
class Derailment {
public:
    /// `impactSpeed` is in m/s.
    static void Derail(TrainConsist& consist, Vec3 impactPoint, float impactSpeed, const TrainSettings& settings);
    static void Rerail(TrainConsist& consist);
};

}  // namespace Railway
