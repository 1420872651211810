/*
 * Emits the plain rows of a site that is not an industry: a running operation, the wagons, the
 * possible trades, and the warehouse or the site's stock. FillStation sets that order, and the
 * helpers read one StationVisit and write to its list. An icon belongs to the row emitted just
 * before it, so the two calls must stay together. Trade buttons start work through the cargo
 * service, while warehouse buttons sell through the factory service.
 */
#include "game/ui/screens/station/StationRows.h"

#include "game/core/Unlocks.h"
#include "game/stations/FactoryStockRows.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/kit/GameIcons.h"
#include "game/ui/screens/station/StationVisit.h"

namespace Railway::Game {

namespace {

using Action = CargoManager::ActionInfo;

// rowName becomes part of the row's key and so does not change with the language. text is ready to
// show, while buttonKey still has to be translated. Both views point at string literals, so they
// outlive the function that fills them.
struct Wording {
    std::string_view rowName;
    std::string text;
    std::string_view buttonKey;
};

// The direction comes from buying and not from the sign of the price, which is dropped: -2.5 is
// shown as 2.5. The price note is added only to a text with a price, not to a free one.
std::string PricedText(const StationVisit& visit, const Action& action, bool buying) {
    const std::string& good = action.goodId;
    if (action.unitPrice == 0)
        return Loc::T(buying ? "station.load_free" : "station.unload_free", visit.GoodName(good));
    return Loc::T(buying ? "station.load_price" : "station.unload_price", visit.GoodName(good),
                  Loc::Number(std::abs(action.unitPrice), "0.#"), visit.GoodUnit(good)) +
           visit.factories.PriceNote(visit.siteId, good, buying);
}

Wording Describe(const StationVisit& visit, const Action& action) {
    const std::string& good = action.goodId;
    switch (action.type) {
    case CargoOpType::Board:
        return {"Board", Loc::T("station.board", FloorToInt(visit.factories.Stock(visit.siteId, good))),
                "station.btn_board"};
    case CargoOpType::Alight:
        return {"Alight", Loc::T("station.alight_n", visit.service.PassengersForHere()), "station.btn_alight"};
    case CargoOpType::Load:
        return {"Load",
                visit.AtBase() ? Loc::T("station.load_from_warehouse", visit.GoodName(good),
                                        FloorToInt(visit.factories.WarehouseAmount(good)), visit.GoodUnit(good))
                               : PricedText(visit, action, true),
                "station.btn_load"};
    // Takes unloading and whatever type has no case above. A positive price makes the button say
    // sell; zero or less makes it say unload.
    default:
        return {"Unload",
                visit.AtBase() ? Loc::T("station.unload_to_warehouse", visit.GoodName(good))
                               : PricedText(visit, action, false),
                action.unitPrice > 0 ? "station.btn_sell" : "station.btn_unload"};
    }
}

void AddOperation(const StationVisit& visit) {
    // The action captures a Ref to the service and not the visit, which is a local of the pass and
    // gone by the time of a press.
    visit.list.ActionRow("op", Tinted(HighlightTint, visit.OperationText()), Loc::T("station.stop"), true,
                         [service = Ref(visit.service)] { service->Stop(); });
    visit.list.Icon(GameIcons::Good(visit.service.Current().goodId));
}

void AddWagons(const StationVisit& visit) {
    PanelRows& list = visit.list;
    list.Header("h_train", Loc::T("station.train", visit.wagons.size(), visit.service.WagonsTotal()));
    if (visit.wagons.empty()) list.Line("no_wagons", Loc::T("station.no_wagons_in_zone"));
    // Wagon rows are keyed by position, w0, w1 and so on, so after a change in the train a row is
    // reused for whichever wagon now has that index. An onward text adds a second line, hence the
    // larger height of 64.
    for (size_t i = 0; i < visit.wagons.size(); ++i) {
        const WagonCargo& wagon = *visit.wagons[i];
        std::string text = "  " + wagon.Label() + ": " + visit.LoadText(wagon, " / ");
        const std::string onward = visit.OnwardText(wagon);
        if (!onward.empty()) text += "\n    <size=20>" + onward + "</size>";
        list.Line(Format("w{0}", i), text, onward.empty() ? 40 : 64);
        list.Icon(wagon.IsEmpty() ? nullptr : GameIcons::Good(wagon.GoodId()));
    }
}

// The key joins the kind of action and its good, so loading and unloading the same good are
// separate rows. While an operation runs, the trades stay listed but disabled. The action is
// captured by value because the handler outlives this pass.
void AddAction(const StationVisit& visit, const Action& action) {
    const Wording wording = Describe(visit, action);
    visit.list.ActionRow(Format("a_{0}_{1}", wording.rowName, action.goodId), wording.text, Loc::T(wording.buttonKey),
                         action.enabled && !visit.service.IsBusy(),
                         [service = Ref(visit.service), action] { service->Begin(action.type, action.goodId); });
    // A good that the catalog does not know gets the passengers' icon.
    visit.list.Icon(
        GameIcons::Good(visit.catalog.Good(action.goodId) ? action.goodId : visit.catalog.passengersGoodId));
}

void AddActions(const StationVisit& visit) {
    if (!visit.trades.empty()) visit.list.Header("h_actions", Loc::T("station.actions"));
    for (const Action& action : visit.trades) AddAction(visit, action);
}

// Needs visit.site, which FillStation checks before the call. A row with a warning gets more
// height, 72 instead of 44.
void AddStock(const StationVisit& visit) {
    visit.list.Header("h_stock", Loc::T("station.stock"));
    for (const FactoryStockRows::Row& row : FactoryStockRows::Build(visit.factories, *visit.site)) {
        visit.list.Line(row.key, row.text, row.warning ? 72 : 44);
        visit.list.Icon(GameIcons::Good(row.good.get()));
    }
}

// The amount is read at the press, so it includes what came or went since the row was drawn. A
// sale that earns nothing posts no message.
void SellAll(const std::string& goodId) {
    FactoryService& factories = RailwayGame::Instance->Factories();
    const std::int64_t earned = factories.SellFromWarehouse(goodId, factories.WarehouseAmount(goodId));
    if (earned > 0) TrainInteraction::Post(Loc::T("station.sold_market", Wallet::Format(earned)));
}

void AddWarehouse(const StationVisit& visit) {
    const bool canSell = Unlocks::Open(Feature::Exchange);
    // While the exchange is locked the goods are still listed, but each button names the level
    // that opens it and is disabled.
    const std::string button =
        canSell ? Loc::T("station.sell_all") : Loc::T("unlock.lock_short", Unlocks::Level(Feature::Exchange));
    visit.list.Header("h_market", Loc::T("station.warehouse"));
    bool any = false;
    for (const StockEntry& entry : visit.factories.Warehouse()) {
        const auto good = visit.catalog.Good(entry.good);
        // Amounts below one unit are hidden, as they would read as 0. An amount of 1.7 is listed
        // as 1, though SellAll offers the full 1.7.
        if (!good || entry.amount < 1) continue;
        any = true;
        const std::string text = Loc::T("station.warehouse_line", good->LocalizedName(), FloorToInt(entry.amount),
                                        FloorToInt(visit.factories.WarehouseCapacity()), good->LocalizedUnit(),
                                        Loc::Number(visit.factories.MarketPrice(good->id), "0.#"));
        visit.list.ActionRow("m_" + good->id, text, button, canSell, [good] { SellAll(good->id); });
        visit.list.Icon(GameIcons::Good(good.get()));
    }
    // Decided by the rows shown and not by the entries, so a warehouse holding just fractions of a
    // unit reads as empty.
    if (!any) visit.list.Line("m_empty", Loc::T("station.warehouse_empty"));
}

}  // namespace

// Without a site definition the pass ends after the trades, since both last sections describe a
// known site. At the base the shared warehouse takes the place of the site's own stock.
void FillStation(const StationVisit& visit) {
    if (visit.service.IsBusy()) AddOperation(visit);
    AddWagons(visit);
    AddActions(visit);
    if (visit.site) visit.AtBase() ? AddWarehouse(visit) : AddStock(visit);
}

}  // namespace Railway::Game
