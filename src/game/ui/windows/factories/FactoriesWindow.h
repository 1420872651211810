#pragma once

#include "game/ui/windows/factories/ProductionChains.h"

namespace Railway::Game {

/// The base warehouse, the production chains and every business on the map, to be bought and upgraded from here.
class FactoriesWindow final : public WindowBody {
public:
    explicit FactoriesWindow(RailwayUI& controller);

    void FillFactories();
    /// Scrolls the business's card to the top of the window, or as near as the list allows.
    void JumpToFactory(const std::string& id);

private:
    using Site = ProductionChains::Site;

    void FillWarehouse(const GameCatalog& catalog);
    void FillProduction(const GameCatalog& catalog);
    ProductionKit::Update BuildFilter(UiRect& row);
    void FillBusiness(const Site& site);
    /// `key` names the storage or the speed.
    void FactoryUpgradeRow(const std::string& id, const std::string& key);

    ProductionKit kit{ui};
    ProductionChains chains{ui, kit};
    bool onlyChain = false;                             ///< the list shows the selected chain instead of all
    std::map<std::string, Ref<UiRect>> factoryTargets;  ///< the cards of the last fill, by site
};

}  // namespace Railway::Game
