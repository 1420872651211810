#pragma once

#include "game/core/VehicleKinds.h"
#include "game/ui/kit/ScreenPart.h"

#include <memory>
#include <optional>

namespace Engine {
class UiRect;
}

namespace Railway::Game {

struct OwnedWagon;
struct WagonDefinition;

/// The body of the wagon picker: the player's free wagons, to add or to sell, and the wagon shop.
///
/// Selling, and buying something else than the mission asks for, take a second tap.
class WagonPicker final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// The button that buys the wagon that the mission asks for, as of the last fill.
    Ref<UiRect> tutorialWagonButton;

    void FillWagonPicker();

private:
    using Wagon = std::shared_ptr<OwnedWagon>;
    using Definition = std::shared_ptr<WagonDefinition>;

    void ListOwnWagons();
    void ListOwnWagon(const Wagon& wagon, const Definition& definition);
    void ListForSale(const Definition& definition, std::optional<CargoClass> wanted);
    void Sell(const Wagon& wagon, const WagonDefinition& definition);
    void Buy(const Definition& definition, std::optional<CargoClass> wanted);

    bool Armed(const std::string& key) const;
    void Arm(std::string key);
    void Disarm() { armedKey.clear(); }

    std::string armedKey;  ///< the one button that waits for its second tap
    float armedUntil = 0;  ///< real time
};

}  // namespace Railway::Game
