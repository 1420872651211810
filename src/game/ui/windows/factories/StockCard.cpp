/*
 * Draws one business as a card with a heading, a status line, a table of goods and a purchase
 * button, then keeps it current. The constructor lays out the parts and stores references to those
 * that change; each call of the object reads the game's state and writes texts, colours and bar
 * lengths without building anything. Every good is judged fine, low or stopped, and the worst
 * verdict on the input side and on the output side decides the status line. The list of meters
 * must be complete before the table is built, as it gives the table its height and receives the
 * references.
 */
#include "game/ui/windows/factories/StockCard.h"

#include "game/core/Progression.h"
#include "game/core/Unlocks.h"
#include "game/economy/FactoryService.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/RowText.h"

namespace Railway::Game {
namespace {

using namespace RowText;
using Kit = ProductionKit;

constexpr Color CardColor{0.16f, 0.19f, 0.24f, 1};
constexpr Color OwnedColor{0.5f, 0.85f, 0.55f, 1};
constexpr Color TrackColor{0.06f, 0.085f, 0.12f, 1};
constexpr Color FillColor{0.31f, 0.81f, 0.5f, 1};
constexpr Color StoppedInput{1, 0.56f, 0.48f, 1};
constexpr Color StoppedOutput{0.46f, 0.75f, 1, 1};

// The button and the ownership caption overlap, which works because UpdatePurchase never asks for
// both at once.
constexpr Kit::Span HeadingSpan{0, 0.29f}, TableSpan{0.29f, 0.805f}, BuySpan{0.805f, 1}, OwnedSpan{0.8f, 1};
constexpr Kit::Span NameColumn{0, 0.34f}, StockColumn{0.34f, 0.81f}, RateColumn{0.81f, 1};
constexpr float LowShare = 0.15f;  ///< of the storage

}  // namespace

// The table needs 40 for each good plus 42 for its header and last line, so 60 leaves 18 around
// it. Two goods give 140; a single one would give 100 and is raised to 122, which leaves room for
// the heading and the status below it.
float StockCard::Height(const FactoryDefinition& site) {
    const auto goods = static_cast<float>(site.InputGoods().size() + site.OutputGoods().size());
    return std::max(122.f, Kit::TableRow * goods + 60);
}

StockCard::StockCard(const ProductionKit& kit, UiRect& row, std::shared_ptr<FactoryDefinition> business,
                     std::function<void()> buy)
    : site(std::move(business)) {
    UiImage& card = kit.ProductionPanel(row, At::Fill(), CardColor);
    Kit::FactoryHeading(card, site.get(), HeadingSpan.right, 20, 0.5f);
    // Text and colour come from StatusText at the first update.
    status = Kit::Caption(card, Kit::Whole, "", 19, Anchor::MiddleLeft);
    status->Frame().Place(Kit::Band(HeadingSpan, 0.5f, -32, 46, 16));

    buyButton = kit.ProductionButton(card, BuySpan, std::move(buy));
    buyButton->Frame().Place(Kit::Band(BuySpan, 0.5f, 0, 76, 10));
    price = Kit::Caption(buyButton, Kit::Whole, "", 23);
    ownership = Kit::Caption(card, OwnedSpan, Loc::T("station.yours"), 23, Anchor::MiddleCenter, OwnedColor);

    // Inputs come first, and this order is also the order of the table's rows.
    for (const auto& good : site->InputGoods()) meters.push_back({good, false});
    for (const auto& good : site->OutputGoods()) meters.push_back({good, true});
    BuildTable(card);
}

// One row more than there are meters, for the header: three goods make four rows, 162 high.
void StockCard::BuildTable(UiImage& card) {
    UiImage& table =
        Kit::TableFrame(card, "StockTable", Kit::Band(TableSpan, 0.5f, 0, Kit::TableHeight(meters.size() + 1), 6));
    // A business without inputs, such as an extractor, gets a header that names products only.
    const std::string materials = site->InputGoods().empty() ? "" : Loc::T("ui.fac.material") + " / ";
    Kit::CellText(table, NameColumn, 0, materials + Loc::T("ui.fac.product"), 19, Anchor::MiddleLeft, true);
    Kit::CellText(table, StockColumn, 0, Loc::T("ui.fac.stock"), 19, Anchor::MiddleCenter, true);
    Kit::CellText(table, RateColumn, 0, Loc::T("ui.fac.rate"), 19, Anchor::MiddleCenter, true);
    int row = 0;
    // The meter is taken by reference, since BuildMeter stores the widgets in it; a copy would
    // lose them. Row 0 is the header, hence the increment first.
    for (Meter& meter : meters) BuildMeter(table, ++row, meter);
}

void StockCard::BuildMeter(UiImage& table, int row, Meter& meter) {
    constexpr float BarShare = 0.54f;
    meter.name = Kit::CellText(table, NameColumn, row, "", 20, Anchor::MiddleLeft);

    // The stock cell is shared: the bar takes the left 54% and the figures the rest.
    UiImage& cell = Kit::TableCell(table, StockColumn, row);
    UiImage& track = Ui::Box(cell, "Track", Kit::Band({0, BarShare}, 0.5f, 0, 14, 10), {.color = TrackColor});
    meter.fill = Ui::Box(track, "Fill", At::Fill(), {.hitTarget = false}).SetFill({});
    meter.stock = Kit::Caption(cell, {BarShare, 1}, "", 20, Anchor::MiddleRight);

    meter.rate = Kit::CellText(table, RateColumn, row, "", 19, Anchor::MiddleCenter);
    meter.rate->SetColor(Kit::ChainMuted);
}

// Runs at every fill of the window.
void StockCard::operator()() const {
    UpdatePurchase();
    Supply inputs = Supply::Fine, outputs = Supply::Fine;
    for (const Meter& meter : meters) {
        Supply& worst = meter.output ? outputs : inputs;
        // Relies on the order of the enumerators, Fine < Low < Stopped: one stopped input
        // outweighs any number of low ones.
        worst = std::max(worst, UpdateMeter(meter));
    }
    status->SetText(StatusText(inputs, outputs));
}

void StockCard::UpdatePurchase() const {
    const RailwayGame& game = *RailwayGame::Instance;
    const bool owned = game.Factories().IsOwned(site->id);
    const int level = Unlocks::FactoryBuyLevel(site.get());
    // The required level itself is enough: for level 5, a player at 5 may buy and one at 4 sees
    // the level above the price.
    const bool allowed = game.Progression().Level() >= level;
    const std::string cost = RailwayUI::PriceLabel(site->purchasePrice);
    Widgets::SetActive(ownership, owned);
    Widgets::SetButton(buyButton, price,
                       allowed ? Loc::T("ui.fac.buy", cost) : Loc::T("ui.btn.need_level", level) + "\n" + cost, allowed,
                       site->purchasable && !owned);
}

StockCard::Supply StockCard::UpdateMeter(const Meter& meter) const {
    const FactoryService& factories = RailwayGame::Instance->Factories();
    const GoodDefinition& good = *meter.good;
    const float limit = factories.StorageLimit(site->id), stock = factories.Stock(site->id, good.id);
    // Without storage the share is 0 instead of a division by zero.
    const float share = limit > 0 ? stock / limit : 0;
    const bool stopped = factories.StockBlocksRecipe(*site, good.id, meter.output);
    // Only inputs can be low, as little stock of a product holds nothing up. With a limit of 200,
    // 25 in stock is 0.125 and low, while 40 is 0.2 and fine. Stopped takes precedence over low.
    const bool low = !meter.output && !stopped && share < LowShare;
    const char* sign = meter.output ? "+" : "−";

    meter.name->SetText(
        Format("{0} {1}{2}", sign, good.LocalizedName(), stopped ? "  ·  " + Loc::T("ui.fac.stopped") : ""));
    if (stopped)
        meter.name->SetColor(meter.output ? StoppedOutput : StoppedInput);
    else
        meter.name->SetColor(low ? Kit::ChainGold : Color::White);
    meter.fill->SetFillAmount(share).SetColor(low ? Kit::ChainGold : FillColor);
    // Both figures are rounded down, so 9.8 reads as 9 and a unit shows only once it is complete.
    meter.stock->SetText(Format("{0} / {1} {2}", FloorToInt(stock), FloorToInt(limit), good.LocalizedUnit()));
    const float rate =
        meter.output ? factories.OutputPerMinute(site->id, good.id) : factories.InputPerMinute(site->id, good.id);
    meter.rate->SetText(Loc::Format("{0}{1:0.#}{2}", sign, rate, Loc::T("ui.per_min")));
    return stopped ? Supply::Stopped : low ? Supply::Low : Supply::Fine;
}

// The input side gives at most one line, as it holds a single verdict; blocked outputs add a
// second below it. Low inputs with a full store thus show both. Outputs are never Low, so that
// case has no branch, and no text at all means that the business is running.
std::string StockCard::StatusText(Supply inputs, Supply outputs) {
    std::string text;
    if (inputs == Supply::Stopped) text = Tinted("ff917c", Loc::T("ui.fac.empty"));
    if (inputs == Supply::Low) text = Tinted(GoldTint, Loc::T("ui.fac.low"));
    if (outputs == Supply::Stopped) text += (text.empty() ? "" : "\n") + Tinted("77bfff", Loc::T("ui.fac.full"));
    return text.empty() ? Tinted(GoodTint, Loc::T("ui.fac.running")) : text;
}

}  // namespace Railway::Game
