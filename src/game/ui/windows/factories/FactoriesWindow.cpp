/*
 * Fills the factories window from top to bottom: warehouse stock, production chains, the filter,
 * then a card for each business with upgrade rows below the owned ones. Filling also records where
 * each card stands, and a press on a chain node uses that record to scroll to the card. The filter
 * buttons only set a flag, which the next fill reads.
 */
#include "game/ui/windows/factories/FactoriesWindow.h"

#include "game/core/GameCatalog.h"
#include "game/core/GameClock.h"
#include "game/core/Unlocks.h"
#include "game/economy/FactoryService.h"
#include "game/ui/kit/GameIcons.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/RowText.h"
#include "game/ui/windows/factories/StockCard.h"

namespace Railway::Game {
namespace {

using Kit = ProductionKit;

constexpr float LineHeight = 40, UpgradeHeight = 64, FilterHeight = 60;
/// Lines of the warehouse and of a business's upgrades stand in under their heading.
constexpr std::string_view WarehouseIndent = "  ", UpgradeIndent = "    ";

}  // namespace

FactoriesWindow::FactoriesWindow(RailwayUI& controller) : WindowBody(controller) {
    chains.NodePressed.Add(this, &FactoriesWindow::JumpToFactory);
}

void FactoriesWindow::FillFactories() {
    const GameCatalog* catalog = Root().Catalog();
    if (!catalog) return;
    FillWarehouse(*catalog);
    FillProduction(*catalog);
}

void FactoriesWindow::FillWarehouse(const GameCatalog& catalog) {
    const int capacity = FloorToInt(Root().Factories().WarehouseCapacity());
    List().Header("wh", Loc::T("ui.fac.warehouse", capacity));
    bool empty = true;
    for (const StockEntry& entry : Root().Factories().Warehouse()) {
        const auto good = catalog.Good(entry.good);
        // Less than one whole unit is left out, since the amount is rounded down for display: 0.8
        // would read as 0, while 12.7 shows as 12. Because `empty` is cleared after this test, a
        // warehouse holding only such remainders still gets the empty line.
        if (!good || entry.amount < 1) continue;
        empty = false;
        List().Line("wh_" + good->id,
                    Format("{0}{1}: {2} / {3} {4}", WarehouseIndent, good->LocalizedName(), FloorToInt(entry.amount),
                           capacity, good->LocalizedUnit()),
                    LineHeight);
        List().Icon(GameIcons::Good(good.get()));
    }
    if (empty) List().Line("wh_empty", std::string(WarehouseIndent) + Loc::T("station.warehouse_empty"), 36);
}

void FactoriesWindow::FillProduction(const GameCatalog& catalog) {
    // Must run before the list, as it settles which source is selected and returns the sites that
    // the filter lets through.
    const std::vector<Site> chain = chains.Fill(catalog);
    kit.ProductionRow("factoryFilter", "", FilterHeight, [this](UiRect& row) { return BuildFilter(row); });

    // Rebuilt on every fill, so a business that the filter hides has no stale card to jump to.
    factoryTargets.clear();
    for (const Site& site : catalog.factories) {
        // An empty chain means that the catalog has no source to select. The filter is then
        // ignored, because it would hide every business.
        const bool filteredOut = onlyChain && !chain.empty() && std::ranges::count(chain, site) == 0;
        if (site && site->IsIndustry() && !filteredOut) FillBusiness(site);
    }
    List().Line("fac_hint", RowText::Small(Loc::T("ui.fac.hint")), 52);
}

Kit::Update FactoriesWindow::BuildFilter(UiRect& row) {
    Kit::Caption(row, {0, 0.62f}, Loc::T("ui.fac.list"), 28, Anchor::MiddleLeft, Kit::ChainGold);
    const Ref all = kit.ProductionButton(row, {0.62f, 0.77f}, [this] { onlyChain = false; });
    const Ref filtered = kit.ProductionButton(row, {0.77f, 1}, [this] { onlyChain = true; });
    Kit::Caption(all, Kit::Whole, Loc::T("ui.fac.all"), 23);
    Kit::Caption(filtered, Kit::Whole, Loc::T("ui.fac.filtered"), 23);
    // Reads `onlyChain` when it runs rather than when the row is built, so the highlight follows
    // later presses.
    return [this, all, filtered] {
        kit.ShowChosen(*all, !onlyChain);
        kit.ShowChosen(*filtered, onlyChain);
    };
}

void FactoriesWindow::FillBusiness(const Site& site) {
    const auto build = [&](UiRect& row) {
        // The id is copied because the button may be pressed long after `site`, a reference into
        // the catalog, was passed in.
        return StockCard(kit, row, site, [this, id = site->id] { ui.Say(Root().Factories().TryBuy(id).message); });
    };
    factoryTargets[site->id] = kit.ProductionRow("stock_" + site->id, "", StockCard::Height(*site), build);

    // Upgrade rows need both ownership and the unlocked feature; otherwise the card stands alone.
    if (!Root().Factories().IsOwned(site->id) || !Unlocks::Open(Feature::FactoryUpgrades)) return;
    FactoryUpgradeRow(site->id, FactoryService::StorageKey);
    FactoryUpgradeRow(site->id, FactoryService::SpeedKey);
}

void FactoriesWindow::FactoryUpgradeRow(const std::string& id, const std::string& key) {
    const FactoryService& factories = Root().Factories();
    const UpgradeTrack* track = factories.Track(id, key);
    // A business without this track, or with a track that has no levels, gets no row.
    if (!track || track->levels.empty()) return;

    const bool storage = key == FactoryService::StorageKey;
    const std::string rowKey = "fu_" + id + "_" + key, name = track->LocalizedName();
    const auto indented = [](const std::string& text) { return std::string(UpgradeIndent) + text; };
    const int level = factories.Level(id, key);
    // Storage is shown as a whole number, such as 500, and speed as a multiplier with up to two
    // decimals, such as ×1.25.
    const auto valueAt = [&](int at) { return Loc::Format(storage ? "{0:0}" : "×{0:0.##}", track->ValueAt(at)); };

    // One of three rows appears: a running job with its skip buttons, the next level with its
    // price, or the final level. A job comes first, so a second upgrade of the same track isn't
    // offered while one runs.
    if (const auto job = factories.UpgradeJobFor(id, key)) {
        SkipRow(rowKey, indented(Loc::T("ui.upgrade.running", name, TimeLeft(job))), job, UpgradeHeight);
    } else if (const auto next = track->NextLevel(level)) {
        const std::string text = Loc::T("ui.upgrade.next", name, level, valueAt(level), valueAt(level + 1),
                                        GameClock::FormatDuration(next->durationSeconds));
        // The button is enabled without a look at the wallet. `TryStartUpgrade` decides when it is
        // pressed, and its message is shown to the player.
        List().ActionRow(
            rowKey, indented(text), RailwayUI::PriceLabel(next->cost), true,
            [this, id, key] { ui.Say(Root().Factories().TryStartUpgrade(id, key).message); }, UpgradeHeight);
    } else {
        List().Line(rowKey, indented(Loc::T("ui.upgrade.max", name, level, valueAt(level))), LineHeight);
    }
    // `Icon` takes no row key, so this one call after the branches serves whichever row was
    // emitted.
    List().Icon(GameIcons::Key(storage ? "base_warehouse" : "research_speed"));
}

void FactoriesWindow::JumpToFactory(const std::string& id) {
    UiScrollView* scroll = ui.Windows().view.factoriesWindow->scroll;
    const auto found = factoryTargets.find(id);
    if (!scroll || found == factoryTargets.end() || !found->second) return;
    // Brings the rectangles up to date first, since the sizes and positions read below depend on
    // the layout.
    Canvas::LayOutAll();

    const UiRect &content = *scroll->content, &card = *found->second;
    const float range = content.Height() - (scroll->viewport ? *scroll->viewport : scroll->Frame()).Height();
    // The content fits into the viewport, so there is nothing to scroll, and the division below
    // would have no positive divisor.
    if (range <= 0) return;
    const float top = content.FromScreen(card.ToScreen(card.LocalRect().Max())).y;
    // Position 1 is the top and 0 the bottom. With content 2000 high and a viewport of 600, the
    // range is 1400: a card 700 below the top gives 0.5, and one 1750 below is clamped to 0, the
    // end of the list.
    scroll->SetVerticalPosition(1 - Clamp01((content.LocalRect().Max().y - top) / range));
}

}  // namespace Railway::Game
