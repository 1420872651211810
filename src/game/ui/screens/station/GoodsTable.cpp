/*
 * Builds a table of goods, one head band and one band for each good, and keeps its figures
 * current. Build draws the fixed parts once and returns an updater that holds the rows; at each
 * refresh these read stock, rate, price and obstacles from the visit they are given. TradeBlock
 * decides what a button says and whether it can be pressed, but a press goes through TryBegin,
 * which asks the live cargo service again. LineStopped works out from the recipes whether a good's
 * line stands still, for the rate cells and for callers outside.
 */
#include "game/ui/screens/station/GoodsTable.h"

#include "game/ui/kit/GameIcons.h"

namespace Railway::Game {

using namespace Blocks;

namespace {

constexpr float HeadHeight = 42, RowHeight = 72;
// Each column starts where the one before it ends, from 0 to 1, and head and rows share them;
// moving one bound means moving its neighbour's too.
constexpr Span GoodColumn{0, 0.24f}, StockColumn{0.24f, 0.46f}, RateColumn{0.46f, 0.64f}, PriceColumn{0.64f, 0.78f},
    ActionColumn{0.78f, 1};
constexpr Color HeadColor{0.19f, 0.32f, 0.49f};
// The pad of each cell, through which the Grid colour behind the table shows as lines.
constexpr float GridLine = 1;

// Seen from the train: what the player buys is loaded, what he sells is unloaded.
CargoOpType TypeOf(bool buying) {
    return buying ? CargoOpType::Load : CargoOpType::Unload;
}

bool Offers(const std::vector<CargoManager::ActionInfo>& trades, CargoOpType type, const std::string& goodId) {
    return std::ranges::any_of(
        trades, [&](const auto& trade) { return trade.enabled && trade.type == type && trade.goodId == goodId; });
}

/// The window may be a moment behind, so everything is asked again.
bool TryBegin(const std::string& siteId, CargoOpType type, const std::string& goodId) {
    // The tests stop at the first that fails, and the press then does nothing. Begin stands last
    // because it starts the operation, which must not happen for another station or during a
    // running one.
    CargoManager* service = CargoManager::Instance;
    return service && service->StationId() == siteId && !service->IsBusy() &&
           Offers(service->GetActions(), type, goodId) && service->Begin(type, goodId);
}

template <class Test> bool AnyWagon(const StationVisit& visit, Test test) {
    return std::ranges::any_of(visit.wagons, [&](const Ref<WagonCargo>& wagon) { return test(*wagon); });
}

// These give the key of what stands in the way of a trade, or nothing.

std::string_view LoadBlock(const StationVisit& visit, const GoodDefinition& good, float price) {
    const auto suits = [&](const WagonCargo& wagon) { return wagon.Class() == good.cargoClass; };
    // The tests go from the site to the train to the purse, and the first that fails names the
    // reason. Less than one whole unit counts as empty: a stock of 0.9 gives "dock.empty".
    if (visit.factories.Stock(visit.siteId, good.id) < 1) return "dock.empty";
    if (!AnyWagon(visit, suits)) return "dock.wrong";
    if (AnyWagon(visit, [&](const WagonCargo& wagon) { return wagon.CanLoad(&good) && wagon.Free() >= 1; }))
        return price > visit.game.Wallet().Coins() ? "common.not_enough_money" : "";
    // Reached when no wagon can take a unit now. If one of the right class has room and CanLoad
    // still refuses, the answer is "dock.other"; if each of them has less than one unit free, it
    // is "dock.noSpace".
    const bool hasRoom = AnyWagon(visit, [&](const WagonCargo& wagon) { return suits(wagon) && wagon.Free() >= 1; });
    return hasRoom ? "dock.other" : "dock.noSpace";
}

std::string_view UnloadBlock(const StationVisit& visit, const GoodDefinition& good) {
    // Needs a whole unit in a single wagon; two wagons with 0.5 each count as absent.
    if (!AnyWagon(visit, [&](const WagonCargo& wagon) { return wagon.GoodId() == good.id && wagon.Amount() >= 1; }))
        return "dock.absent";
    return visit.factories.FreeSpace(visit.siteId, good.id) < 1 ? "ui.fac.full" : "";
}

/// The same as a text.
std::string TradeBlock(const StationVisit& visit, const GoodDefinition& good, bool buying, float price) {
    // General obstacles come before those of the good, as they hold for each row alike. An empty
    // result means that the trade can begin.
    if (visit.service.IsBusy()) return Loc::T("dock.busy");
    if (visit.wagons.empty()) return Loc::T("dock.noCars");
    const std::string_view key = buying ? LoadBlock(visit, good, price) : UnloadBlock(visit, good);
    if (!key.empty()) return Loc::T(key);
    // No known obstacle was found, yet the service does not offer the trade. The dash is not
    // empty, so the button stays barred without a made-up reason.
    return Offers(visit.trades, TypeOf(buying), good.id) ? "" : "—";
}

// Refers to the widgets of one band and shares the good, so copies of a row update the same
// widgets.
struct GoodRow {
    std::shared_ptr<GoodDefinition> good;
    bool buying = false;
    Ref<UiImage> meter;
    Ref<UiText> amount, rate, price;
    Button button;

