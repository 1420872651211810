/*
 * Turns a site's outputs and then its inputs into rows of text, each with the rate, the stock and
 * the site's storage limit.
 */
#include "game/stations/FactoryStockRows.h"

#include "game/core/CatalogDefinitions.h"
#include "game/economy/FactoryService.h"
#include "game/localisation/Loc.h"

namespace Railway::Game {

std::vector<FactoryStockRows::Row> FactoryStockRows::Build(const FactoryService& factories,
                                                           const FactoryDefinition& site) {
    // One limit serves every row. It is rounded down like the stock, so 99.9 shows as 99.
    const int limit = FloorToInt(factories.StorageLimit(site.id));
    std::vector<Row> rows;
    for (const bool output : {true, false}) {
        for (const auto& good : output ? site.OutputGoods() : site.InputGoods()) {
            const float rate =
                output ? factories.OutputPerMinute(site.id, good->id) : factories.InputPerMinute(site.id, good->id);
            std::string text = Loc::T(output ? "station.stock_out" : "station.stock_in", good->LocalizedName(),
                                      FloorToInt(factories.Stock(site.id, good->id)), limit, good->LocalizedUnit(),
                                      Loc::Number(rate, "0.#"));
            // Only an industry is asked whether the good holds it up; for other sites the row
            // never warns.
            const bool blocked = site.IsIndustry() && factories.StockBlocksRecipe(site, good->id, output);
            if (blocked) {
                text = Format("<color=#ff917c><b>{0}</b>\n{1}</color>", text,
                              Loc::T(output ? "station.stock_full" : "station.stock_missing"));
            }
            // The prefix keeps the keys apart when a site both makes and takes the same good.
            rows.push_back({(output ? "out_" : "in_") + good->id, good, std::move(text), blocked});
        }
    }
    return rows;
}

}  // namespace Railway::Game
