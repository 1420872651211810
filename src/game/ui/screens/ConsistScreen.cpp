/*
 * Shows the selected locomotive and its wagons as a row of cards and keeps that row in step with
 * the saved game. UpdateConsist is the refresh: it compares a signature of the current composition
 * with the one stored when the cards were last built, and on a difference has the train shown
 * again in the depot and the cards rebuilt. The cards' buttons ask the garage to move or remove a
 * wagon and leave the row itself alone, so a change reaches the screen through the next
 * UpdateConsist.
 */
#include "game/ui/screens/ConsistScreen.h"

#include "engine/base/Utf8.h"
#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/economy/GarageService.h"
#include "game/localisation/Loc.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/DepotScreen.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/ModelPreview.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {
namespace {

using namespace Widgets;

constexpr float SmallestLoad = 0.5f;  ///< units; less reads as empty

std::shared_ptr<LocomotiveDefinition> SelectedDefinition() {
    const RailwayGame& game = *RailwayGame::Instance;
    return game.Fleet().Definition(game.Garage().SelectedLocomotive());
}

// Locomotive 3 with wagons 7 and 5 gives "3:7,5", and 0 stands for no locomotive. The order of the
// wagons counts, so a swap is noticed as well as an addition. Cargo is not part of it: a change of
// load alone does not rebuild the cards.
std::string ConsistSignature() {
    const auto locomotive = RailwayGame::Instance->Garage().SelectedLocomotive();
    std::vector<std::string> wagons;
    for (const int uid : RailwayGame::Instance->State().train.wagons) wagons.push_back(std::to_string(uid));
    return std::to_string(locomotive ? locomotive->uid : 0) + ":" + Utf8::Join(wagons, ",");
}

std::string LocoExtrasShort(const LocomotiveDefinition& definition) {
    return Loc::T("ui.consist.loco", FormatNumber(definition.maxSpeedKmh, "0"), definition.maxWagons) +
           DepotScreen::LocoExtras(definition);
}

void Offer(const Ref<UiButton>& button, bool enabled, std::function<void()> action) {
    SetButton(button, nullptr, "", enabled);
    OnlyOn(button, std::move(action));
}

}  // namespace

void ConsistScreen::Wire() {
    SetActive(view.wagonCardTemplate, false);
    On(view.addWagonButton, [this] { ui.OpenWindow(ui.Windows().view.wagonPicker); });
    On(view.backButton, [this] { ui.EnterDepot(); });
    On(view.departButton, [this] { ui.OnDepart(); });
}

// Without a definition or a spawner it leaves before the signature is stored, so later refreshes
// try again for as long as the composition differs from the one on show.
void ConsistScreen::RespawnConsist() {
    const auto definition = SelectedDefinition();
    if (!definition || !TrainSpawner::Instance) return;
    const auto locomotive = RailwayGame::Instance->Garage().SelectedLocomotive();
    // A refusal is reported, but the cards are rebuilt all the same. That stores the signature,
    // which keeps the next refresh from repeating the attempt and its message.
    if (const Outcome shown = TrainSpawner::Instance->ShowInDepot(locomotive, definition, true); !shown)
        ui.Say(shown.message);
    RebuildWagonCards();
}

void ConsistScreen::UpdateConsist() {
    if (ConsistSignature() != consistSignature) RespawnConsist();

    const auto definition = SelectedDefinition();
    // With no locomotive the limit is 0, and the add button below is then disabled whatever the
    // number of wagons.
    const int limit = definition ? definition->maxWagons : 0;
    const auto count = std::ssize(RailwayGame::Instance->State().train.wagons);
    const Outcome departure = TrainSpawner::Instance ? TrainSpawner::Instance->CanDepart() : Outcome::Refused();

    std::string info = Loc::T("ui.consist.info", definition ? definition->LocalizedName() : "—", count, limit);
    if (!departure && !departure.message.empty()) info += "   " + Tinted("ffb060", departure.message);
    SetText(view.consistInfo, info);
    if (view.departButton) view.departButton->SetInteractable(departure.success);
    if (view.addWagonButton) view.addWagonButton->SetInteractable(count < limit);
}

