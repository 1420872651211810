/*
 * Draws the blocks that stand beside an industry's tables: warning, notice, running operation,
 * strip of wagons and offer to buy the site. Each builder lays out its widgets once. Where the
 * content can change, it returns an updater that refers to those widgets and reads the visit
 * passed at each refresh; the warning and the notice return an empty one, so a new text needs a
 * new block. The Stop and Buy buttons reach the services through their global instances at the
 * time of the press.
 */
#include "game/ui/screens/station/IndustryBlocks.h"

#include "game/core/Progression.h"
#include "game/core/Unlocks.h"
#include "game/trains/TrainInteraction.h"

namespace Railway::Game::Blocks {

namespace {

constexpr float SideFrom = 0.76f;  // where a block's button or counter begins
constexpr float WagonWidth = 390;  // of a wagon's cell in a strip of more than one

/// Units that the running operation can still move, as far as can be told now.
float StillToMove(const StationVisit& visit, const GoodDefinition& good, bool loading) {
    // Rounded down wagon by wagon, since parts of units in different wagons do not add up to a
    // whole one: two wagons with 2.6 each count as 4, not 5.
    float aboard = 0, room = 0;
    for (const Ref<WagonCargo>& wagon : visit.wagons) {
        if (wagon->GoodId() == good.id) aboard += std::floor(wagon->Amount());
        if (wagon->CanLoad(&good)) room += std::floor(wagon->Free());
    }
    // Unloading ends with the cargo or with the site's space: 12 aboard and 7.8 free give 7.
    if (!loading) return std::min(aboard, std::floor(visit.factories.FreeSpace(visit.siteId, good.id)));
    const float price = visit.factories.PriceToPlayer(visit.siteId, good.id);
    // A price of zero or less sets no limit by money, and is kept out of the division.
    const float affordable = price > 0 ? visit.game.Wallet().Coins() / price : Infinity;
    // The tightest of the three limits holds: room for 20, a stock of 14.5 and 100 coins at 8 each
    // give 12.5, so 12.
    return std::floor(std::min({room, visit.factories.Stock(visit.siteId, good.id), affordable}));
}

/// Each press moves the strip by one wagon.
void AddScrollButtons(UiParent parent, UiScrollView& view, const ButtonMaker& makeButton) {
    for (const float direction : {-1.f, 1.f}) {
        const auto scroll = [view = Ref(view), direction] {
            // The scroll position is a fraction of this hidden width, so a wagon's width is
            // divided by it. Four wagons take 1560; in a window of 1000, 560 is hidden, one press
            // moves by 390 / 560, about 0.7, and the next is clamped at the end.
            const float hidden = view->content->Width() - view->Frame().Width();
            // With nothing hidden there is nowhere to scroll, and the division below must not run.
            if (hidden <= 0) return;
            view->StopMovement();
            view->SetHorizontalPosition(Clamp01(view->HorizontalPosition() + direction * WagonWidth / hidden));
        };
        makeButton(parent, direction < 0 ? Span{0, 0.5f} : Span{0.5f, 1}, scroll)
            .caption->SetText(direction < 0 ? "◀" : "▶");
    }
}

}  // namespace

Updater BuildWarning(UiRect& block, const std::string& title, const std::string& details) {
    constexpr float MarkWidth = 0.075f;
    // Two nested boxes make the frame: the bright outer one shows for 2 units around the dark
    // face.
    UiImage& face = Box(Box(block, {}, {0.94f, 0.31f, 0.26f}), {}, {0.29f, 0.095f, 0.12f}, 2);
    Label(face, {0, MarkWidth}, "!", 46).SetBold().SetColor({1, 0.48f, 0.38f});
    UiText& heading = Label(face, {}, title, 30, Anchor::MiddleLeft).SetBold();
    heading.SetColor({1, 0.60f, 0.51f}).Frame().Place(At::Corners({MarkWidth, 1}, {1, 1}, {6, -47}, {-14, -4}));
    UiText& reasons = Label(face, {}, details, 26, Anchor::MiddleLeft).SetBold();
    // Starts 46 below the top, under the heading's fixed band, so that extra height of the block
    // goes to the reasons.
    reasons.Frame().Place(At::Fractions({MarkWidth, 0}, {1, 1}, {6, 9, 14, 46}));
    return {};
}

Updater BuildNotice(UiRect& block, const std::string& message) {
    Label(Box(block, {}, {0.30f, 0.23f, 0.12f}), {}, message, 20, Anchor::MiddleLeft).SetColor(Gold);
    return {};
}

Updater BuildOperation(UiRect& block, const ButtonMaker& makeButton) {
    UiImage& face = Box(block, {}, Navy);
    const Ref meter = Meter(Box(face, {0, SideFrom}, Navy), 0.22f);
    const Ref label = Label(face, {}, "", 23, Anchor::MiddleLeft);
    label->Frame().Place(At::Fractions({0, 0.35f}, {SideFrom, 1}, {10, 2, 7, 2}));
    const auto stop = [] { CargoManager::Instance->Stop(); };
    makeButton(face, {SideFrom, 1}, stop).Show(Loc::T("station.stop"), true, {0.73f, 0.24f, 0.21f});

    return [meter, label](const StationVisit& visit) {
        const CargoOperation& op = visit.service.Current();
        const auto good = visit.catalog.Good(op.goodId);
        // If the catalogue does not know the operation's good, the last text and bar are left as
        // they are.
        if (!good) return;
        // The total is what has moved plus what still can, so it shifts as stock, space and money
        // change; hence the "≈". With 30 moved and 10 to go it is 40, or 75%. The lower bound of 0
        // keeps it from falling below what has moved.
        const float expected = op.totalUnits + std::max(0.f, StillToMove(visit, *good, op.type == CargoOpType::Load));
        FillMeter(*meter, op.totalUnits, expected);
        label->SetText(Format("{0} / ≈ {1:0} {2}   {3}%", visit.OperationText(), expected, good->LocalizedUnit(),
                              expected > 0 ? RoundToInt(op.totalUnits * 100 / expected) : 0));
    };
}

Updater BuildWagons(UiRect& block, int count, const ButtonMaker& makeButton,
                    const std::function<SpritePtr(CargoClass)>& icon) {
    UiImage& counter = Box(block, {SideFrom, 1}, Slate);
    const Ref zone = Label(counter, {}, "", 21);
    UiImage& window = Box(block, {0, SideFrom - 0.002f}, Navy);
    window.Owner().Add<RectMask>();
    // A single wagon fills the window; more get a fixed width each, so three make a strip of 1170
    // that can be wider than the window and then scrolls.
    UiRect& strip = Ui::Node(window, "Strip", count > 1 ? At::LeftBand(count * WagonWidth) : At::Fill());
    if (count > 1) {
        auto& view = window.Owner().AddWith<UiScrollView>([&](UiScrollView& scroll) {
            scroll.content = strip;
            scroll.horizontal = true;
            scroll.vertical = false;
            scroll.wheelSensitivity = 45;
        });
        // Moves the count into the upper part of the counter, to make room for the arrows.
        zone->Frame().SetAnchors({0, 0.52f}, {1, 1});
        AddScrollButtons(Ui::Node(counter, "Arrows", At::Fractions({0, 0}, {1, 0.58f})), view, makeButton);
    }

    std::vector<std::pair<Ref<UiImage>, Ref<UiText>>> cells;
    const float pictureShare = count > 1 ? 0.29f : 0.21f;
    for (int i = 0; i < count; ++i) {
        // The float operands matter: with whole numbers the fractions would be cut to 0 or 1.
        UiImage& cell = Box(strip, {1.f * i / count, (i + 1.f) / count}, i % 2 == 0 ? Navy : Slate);
        cells.push_back(
            {Picture(cell, pictureShare, nullptr), Label(cell, {pictureShare, 1}, "", 21, Anchor::MiddleLeft)});
    }

    return [zone, cells, icon](const StationVisit& visit) {
        zone->SetText(Loc::T("dock.zone", cells.size(), visit.service.WagonsTotal()));
        for (size_t i = 0; i < cells.size(); ++i) {
            const auto& [picture, label] = cells[i];
            // The cells were made for a fixed count, so the visit must hold at least as many
            // wagons. The caller has to build a new block when their number changes.
            const WagonCargo& wagon = *visit.wagons[i];
            const std::string onward = visit.OnwardText(wagon);
            ShowPicture(*picture, icon(wagon.Class()));
            label->SetText(Format("<b>{0}</b> · {1}{2}{3}", wagon.Label(), visit.LoadText(wagon, "/"),
                                  onward.empty() ? "" : "\n", onward));
        }
    };
}

Updater BuildPurchase(UiRect& block, const std::string& siteId, const ButtonMaker& makeButton) {
    UiImage& face = Box(block, {}, Navy);
    const std::string pitch =
        Format("<b>{0}</b>\n{1}", Tinted(HighlightTint, Loc::T("dock.purchase")), Loc::T("dock.benefits"));
    Label(face, {0, 0.51f}, pitch, 21, Anchor::MiddleLeft);
    const Ref priceLabel = Label(face, {0.51f, 0.74f}, "", 22);
    const Button button = makeButton(face, {0.74f, 1}, [siteId] {
        // The train may have moved on since the block was drawn; the purchase goes ahead only if
        // the service is still at this site.
        if (CargoManager::Instance->StationId() == siteId)
            TrainInteraction::Post(RailwayGame::Instance->Factories().TryBuy(siteId).message);
    });

    return [priceLabel, button](const StationVisit& visit) {
        const auto [currency, amount] = visit.site->purchasePrice;
        priceLabel->SetText(Wallet::Mark(currency, amount, Wallet::WithIcon(currency, amount)));
        const int buyLevel = Unlocks::FactoryBuyLevel(visit.site.get());
        const bool allowed = visit.game.Progression().Level() >= buyLevel;
        // Only the level bars the button, and its label then names the level needed. The price is
        // not compared with the player's coins here; the press posts the message that TryBuy
        // returns.
        button.Show(allowed ? Loc::T("dock.buy") : Loc::T("ui.btn.need_level", buyLevel), allowed, Blue);
    };
}

}  // namespace Railway::Game::Blocks
