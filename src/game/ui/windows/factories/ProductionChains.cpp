/*
 * Draws the production chains of one selected extractor: a header that folds the section, a tab
 * for each extractor, and a route from the source through each plant that takes its goods to the
 * market. Row builders create the widgets once and return closures that refresh prices, ownership
 * and highlights from the current state. `Fill` also returns the sites of the selected chain,
 * which the factories window uses as its filter. A press on a site's node raises `NodePressed`
 * with the site's id.
 */
#include "game/ui/windows/factories/ProductionChains.h"

#include "game/core/GameCatalog.h"
#include "game/core/Wallet.h"
#include "game/economy/FactoryService.h"
#include "game/ui/kit/UiArrows.h"
#include "game/ui/windows/RowText.h"

namespace Railway::Game {
namespace {

using namespace RowText;
using Kit = ProductionKit;
using Site = ProductionChains::Site;

constexpr Color PlantAccent{1, 0.66f, 0.32f, 1};
constexpr Color MarketAccent{0.48f, 0.83f, 0.45f, 1};
// Distances here are measured from the top edge of a node, with negative values pointing down.
constexpr float TableTop = 68;  ///< below a node's heading
constexpr float TableInset = 8;
constexpr float HeadingCentre = -35;  ///< below the top of a node
constexpr float FrameWidth = 3;       ///< of a node, in its accent
constexpr float HeaderHeight = 56, TabsHeight = 60, SpreadHeight = 46;
constexpr float RouteFrameHeight = 126;  ///< of a route, without the rows of its goods
constexpr float NotableFactor = 0.03f;   ///< a price nearer than this to the usual one gets no mark
constexpr float ExampleTonnes = 60;
// Sections for positive, negative and zero values: 2.5 reads +2.5, -1 reads -1, and zero has no
// sign.
constexpr std::string_view Signed = "+0.##;-0.##;0";

bool Takes(const FactoryDefinition& plant, const GoodDefinition& good) {
    return std::ranges::any_of(plant.InputGoods(), [&](const auto& input) { return input->id == good.id; });
}

// Null catalog entries are dropped here, so callers may dereference every site they get. Catalog
// order is kept, which makes it the order of the tabs and routes.
std::vector<Site> SitesOfKind(const GameCatalog& catalog, FactoryKind kind) {
    std::vector<Site> sites;
    std::ranges::copy_if(catalog.factories, std::back_inserter(sites),
                         [kind](const Site& site) { return site && site->kind == kind; });
    return sites;
}

// One shared good is enough: a plant that needs two inputs belongs to the chain even if the source
// yields just one of them.
std::vector<Site> PlantsFedBy(const GameCatalog& catalog, const FactoryDefinition& source) {
    std::vector<Site> plants = SitesOfKind(catalog, FactoryKind::Processor);
    std::erase_if(plants, [raw = source.OutputGoods()](const Site& plant) {
        return std::ranges::none_of(raw, [&](const auto& good) { return Takes(*plant, *good); });
    });
    return plants;
}

// A tab is named after the source's first output good. The source's own name stands in when there
// is no output or the good has no name, and the id `mine` has a fixed label whatever it yields.
std::string TabName(const FactoryDefinition& source) {
    if (source.id == "mine") return Loc::T("ui.fac.ore");
    const auto goods = source.OutputGoods();
    const std::string name = goods.empty() ? "" : goods.front()->LocalizedName();
    return name.empty() ? source.LocalizedName() : name;
}

Placement UnderHeading(Kit::Span span, std::size_t rows) {
    const float height = Kit::TableHeight(rows);
    // `Band` takes the centre of the table, so half the height is added to keep the upper edge at
    // 68 for any number of rows. A table 100 high is centred at -118 and reaches from -68 to -168.
    return Kit::Band(span, 1, -TableTop - height / 2, height, TableInset);
}

std::string WithCoin(const std::string& amount) {
    return amount + " " + Wallet::Icon(Currency::Coins);
}

/// Red when the deviation costs the player, green when it helps.
std::string PriceMark(float factor, bool buy) {
    // Measured from 1, the usual price: a factor of 1.02 gets no mark, 1.05 does.
    if (std::abs(factor - 1) <= NotableFactor) return {};
    const bool raised = factor > 1;
    // The two flags agree when the player loses: a purchase at 1.1 gives a red ▲ and a sale at 0.9
    // a red ▼. A purchase at 0.9 gives a green ▼.
    return Tinted(raised == buy ? "ff8a6a" : GoodTint, raised ? "▲" : "▼");
}

// `buy` is seen from the player: true for taking goods from the site, false for delivering to it.
// Price and factor must be picked by the same flag, or the mark would contradict the number.
std::string PriceText(FactoryService& factories, const std::string& siteId, const std::string& goodId, bool buy) {
    const float price = buy ? factories.PriceToPlayer(siteId, goodId) : factories.PriceFromPlayer(siteId, goodId);
    const float factor = buy ? factories.BuyFactor(siteId, goodId) : factories.SellFactor(siteId, goodId);
    return (factories.IsOwned(siteId) ? "" : PriceMark(factor, buy)) + WithCoin(Loc::Number(price, "0.##"));
}

}  // namespace

std::vector<Site> ProductionChains::Fill(const GameCatalog& catalog) {
    const std::vector<Site> sources = SitesOfKind(catalog, FactoryKind::Extractor);
    // Without an extractor no row is emitted, and the empty result tells the caller that there is
    // no chain to filter by.
    if (sources.empty()) return {};
    const auto chosen = std::ranges::find(sources, selectedSource, [](const Site& site) { return site->id; });
    // Falls back to the first extractor when the stored id matches none. The id is written back
    // below so that the tab highlight and the routes agree.
    const Site& source = chosen == sources.end() ? sources.front() : *chosen;
    selectedSource = source->id;
    std::vector<Site> members = PlantsFedBy(catalog, *source);

    // The folded state goes along with the key because `BuildHeader` fixes its arrow and caption
    // while building and returns no refresh.
    kit.ProductionRow("chains", chainsCollapsed ? "true" : "false", HeaderHeight,
                      [this](UiRect& row) { return BuildHeader(row); });
    // Folding hides the tabs and routes only. The members are still returned, so the filter of the
    // business list keeps working.
    if (!chainsCollapsed) {
        kit.ProductionRow("routes", "", TabsHeight, [&](UiRect& row) { return BuildTabs(row, sources); });
        for (const Site& plant : members) RouteRow(source, plant);
        // A source that feeds no plant still gets one route, straight to the market; a null plant
        // stands for that.
        if (members.empty()) RouteRow(source, nullptr);
    }
    // Added after the loop, which would otherwise draw a route from the source to itself.
    members.push_back(source);
    return members;
}

Kit::Update ProductionChains::BuildHeader(UiRect& row) {
    UiButton& button =
        kit.ProductionButton(row, Kit::Whole, [this] { chainsCollapsed = !chainsCollapsed; }, {0.02f, 0.98f});
    button.targetGraphic->SetColor(Kit::ChainDark);
    Kit::Caption(button, {0, 0.74f}, (chainsCollapsed ? "▶  " : "▼  ") + Loc::T("ui.fac.chains"), 28,
                 Anchor::MiddleLeft, Kit::ChainGold);
    if (!chainsCollapsed)
        Kit::Caption(button, {0.74f, 1}, Loc::T("ui.fac.ton"), 21, Anchor::MiddleRight, Kit::ChainMuted);
    return {};
}

Kit::Update ProductionChains::BuildTabs(UiRect& row, const std::vector<Site>& sources) {
    std::vector<std::pair<std::string, Ref<UiButton>>> tabs;
    const float width = 1 / static_cast<float>(sources.size());
    for (const Site& source : sources) {
        // The number of tabs made so far serves as the index. With four sources each tab is 0.25
        // wide, and the third starts at 0.5.
        const float left = width * static_cast<float>(tabs.size());
        // Captures the site itself, as `sources` is a local of `Fill` and is gone when the tab is
        // pressed.
        UiButton& tab =
            kit.ProductionButton(row, {left, left + width}, [this, source] { selectedSource = source->id; });
        Kit::Caption(tab, Kit::Whole, TabName(*source), 25);
        tabs.emplace_back(source->id, tab);
    }
    // Compares with `selectedSource` at the time of the refresh, so the highlight moves without
    // the tabs being built again.
    return [this, tabs] {
        for (const auto& [id, tab] : tabs) kit.ShowChosen(*tab, id == selectedSource);
    };
}

void ProductionChains::RouteRow(const Site& source, const Site& plant) {
    // Both ids go into the key, since a plant may be fed by several sources and a source may feed
    // several plants.
    const std::string pairId = source->id + "_" + (plant ? plant->id : "");
    const std::vector<Good> raw = source->OutputGoods();
    // At least two rows, because the market's table has two lines. Otherwise the longest list
    // decides: one raw good, three inputs and one output make three rows.
    std::size_t rows = std::max<std::size_t>(2, raw.size());
    if (plant) rows = std::max({rows, plant->InputGoods().size(), plant->OutputGoods().size()});
    kit.ProductionRow("route_" + pairId, "", Kit::TableRow * static_cast<float>(rows) + RouteFrameHeight,
                      [&](UiRect& row) { return BuildRoute(row, source, plant); });

    for (const Good& good : raw) {
        // A spread compares the source's price with the plant's for the same good, so goods that
        // this plant doesn't take get none, and a route without a plant has none at all.
        if (!plant || !Takes(*plant, *good)) continue;
        kit.ProductionRow("spread_" + good->id + pairId, "", SpreadHeight,
                          [&](UiRect& row) { return BuildSpread(row, source, plant, good); });
    }
}

Kit::Update ProductionChains::BuildRoute(UiRect& row, const Site& source, const Site& plant) {
    // Fractions of the row's width. Three nodes leave gaps at 0.26 to 0.30 and 0.75 to 0.79;
    // without a plant, two wider nodes leave one at 0.46 to 0.54. The arrows below lie inside
    // these gaps, so their numbers must change together with the spans.
    const Span sourceSpan{0, plant ? 0.26f : 0.46f}, plantSpan{0.30f, 0.75f}, marketSpan{plant ? 0.79f : 0.54f, 1};
    auto& arrows = row.Owner().Add<UiArrows>();
    // The arrows are decoration and must not take the presses meant for the nodes.
    arrows.SetHitTarget(false);
    const auto arrow = [&arrows](float from, float to) {
        arrows.arrows.push_back({{from, 0.5f}, {to, 0.5f}, Kit::ChainGold});
    };

    std::vector<Update> columns{PriceColumn(RouteNode(row, sourceSpan, Kit::ChainGold, source), Kit::Whole, source,
                                            true, Loc::T("ui.fac.raw"))};
    if (plant) {
        UiImage& node = RouteNode(row, plantSpan, PlantAccent, plant);
        // The plant's left half lists its inputs, which the player sells to it, and the right half
        // its outputs, which the player buys.
        columns.push_back(PriceColumn(node, {0, 0.5f}, plant, false, Loc::T("ui.fac.deliver")));
        columns.push_back(PriceColumn(node, {0.5f, 1}, plant, true, Loc::T("ui.fac.collect")));
        arrow(0.262f, 0.297f);
        arrow(0.752f, 0.787f);
    } else {
        arrow(0.462f, 0.537f);
    }

    UiImage& market =
        Kit::TableFrame(RouteNode(row, marketSpan, MarketAccent, nullptr), "PriceTable", UnderHeading(Kit::Whole, 2));
    Kit::CellText(market, Kit::Whole, 0, Loc::T("ui.fac.destination"), 22, Anchor::MiddleCenter);
    Kit::CellText(market, Kit::Whole, 1, Loc::T("ui.fac.exchange_sale"), 22, Anchor::MiddleCenter);

    // Holds copies of the column closures, so that one refresh of the row updates every table in
    // it.
    return [columns] {
        for (const Update& column : columns) column();
    };
}

// Two nested panels form the border: the inner one is inset by `FrameWidth` and leaves the accent
// colour visible around it. A null `site` is the market, which gets neither a name nor a button.
UiImage& ProductionChains::RouteNode(UiRect& row, Span span, Color accent, const Site& site) {
    UiImage& frame = kit.ProductionPanel(row, Kit::ProductionPlace(span), accent);
    UiImage& node = kit.ProductionPanel(frame, At::Fill({FrameWidth, FrameWidth}), Kit::ChainDark);
    Kit::FactoryHeading(node, site.get(), 1, HeadingCentre, 1);
    if (site) {
        frame.Owner().name = "Node_" + site->id;
        auto& button = frame.Owner().AddWith<UiButton>([&](UiButton& added) { added.targetGraphic = frame; });
        // `FactoriesWindow` listens to this event and scrolls to the card with that id.
        button.Clicked.Add(this, [this, site] { NodePressed.Raise(site->id); });
    }
    return node;
}

Kit::Update ProductionChains::PriceColumn(UiParent node, Span span, const Site& site, bool buy,
                                          const std::string& title) {
    constexpr float PriceFrom = 0.56f;
    constexpr int TextSize = 21;
    const std::vector<Good> goods = buy ? site->OutputGoods() : site->InputGoods();
    // One row more than there are goods, as row 0 holds the heading.
    UiImage& table = Kit::TableFrame(node, "PriceTable", UnderHeading(span, goods.size() + 1));
    const Ref heading = Kit::CellText(table, Kit::Whole, 0, "", TextSize, Anchor::MiddleCenter, true);

    std::vector<std::pair<Good, Ref<UiText>>> prices;
    for (const Good& good : goods) {
        // Goods start at row 1, below the heading: the first sees an empty `prices` and gets 0 +
        // 1.
        const int row = static_cast<int>(prices.size()) + 1;
        Kit::CellText(table, {0, PriceFrom}, row, good->LocalizedName(), TextSize, Anchor::MiddleLeft);
        prices.emplace_back(good, Kit::CellText(table, {PriceFrom, 1}, row, "", TextSize, Anchor::MiddleRight));
    }

    // Captures by value, since the closure outlives the arguments. The heading and price cells
    // were created empty and get their text here, so a purchase or a price change shows without a
    // rebuild.
    return [=] {
        FactoryService& factories = Root().Factories();
        // At an owned site the title gives way to a note: one for goods collected, another for
        // goods supplied.
        heading->SetText(factories.IsOwned(site->id) ? Loc::T(buy ? "ui.fac.free" : "ui.fac.supply") : title);
        for (const auto& [good, cell] : prices) cell->SetText(PriceText(factories, site->id, good->id, buy));
    };
}

Kit::Update ProductionChains::BuildSpread(UiRect& row, const Site& source, const Site& plant, const Good& good) const {
    UiImage& panel = kit.ProductionPanel(row, At::Fill(), Kit::ChainDark);
    const Ref label = Kit::Caption(panel, {0.01f, 0.56f}, "", 22, Anchor::MiddleLeft);
    const Ref example = Kit::Caption(panel, {0.58f, 0.99f}, "", 22, Anchor::MiddleRight);
    const Ref divider =
        Ui::Box(panel, "Divider", At::Fractions({0.57f, 0.16f}, {0.57f, 0.84f}, {-1, 0}), {.color = Kit::GridLine});

    // The margin on one unit is what the plant pays less what the source charges. If the plant
    // pays 5.5 and the source asks 4, the label shows +1.5 and the example, for 60 units, +90.
    return [=] {
        FactoryService& factories = Root().Factories();
        const bool owned = factories.IsOwned(plant->id);
        divider->Owner().SetActive(!owned);
        // Deliveries to the player's own plant count as supply, not as a sale, so there is no
        // margin to show. The example is cleared because its text may remain from before the
        // purchase.
        if (owned) {
            label->SetText(good->LocalizedName() + "   →   " + Loc::T("ui.fac.supply"));
            example->SetText("");
            return;
        }
        const float gain =
            factories.PriceFromPlayer(plant->id, good->id) - factories.PriceToPlayer(source->id, good->id);
        // A margin of exactly zero takes the good tint; only a loss turns red.
        label->SetText(Format("{0}   ·   {1}   {2}", Loc::T("ui.fac.diff"), good->LocalizedName(),
                              WithCoin(Tinted(gain < 0 ? "ff917c" : GoodTint, Loc::Number(gain, Signed)))));
        example->SetText(WithCoin(Loc::T("ui.fac.example", Loc::Number(gain * ExampleTonnes, Signed))));
    };
}

}  // namespace Railway::Game