    void Update(const StationVisit& visit) const {
        FactoryService& factories = visit.factories;
        const float stock = factories.Stock(visit.siteId, good->id), limit = factories.StorageLimit(visit.siteId);
        FillMeter(*meter, stock, limit);
        // Rounded down, so a part of a unit is not shown as a whole one: 12.9 of 50 reads "12 /
        // 50". The meter above uses the exact stock.
        amount->SetText(Format("{0} / {1} {2}", FloorToInt(stock), FloorToInt(limit), good->LocalizedUnit()));
        rate->SetText(RateText(visit));

        // The same figure feeds the price cell and the money test in TradeBlock, so the two agree.
        const float perUnit = buying ? factories.PriceToPlayer(visit.siteId, good->id)
                                     : factories.PriceFromPlayer(visit.siteId, good->id);
        price->SetText(PriceText(visit, perUnit));
        const std::string reason = TradeBlock(visit, *good, buying, perUnit);
        if (reason.empty())
            button.Show(Loc::T(buying ? "station.btn_load" : "station.btn_unload"), true, buying ? Blue : Green);
        else
            button.Show(reason, false, Barred);
    }

    std::string RateText(const StationVisit& visit) const {
        const float perMinute = buying ? visit.factories.OutputPerMinute(visit.siteId, good->id)
                                       : visit.factories.InputPerMinute(visit.siteId, good->id);
        std::string text = Loc::Format("{0}{1:0.#}{2}", buying ? "+" : "−", perMinute, Loc::T("ui.per_min"));
        if (GoodsTable::LineStopped(visit, *good, buying)) text += "\n" + Tinted("ffad94", Loc::T("ui.fac.stopped"));
        return text;
    }

