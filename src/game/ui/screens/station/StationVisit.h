#pragma once

#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/core/Wallet.h"
#include "game/economy/FactoryService.h"
#include "game/localisation/Loc.h"
#include "game/stations/CargoManager.h"
#include "game/stations/WagonCargo.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/station/PanelRows.h"

namespace Railway::Game {

using Widgets::Tinted;
constexpr std::string_view GoodNewsTint = "7fd17f", HighlightTint = "ffd75e";

/// The train at a site, as one refresh of the station window sees it. Buttons outlive it, and must not keep it.
struct StationVisit {
    CargoManager& service;
    PanelRows& list;
    RailwayGame& game = *RailwayGame::Instance;
    FactoryService& factories = game.Factories();
    const GameCatalog& catalog = *game.Catalog();
    std::string siteId = service.StationId();
    std::shared_ptr<FactoryDefinition> site = factories.Def(siteId);  ///< none when the catalog lacks it
    bool owned = factories.IsOwned(siteId);
    std::vector<CargoManager::ActionInfo> trades = service.GetActions();
    std::vector<Ref<WagonCargo>> wagons = service.ZoneWagons();

    StationVisit(CargoManager& stationService, PanelRows& rows);

    bool AtBase() const { return site && site->kind == FactoryKind::PlayerBase; }
    /// A good that the catalog lacks goes by its id, and has no unit.
    std::string GoodName(const std::string& goodId) const;
    std::string GoodUnit(const std::string& goodId) const;

    /// "Loading: Wood… 12"
    std::string OperationText() const;
    /// "Wood 12 / 60 t", with `slash` between the two numbers.
    std::string LoadText(const WagonCargo& wagon, std::string_view slash) const;
    /// Where the wagon's load should go; empty when it has none, or this site buys it.
    std::string OnwardText(const WagonCargo& wagon) const;

private:
    std::string DestinationsText(const WagonCargo& wagon) const;
};

}  // namespace Railway::Game
