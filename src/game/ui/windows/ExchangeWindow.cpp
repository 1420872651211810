/*
 * Lists the market's goods as rows of the window and sells the whole warehouse stock of one good
 * at a press. FillExchange emits an info line and then a GoodRow for each tradable good; the row's
 * button leads to SellAll, which sells through the factory service and tells the player what came
 * in. Prices, trend and stock are read at each fill, so a row is only as fresh as the last one.
 */
#include "game/ui/windows/ExchangeWindow.h"

#include "game/core/GameCatalog.h"
#include "game/core/GameClock.h"
#include "game/economy/ExchangeService.h"
#include "game/economy/FactoryService.h"
#include "game/ui/kit/GameIcons.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/RowText.h"

namespace Railway::Game {
namespace {

using namespace RowText;

std::string TrendMark(int trend) {
    return trend > 0 ? Tinted(GoodTint, "▲") : trend < 0 ? Tinted("ff7060", "▼") : Tinted("aaaaaa", "•");
}

}  // namespace

void ExchangeWindow::FillExchange() {
    List().Line("ex_info",
                Loc::T("ui.exchange.info", GameClock::FormatDuration(Root().Exchange().SecondsToNextChange()),
                       FloorToInt(Root().Factories().WarehouseCapacity())),
                56);
    // Without a catalog the info line above stands alone.
    const GameCatalog* catalog = Root().Catalog();
    if (!catalog) return;
    for (const auto& good : catalog->goods)
        if (good && good->id != catalog->passengersGoodId) GoodRow(*good);
}

void ExchangeWindow::GoodRow(const GoodDefinition& good) {
    const ExchangeService& exchange = Root().Exchange();
    const float amount = Root().Factories().WarehouseAmount(good.id);
    const std::string text =
        Bold(good.LocalizedName()) + " " + TrendMark(exchange.Trend(good.id)) +
        Below(Loc::T("ui.exchange.line", Loc::Number(exchange.SellPrice(good.id), "0.#"),
                     Loc::Number(exchange.BuyPrice(good.id), "0.#"), good.LocalizedUnit(), FloorToInt(amount)));
    // The id is copied because the handler outlives this call.
    const auto sell = [this, id = good.id] { SellAll(id); };
    // The button needs one whole unit: at 0.6 the text reads 0 and the button is off.
    List().ActionRow("ex_" + good.id, text, Loc::T("ui.exchange.sell_all"), amount >= 1, sell, 80);
    List().Icon(GameIcons::Good(&good));
}

void ExchangeWindow::SellAll(const std::string& goodId) {
    FactoryService& factories = Root().Factories();
    // The stock is read again at the press, fraction included, so goods that came in since the row
    // was drawn are sold too.
    const std::int64_t coins = factories.SellFromWarehouse(goodId, factories.WarehouseAmount(goodId));
    if (coins > 0) ui.Say(Loc::T("station.sold_market", RailwayUI::Money(coins)));
}

}  // namespace Railway::Game
