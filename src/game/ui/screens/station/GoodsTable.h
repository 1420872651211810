#pragma once

#include "game/ui/screens/station/Blocks.h"

namespace Railway::Game {

/// The table of what an industry makes, which the player loads, or of what it takes, which the player unloads. A button
/// that cannot be pressed says why.
struct GoodsTable {
    std::vector<std::shared_ptr<GoodDefinition>> goods;
    bool buying = false;  ///< they are its products

    float Height() const;
    /// `onStarted` runs when one of its buttons has begun an operation.
    Blocks::Updater Build(UiRect& block, const StationVisit& visit, const Blocks::ButtonMaker& makeButton,
                          const std::function<void()>& onStarted) const;

    /// No recipe that makes the good, or else takes it, is able to run.
    static bool LineStopped(const StationVisit& visit, const GoodDefinition& good, bool output);
};

}  // namespace Railway::Game