void ConsistScreen::RebuildWagonCards() {
    // Stored before the check for missing view pieces, so that a screen without a card row does
    // not respawn the train at every refresh.
    consistSignature = ConsistSignature();
    // The list is emptied before the new cards are made, because AddCard names each card by the
    // list's size and so starts again from "Card0".
    for (Object* card : std::exchange(cardInstances, {}))
        if (card) card->DestroyNow();
    if (!view.wagonCards || !view.wagonCardTemplate) return;

    // The locomotive leads the row, and its card has no buttons: it can be neither moved nor
    // removed here.
    if (const auto locomotive = SelectedDefinition()) {
        const WagonCard& card = AddCard(locomotive->LocalizedName(), LocoExtrasShort(*locomotive), ui.locoCardIcon,
                                        ModelPreview::For(locomotive));
        for (const auto& button : {card.moveLeft, card.moveRight, card.remove}) SetActive(button, false);
    }
    const RailwayGame& game = *RailwayGame::Instance;
    const std::vector<int>& uids = game.State().train.wagons;
    for (std::size_t i = 0; i < uids.size(); ++i) {
        const auto wagon = game.Fleet().FindWagon(uids[i]);
        const auto definition = game.Fleet().Definition(wagon);
        // A wagon without a definition gets no card, but the numbers follow the place in the
        // train: if the second of three is skipped, the cards read 1 and 3.
        if (!definition) continue;
        WagonCard& card = AddCard(std::to_string(i + 1) + ". " + definition->LocalizedName(),
                                  WagonCargoText(*wagon, *definition), ui.wagonCardIcon, ModelPreview::For(definition));
        // Of three wagons the first can only move right and the last only left; a single wagon can
        // do neither.
        WireCard(card, wagon->uid, i > 0, i + 1 < uids.size());
    }
    // The add button shares the row with the cards, so it is moved behind the ones just added.
    if (view.addWagonButton) view.addWagonButton->Owner().SetAsLastSibling();
}

WagonCard& ConsistScreen::AddCard(std::string_view title, std::string_view info, const SpritePtr& icon,
                                  const std::shared_ptr<Texture>& photo) {
    WagonCard& card =
        Ui::Clone(*view.wagonCardTemplate, view.wagonCards, "Card" + std::to_string(cardInstances.size()));
    cardInstances.emplace_back(card.Owner());
    SetText(card.title, title);
    SetText(card.info, info);
    if (card.icon && icon) card.icon->SetSprite(icon);
    // A photo takes the place of the icon; without one the photo piece is hidden and the icon is
    // shown instead.
    if (card.photo) {
        card.photo->SetTexture(photo).Owner().SetActive(photo != nullptr);
        UiKit::FitPhoto(card.photo);
        SetActive(card.icon, !photo);
    }
    return card;
}

void ConsistScreen::WireCard(WagonCard& card, int uid, bool canLeft, bool canRight) {
    // Holds the wagon's uid and not its index, so a tap means the same wagon even if the order has
    // changed since the card was made.
    const auto move = [this, uid](int delta) {
        const Outcome moved = RailwayGame::Instance->Garage().TryMoveWagon(uid, delta);
        ui.Toast(moved ? "" : moved.message);
    };
    Offer(card.moveLeft, canLeft, [move] { move(-1); });
    Offer(card.moveRight, canRight, [move] { move(+1); });
    Offer(card.remove, true, [this, uid] { ui.Toast(RailwayGame::Instance->Garage().TryToggleWagon(uid).message); });
}

std::string ConsistScreen::WagonCargoText(const OwnedWagon& wagon, const WagonDefinition& definition) {
    const RailwayGame& game = *RailwayGame::Instance;
    const std::string capacity = FormatNumber(definition.capacity, "0");
    const std::string id = GarageService::WagonId(wagon.uid);
    for (const auto& cargo : game.State().wagonCargo) {
        if (cargo->id != id || cargo->amount < SmallestLoad || cargo->good.empty()) continue;
        const auto good = game.Catalog()->Good(cargo->good);
        return Loc::T("ui.depot.wagon_cargo", good ? good->LocalizedName() : cargo->good, FloorToInt(cargo->amount),
                      capacity, good ? good->LocalizedUnit() : "");
    }
    return Loc::T("ui.depot.wagon_empty", capacity);
}

}  // namespace Railway::Game
