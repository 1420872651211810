#pragma once

#include "game/ui/windows/factories/ProductionKit.h"

namespace Railway::Game {

/// Where to buy, where to sell and what is earned on the way. For one extractor at a time it draws every route through
/// a plant that takes its goods to the market, with the live prices of each step.
class ProductionChains final : public WindowBody {
public:
    using Site = std::shared_ptr<FactoryDefinition>;

    /// The id of a business whose node was pressed.
    Event<const std::string&> NodePressed;

    ProductionChains(RailwayUI& controller, ProductionKit& drawingKit) : WindowBody(controller), kit(drawingKit) {}

    /// Returns the businesses of the selected chain; none, with nothing emitted, when there is no extractor.
    std::vector<Site> Fill(const GameCatalog& catalog);

private:
    using Update = ProductionKit::Update;
    using Span = ProductionKit::Span;
    using Good = std::shared_ptr<GoodDefinition>;

    Update BuildHeader(UiRect& row);
    Update BuildTabs(UiRect& row, const std::vector<Site>& sources);

    /// With no plant, the route goes straight to the market.
    void RouteRow(const Site& source, const Site& plant);
    Update BuildRoute(UiRect& row, const Site& source, const Site& plant);
    /// With no site, the market's.
    UiImage& RouteNode(UiRect& row, Span span, Color accent, const Site& site);
    /// What the player pays at the site, or else is paid.
    static Update PriceColumn(UiParent node, Span span, const Site& site, bool buy, const std::string& title);
    Update BuildSpread(UiRect& row, const Site& source, const Site& plant, const Good& good) const;

    ProductionKit& kit;
    std::string selectedSource;
    bool chainsCollapsed = false;
};

}  // namespace Railway::Game
