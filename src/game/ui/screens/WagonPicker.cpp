/*
 * Fills the picker with two sections, the player's free wagons and the wagons for sale, and
 * carries out the presses on their buttons. A fill reads fleet, garage, progression and unlocks,
 * and fixes each row's label and enabled state; the closures given to the rows run later and look
 * up the game again. Sell and Buy share one armed key: a press that needs confirming stores its
 * key and toasts a question, and a second press in time goes through. A label that depends on the
 * armed key changes only when the list is filled again.
 */
#include "game/ui/screens/WagonPicker.h"

#include "engine/base/Utf8.h"
#include "game/core/GameCatalog.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/economy/BaseService.h"
#include "game/economy/GarageService.h"
#include "game/economy/ObjectivesService.h"
#include "game/localisation/Loc.h"
#include "game/ui/screens/ConsistScreen.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/ModelPreview.h"
#include "game/ui/screens/RailwayUI.h"

#include <algorithm>

namespace Railway::Game {
namespace {

// In real seconds. The end is exclusive: a second press exactly 6 seconds after the first asks
// again.
constexpr float ArmedSeconds = 6;

// Keyed by uid, so that two wagons of one definition are confirmed apart: arming uid 7 stores
// "sell:7", which does not confirm uid 8. The prefix keeps these keys from meeting those of BuyKey
// in the one armedKey.
std::string SellKey(const OwnedWagon& wagon) {
    return "sell:" + std::to_string(wagon.uid);
}

std::string BuyKey(const WagonDefinition& definition) {
    return "buy:" + definition.id;
}

// Names come in catalogue order, past null entries. A class without goods gives a dash, so the
// shop's info text has no gap.
std::string GoodsForClass(const GameCatalog& catalog, CargoClass cargoClass) {
    std::vector<std::string> names;
    for (const auto& good : catalog.goods)
        if (good && good->cargoClass == cargoClass) names.push_back(good->LocalizedName());
    return names.empty() ? "—" : Utf8::Join(names, ", ");
}

// The first wagon of the class in catalogue order stands for them all; the name is empty if there
// is none.
std::string MissionWagonName(const GameCatalog& catalog, CargoClass cargoClass) {
    for (const auto& definition : catalog.wagons)
        if (definition && definition->cargoClass == cargoClass) return definition->LocalizedName();
    return {};
}

// Runs before the sale, so the count still includes the wagon on offer: with one coach left the
// count is 1 and the extra line is added, with two it is not. Coaches that are in the train count
// as well.
std::string SellWarning(const Fleet& fleet, const WagonDefinition& definition, std::int64_t refund) {
    const auto isCoach = [&](const std::shared_ptr<OwnedWagon>& wagon) {
        const auto kind = fleet.Definition(wagon);
        return kind && kind->cargoClass == CargoClass::Passengers;
    };
    std::string warning = Loc::T("ui.depot.sell_ask", definition.LocalizedName(), RailwayUI::Money(refund));
    if (definition.cargoClass == CargoClass::Passengers && std::ranges::count_if(fleet.Wagons(), isCoach) < 2)
        warning += "\n" + Loc::T("ui.depot.sell_last_pax");
    return warning;
}

}  // namespace

void WagonPicker::FillWagonPicker() {
    const RailwayGame& game = *RailwayGame::Instance;
    ListOwnWagons();

    ui.Windows().List().Header("buy", Loc::T("ui.shop.wagons"));
    // There may be no current step; then no class is wanted and each purchase goes through at the
    // first press.
    const auto step = game.Objectives().CurrentStep();
    const bool timberWanted = step && step->kind == OnbKind::BuyTimberWagon;
    // Cleared before the early return, so that a button of an earlier fill cannot linger, and
    // because ListForSale sets it only while it is empty.
    tutorialWagonButton = nullptr;
    if (!game.Catalog()) return;
    for (const Definition& definition : game.Catalog()->wagons)
        if (definition) ListForSale(definition, timberWanted ? std::optional(CargoClass::Timber) : std::nullopt);
}

void WagonPicker::ListOwnWagons() {
    const RailwayGame& game = *RailwayGame::Instance;
    UiList& list = ui.Windows().List();
    // The header counts the whole fleet against the slots, while the rows below leave out wagons
    // in the train, so it can say 3 above a single row.
    list.Header("own", Loc::T("ui.picker.own", game.Fleet().Wagons().size(), game.Base().WagonSlotCount()));

    bool any = false;
    for (const Wagon& wagon : game.Fleet().Wagons()) {
        const Definition definition = game.Fleet().Definition(wagon);
        if (!definition || game.Garage().IsInTrain(wagon)) continue;
        ListOwnWagon(wagon, definition);
        any = true;
    }
    if (!any) list.Line("own_none", Loc::T("ui.picker.none"), 40);
}

void WagonPicker::ListOwnWagon(const Wagon& wagon, const Definition& definition) {
    const RailwayGame& game = *RailwayGame::Instance;
    const auto locomotive = game.Fleet().Definition(game.Garage().SelectedLocomotive());
    // Without a locomotive nothing counts as full, and WagonAllowed alone decides. A full train
    // disables the button but keeps its "add" label; only a wagon that is not allowed changes the
    // label.
    const bool full = locomotive && std::ssize(game.State().train.wagons) >= locomotive->maxWagons;
    const bool allowed = GarageService::WagonAllowed(locomotive, definition);
    const std::string sellLabel =
        Armed(SellKey(*wagon)) ? Loc::T("ui.depot.sell_confirm", RailwayUI::Money(game.Garage().SellRefund(wagon)))
                               : Loc::T("ui.depot.sell");
    // Both closures hold the wagon by shared pointer, since the press comes after this call and
    // its references have ended.
    const auto add = [this, wagon] { ui.Say(RailwayGame::Instance->Garage().TryToggleWagon(wagon->uid).message); };
    const auto sell = [this, wagon, definition] { Sell(wagon, *definition); };

    ui.Windows().CardOrRow(
        "own", "w" + std::to_string(wagon->uid),
        {.photo = ModelPreview::For(definition),
         .sprite = ui.wagonCardIcon,
         .title = definition->LocalizedName(),
         .info = ConsistScreen::WagonCargoText(*wagon, *definition),
         .main = {Loc::T(allowed ? "ui.depot.add" : "ui.depot.passenger_only"), allowed && !full, add},
         .second = {sellLabel, !GarageService::TutorialKeeps(definition), sell}});
}

void WagonPicker::ListForSale(const Definition& definition, std::optional<CargoClass> wanted) {
    const RailwayGame& game = *RailwayGame::Instance;
    const bool open = Unlocks::Open(Feature::WagonBuy);
    const bool forSale = open && game.Progression().Level() >= definition->requiredLevel;
    // True between the first and second press on a wagon of another class than the mission's, for
    // as long as the key stays armed.
    const bool insisting = wanted && wanted != definition->cargoClass && Armed(BuyKey(*definition));
    // The first obstacle gives the label: the locked feature, then the level this wagon needs,
    // then the pending confirmation, and only then the price.
    const std::string label = !open ? Loc::T("unlock.lock_short", Unlocks::Level(Feature::WagonBuy))
                              : game.Progression().Level() < definition->requiredLevel
                                  ? Loc::T("ui.btn.need_level", definition->requiredLevel)
                              : insisting ? Loc::T("ui.shop.buy_anyway")
                                          : RailwayUI::PriceLabel(definition->price);

    UiRect* button =
        ui.Windows().CardOrRow("shop", "buy_" + definition->id,
                               {.photo = ModelPreview::For(definition),
                                .sprite = ui.wagonCardIcon,
                                .title = definition->LocalizedName(),
                                .info = Loc::T("ui.shop.wagon_info", FormatNumber(definition->capacity, "0"),
                                               GoodsForClass(*game.Catalog(), definition->cargoClass)),
                                .main = {label, forSale, [this, definition, wanted] { Buy(definition, wanted); }}});
    // An empty `wanted` equals no class, so the button is recorded only during the mission. The
    // first match in catalogue order wins, and only if it can be bought now.
    if (forSale && wanted == definition->cargoClass && !tutorialWagonButton) tutorialWagonButton = button;
}

// Each sale needs two presses: the first only arms the key and shows the refund.
void WagonPicker::Sell(const Wagon& wagon, const WagonDefinition& definition) {
    const RailwayGame& game = *RailwayGame::Instance;
    if (!Armed(SellKey(*wagon))) {
        Arm(SellKey(*wagon));
        return ui.Toast(SellWarning(game.Fleet(), definition, game.Garage().SellRefund(wagon)));
    }
    // Disarmed before the attempt, so that after a refused sale the question is asked again.
    Disarm();
    ui.Say(game.Garage().TrySellWagon(wagon).message);
}

// Asks for a second press only if a class is wanted and this wagon is of another; otherwise the
// first press buys.
void WagonPicker::Buy(const Definition& definition, std::optional<CargoClass> wanted) {
    const RailwayGame& game = *RailwayGame::Instance;
    if (wanted && wanted != definition->cargoClass && !Armed(BuyKey(*definition))) {
        Arm(BuyKey(*definition));
        return ui.Toast(
            Loc::T("onb.wrong_wagon", definition->LocalizedName(), MissionWagonName(*game.Catalog(), *wanted)));
    }
    Disarm();
    const Outcome bought = game.Garage().TryBuyWagon(definition, game.Progression().Level());
    if (bought) {
        // Takes the last wagon of the fleet for the one just bought, so it depends on purchases
        // being appended. Toggling is skipped if the wagon is in the train already, as it could
        // take it out again. The toggle's own result is dropped; the player hears the purchase's
        // message.
        const Wagon wagon = game.Fleet().Wagons().back();
        if (!game.Garage().IsInTrain(wagon)) game.Garage().TryToggleWagon(wagon->uid);
    }
    ui.Say(bought.message);
}

// A cleared key matches no button, as real keys start with a prefix. An expired key may stay
// stored, since the time is checked here.
bool WagonPicker::Armed(const std::string& key) const {
    return armedKey == key && Time::RealNow() < armedUntil;
}

// There is one slot, so arming a button drops the confirmation of any other: arm "sell:3", then a
// wrong purchase, and wagon 3 must be asked about again.
void WagonPicker::Arm(std::string key) {
    armedKey = std::move(key);
    armedUntil = Time::RealNow() + ArmedSeconds;
}

}  // namespace Railway::Game
