#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Railway::Game {

/// Stacks of goods at a site, which appear one after another as its storage fills.
class StockPiles final : public Component {
public:
    static constexpr bool Cloneable = true;

    std::string factoryId;           ///< "player_base" follows the central warehouse
    std::vector<Ref<Object>> piles;  ///< in the order in which they appear

private:
    void OnUpdate() override;

    /// How full the fullest good is, 0..1.
    float Fill() const;

    float timer = 0;  ///< real seconds to the next look
    int shown = -1;
};

}  // namespace Railway::Game