    std::string PriceText(const StationVisit& visit, float perUnit) const {
        // At the player's own site no price is shown: loading is free, and unloading has a dash.
        if (visit.owned) return buying ? Loc::T("ui.fac.free") : "—";
        std::string note = visit.factories.PriceNote(visit.siteId, good->id, buying);
        // Trims spaces at both ends. If the note is only spaces, the first search finds nothing
        // and the erase clears the string; the second search then gives npos, which plus one is 0,
        // and erasing from 0 in an empty string is valid.
        note.erase(0, note.find_first_not_of(' '));
        note.erase(note.find_last_not_of(' ') + 1);
        return Loc::Format("{0:0.##} {1}{2}{3}", perUnit, Wallet::Icon(Currency::Coins), note.empty() ? "" : "\n",
                           note);
    }
};

void BuildHead(UiRect& band, bool buying, bool owned) {
    const std::pair<Span, std::string_view> columns[] = {
        {GoodColumn, "dock.good"},
        {StockColumn, "dock.stock"},
        {RateColumn, buying ? "dock.production" : "dock.consumption"},
        {PriceColumn, owned ? "dock.cost" : "dock.price"},
        {ActionColumn, "dock.action"},
    };
    for (const auto& [span, key] : columns) {
        // Only the first column starts at 0; its heading is set left, like the names of the goods
        // below it.
        const Anchor align = span.left == 0 ? Anchor::MiddleLeft : Anchor::MiddleCenter;
        Label(Box(band, span, HeadColor, GridLine), {}, Loc::T(key), 20, align).SetBold();
    }
}

}  // namespace

// Has to match the bands that Build lays out: three goods take 42 + 3 × 72 = 258.
float GoodsTable::Height() const {
    return HeadHeight + RowHeight * goods.size();
}

Updater GoodsTable::Build(UiRect& block, const StationVisit& visit, const ButtonMaker& makeButton,
                          const std::function<void()>& onStarted) const {
    Box(block, {}, Grid);
    BuildHead(BandRow(block, 0, HeadHeight), buying, visit.owned);

    std::vector<GoodRow> rows;
    for (const auto& good : goods) {
        // The row is pushed at the end of the loop, so rows.size() is still the index of this one:
        // the second good starts at 42 + 72 = 114.
        UiRect& band = BandRow(block, HeadHeight + RowHeight * rows.size(), RowHeight);
        const Color stripe = rows.size() % 2 == 0 ? Slate : Navy;
        const auto cell = [&](Span span) -> UiImage& { return Box(band, span, stripe, GridLine); };

        UiImage& name = cell(GoodColumn);
        Picture(name, 0.25f, GameIcons::Good(good.get()));
        Label(name, {0.25f, 1}, good->LocalizedName(), 21, Anchor::MiddleLeft);
        UiImage& stock = cell(StockColumn);
        UiText& amount = Label(stock, {}, "", 20);
        // The text keeps to the lower 52% of the cell, which leaves room for the meter centred at
        // 68%.
        amount.Frame().SetAnchors({0, 0}, {1, 0.52f});
        // Captures copies, because the press comes after the visit and the loop are gone.
        // onStarted runs only if the operation really began.
        const auto begin = [site = visit.siteId, type = TypeOf(buying), good, onStarted] {
            if (TryBegin(site, type, good->id)) onStarted();
        };
        rows.push_back({good, buying, Meter(stock, 0.68f), amount, Label(cell(RateColumn), {}, "", 20),
                        Label(cell(PriceColumn), {}, "", 20), makeButton(cell(ActionColumn), {}, begin)});
    }
    // Holds the rows but not the visit of the build, so each refresh works on the visit passed to
    // it.
    return [rows](const StationVisit& now) {
        for (const GoodRow& row : rows) row.Update(now);
    };
}

bool GoodsTable::LineStopped(const StationVisit& visit, const GoodDefinition& good, bool output) {
    // Compared by address, so the caller must pass the same object that the recipes point to, not
    // a copy.
    const auto isGood = [&](const GoodAmount& item) { return item.good.get() == &good; };
    const auto holdsUp = [&](const std::vector<GoodAmount>& items, bool areOutputs) {
        return std::ranges::any_of(items, [&](const GoodAmount& item) {
            return item.good && visit.factories.StockBlocksRecipe(*visit.site, item.good->id, areOutputs);
        });
    };
    // One recipe that can run is enough to keep the line going: if two make the good and one lacks
    // an input, the result is false. To run, it needs a positive cycle rate and no block from its
    // inputs or its outputs. A good that no recipe touches counts as stopped.
    return std::ranges::none_of(visit.site->recipes, [&](const Recipe& recipe) {
        return std::ranges::any_of(output ? recipe.outputs : recipe.inputs, isGood) && recipe.cyclesPerMinute > 0 &&
               !holdsUp(recipe.inputs, false) && !holdsUp(recipe.outputs, true);
    });
}

}  // namespace Railway::Game
