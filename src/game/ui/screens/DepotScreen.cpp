/*
 * Lets the player page through the catalog's locomotives and buy, choose, repair, refuel or
 * upgrade the one in view. The shared state is an index into the catalog; each refresh and each
 * tap looks up the definition and the owned record again from it, so no handler works on a stale
 * one. UpdateDepot passes that pair down to the main button, the service panel and the upgrade
 * cards, while the On... handlers hand the work to the garage or to the running job. Several
 * buttons change meaning with the state, and their handlers repeat the test that chose the label.
 */
#include "game/ui/screens/DepotScreen.h"

#include "game/core/GameCatalog.h"
#include "game/core/GameClock.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/Unlocks.h"
#include "game/core/Wallet.h"
#include "game/economy/BaseService.h"
#include "game/economy/GarageService.h"
#include "game/localisation/Loc.h"
#include "game/platform/AdRewards.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/TopBar.h"

#include <algorithm>

namespace Railway::Game {
namespace {

using namespace Widgets;
using Record = std::shared_ptr<OwnedLocomotive>;

constexpr float SoundCondition = 99.5f;  ///< percent from which there is nothing to repair

RailwayGame& TheGame() {
    return *RailwayGame::Instance;
}

// A copy with the empty entries taken out. browseIndex counts in this list and not in the
// catalog's own, so code that uses the index has to go through here.
std::vector<std::shared_ptr<LocomotiveDefinition>> LocoList() {
    if (!TheGame().Catalog()) return {};
    auto list = TheGame().Catalog()->locomotives;
    std::erase(list, nullptr);
    return list;
}

// Jobs are looked up by the locomotive's uid written as text. A locomotive that is not owned has
// no record and is never in work.
bool InWork(const Record& record) {
    return record && TheGame().Jobs().IsBusy(std::to_string(record->uid));
}

std::string TimeLeft(const std::shared_ptr<JobRecord>& job) {
    return GameClock::FormatDuration(TheGame().Jobs().Remaining(job));
}

// The button exists only for a running job; while the ad cannot be skipped to just now, it stays
// in view but disabled.
void OfferSkipAd(const Ref<UiButton>& button, const Ref<UiText>& text, const std::shared_ptr<JobRecord>& job) {
    if (!job) return SetActive(button, false);
    SetButton(button, text, TheGame().AdRewards().SkipLabel(), TheGame().AdRewards().CanSkipAd());
}

std::string DescribeLoco(const Record& record, const LocomotiveDefinition& definition) {
    const bool electric = definition.type == LocomotiveType::Electric;
    std::string info = Loc::T("ui.shop.loco_info", Loc::T(electric ? "ui.shop.electric" : "ui.shop.diesel"),
                              FormatNumber(definition.maxSpeedKmh, "0"), definition.maxWagons) +
                       DepotScreen::LocoExtras(definition);
    // The test for a record comes first because with nothing selected both sides would be null,
    // and a locomotive that is not owned would be marked as selected.
    if (record && record == TheGame().Garage().SelectedLocomotive())
        info += "  " + Tinted("7fd17f", Loc::T("ui.depot.selected"));
    if (InWork(record)) info += "  " + Tinted("ffd75e", Loc::T("ui.depot.in_work"));
    if (!record && TheGame().Progression().Level() < definition.requiredLevel)
        info += "  " + Tinted("ffb060", Loc::T("common.need_level", definition.requiredLevel));
    return info;
}

std::string UpgradeValue(const UpgradeTrack& track, int level) {
    // Autopilot is something a locomotive has or lacks, so it reads as yes or no where the other
    // tracks show a multiplier.
    if (track.key == GarageService::Autopilot) return Loc::T(level > 0 ? "ui.yes" : "ui.no");
    return "×" + Loc::Number(track.ValueAt(level), "0.##");
}

// The last level shows its value alone. Below it the text pairs the present value with the next,
// so values of 1 and 1.25 would read "×1 → ×1.25".
std::string DescribeUpgrade(const UpgradeTrack& track, int level) {
    if (!track.NextLevel(level)) return Loc::T("ui.up.max") + "\n" + Sized(20, UpgradeValue(track, level));
    return Loc::T("ui.up.level", level) + "\n" +
           Sized(20, UpgradeValue(track, level) + " → " + UpgradeValue(track, level + 1));
}

/// The key of the reason why the next level cannot be bought, or none when it can.
const char* UpgradeObstacle(const Record& record, const UpgradeTrack& track, int level) {
    // The first reason that applies is the one shown. Ownership leads because the level of a
    // locomotive that is not owned is merely assumed to be 0, and work in progress comes last, so
    // a finished track says that it is complete even during a repair.
    if (!record) return "ui.up.buy_first";
    if (!track.NextLevel(level)) return "ui.up.max_btn";
    if (track.key == GarageService::Autopilot && !TheGame().Base().AutopilotResearched()) return "ui.up.need_research";
    return InWork(record) ? "ui.depot.in_work" : nullptr;
}

// Picks one of four looks, in this order: feature locked, upgrade running, next level barred, next
// level for sale.
void FillUpgradeCard(const UpgradeCard& card, const Record& record, const UpgradeTrack& track) {
    const auto show = [&](const std::string& state, const std::string& label, bool enabled) {
        SetText(card.level, state);
        SetButton(card.button, card.buttonText, label, enabled);
    };
    const bool open = Unlocks::Open(Feature::LocoUpgrades);
    const int level = record ? Fleet::UpgradeLevel(*record, track.key) : 0;
    // Left null while the feature is locked or the locomotive is not owned, which also hides the
    // ad button below.
    const auto job = open && record ? TheGame().Garage().UpgradeJobFor(record, track.key) : nullptr;

    SetText(card.title, track.LocalizedName());
    OfferSkipAd(card.adButton, card.adButtonText, job);
    if (!open) {
        show(Tinted("ffb060", Unlocks::LockedText(Feature::LocoUpgrades)),
             Loc::T("unlock.lock_short", Unlocks::Level(Feature::LocoUpgrades)), false);
    } else if (job) {
        // The button stays enabled during the work, since a tap now means finishing it for gems;
        // OnUpgrade makes the same distinction.
        const std::int64_t gems = TheGame().Jobs().SkipCost(job);
        show(Loc::T("ui.up.running", TimeLeft(job)), Wallet::Mark(Currency::Gems, gems, Loc::T("ui.btn.skip", gems)),
             true);
    } else if (const char* obstacle = UpgradeObstacle(record, track, level)) {
        show(DescribeUpgrade(track, level), Loc::T(obstacle), false);
    } else {
        // NextLevel cannot be null here: UpgradeObstacle has already returned a reason for a track
        // without one.
        show(DescribeUpgrade(track, level), RailwayUI::PriceLabel(track.NextLevel(level)->cost), true);
    }
}

}  // namespace

void DepotScreen::Wire() {
    On(view.prevLoco, [this] { Browse(-1); });
    On(view.nextLoco, [this] { Browse(+1); });
    On(view.mainButton, [this] { OnMainButton(); });
    On(view.repairButton, [this] { OnRepair(); });
    On(view.repairAdButton, [this] { OnRepairAd(); });
    On(view.refuelButton, [this] { OnRefuel(); });
    for (std::size_t i = 0; i < view.upgradeCards.size(); ++i) {
        if (!view.upgradeCards[i]) continue;
        // The handlers keep the card's position and not its track, because the same card serves a
        // different track once another locomotive is in view.
        On(view.upgradeCards[i]->button, [this, i] { OnUpgrade(i); });
        On(view.upgradeCards[i]->adButton, [this, i] { OnUpgradeAd(i); });
    }
    // Labels that already fit themselves keep their settings. The others may shrink to 14 and grow
    // to 22 or their own size, whichever is larger: a label of 18 gets 14 to 22, one of 30 gets 14
    // to 30.
    for (UiText* label : {view.repairButtonText, view.repairAdText, view.refuelButtonText})
        if (label && !label->HasBestFit()) label->SetBestFit(14, std::max(22, label->FontSize()));
}

// The index is clamped, so a list that has become shorter yields its last entry: index 5 in a list
// of three gives the third. Null means that the list is empty.
std::shared_ptr<LocomotiveDefinition> DepotScreen::BrowsedDef() const {
    const auto list = LocoList();
    return list.empty() ? nullptr : list[Clamp(browseIndex, 0, static_cast<int>(list.size()) - 1)];
}

Record DepotScreen::OwnedRecord(const LocomotiveDefinition* definition) {
    for (const Record& record : TheGame().Fleet().Locomotives())
        if (definition && record->defId == definition->id) return record;
    return nullptr;
}

Record DepotScreen::BrowsedRecord() const {
    return OwnedRecord(BrowsedDef().get());
}

// Null when there is no such track. The pointer leads into the definition, which the catalog keeps
// alive after the local reference is gone; it is meant for use at once, not for keeping.
const UpgradeTrack* DepotScreen::BrowsedTrack(std::size_t index) const {
    const auto definition = BrowsedDef();
    return definition && index < definition->upgrades.size() ? &definition->upgrades[index] : nullptr;
}

// Falls back to the first locomotive when none is selected or the selected one is not in the list.
void DepotScreen::ShowSelected() {
    const auto list = LocoList();
    const auto selected =
        std::ranges::find(list, TheGame().Fleet().Definition(TheGame().Garage().SelectedLocomotive()));
    browseIndex = selected == list.end() ? 0 : static_cast<int>(selected - list.begin());
    ShowBrowsed();
}

void DepotScreen::Browse(int delta) {
    const int count = static_cast<int>(LocoList().size());
    if (count == 0) return;
    // Adding the count keeps a step back from going negative: with four locomotives, 0 - 1 + 4
    // gives 3, and a step on from 3 gives 8 % 4 = 0.
    browseIndex = (browseIndex + delta + count) % count;
    ShowBrowsed();
    ui.Refresh();
}

void DepotScreen::ShowBrowsed() {
    const auto definition = BrowsedDef();
    if (!definition || !TrainSpawner::Instance) return;
    Record record = BrowsedRecord();
    // A locomotive that is not owned is shown through a temporary record that carries just its
    // kind. It is not added to the fleet, so looking at a locomotive does not make it the
    // player's.
    if (!record) {
        record = std::make_shared<OwnedLocomotive>();
        record->defId = definition->id;
    }
    if (const Outcome shown = TrainSpawner::Instance->ShowInDepot(record, definition, false); !shown)
        ui.Say(shown.message);
}

// The text is empty or begins with a comma, so callers append it directly to a description that
// already has words in it.
std::string DepotScreen::LocoExtras(const LocomotiveDefinition& definition) {
    std::string extras;
    if (definition.carriesPassengers)
        extras += ", " + Loc::T("ui.shop.loco_pax", FormatNumber(definition.passengerCapacity, "0"));
    if (definition.rearCab) extras += ", " + Loc::T("ui.shop.loco_rear_cab");
    if (definition.twinSection) extras += ", " + Loc::T("ui.shop.loco_twin");
    return extras;
}

void DepotScreen::UpdateDepot() {
    const auto definition = BrowsedDef();
    if (!definition) return;
    const Record record = OwnedRecord(definition.get());

    SetText(view.locoName, definition->LocalizedName());
    SetText(view.locoInfo, DescribeLoco(record, *definition));
    for (const auto& arrow : {view.prevLoco, view.nextLoco}) SetActive(arrow, LocoList().size() > 1);
    UpdateMainButton(record, *definition);
    // Condition, fuel and repairs belong to an owned locomotive, and UpdateService reads the
    // record without a check, so it must not run without one.
    SetActive(view.servicePanel, record != nullptr);
    if (record) UpdateService(record, *definition);
    UpdateUpgradeCards(record, *definition);
}

// Cards and tracks are paired by position. Cards beyond the last track, or whose track has no key,
// are hidden.
void DepotScreen::UpdateUpgradeCards(const Record& record, const LocomotiveDefinition& definition) {
    for (std::size_t i = 0; i < view.upgradeCards.size(); ++i) {
        const UpgradeTrack* track = i < definition.upgrades.size() ? &definition.upgrades[i] : nullptr;
        SetActive(view.upgradeCards[i], track && !track->key.empty());
        // The line above hides a card that has no track, so this test also guards the dereference
        // of the track.
        if (IsShown(view.upgradeCards[i])) FillUpgradeCard(*view.upgradeCards[i], record, *track);
    }
}

// An owned locomotive can be chosen at any level; the level bars only a purchase. Money is not
// looked at here: the button stays enabled, and TryBuyLocomotive gives the answer on a tap.
void DepotScreen::UpdateMainButton(const Record& record, const LocomotiveDefinition& definition) {
    const bool tooEarly = !record && TheGame().Progression().Level() < definition.requiredLevel;
    const std::string label = record     ? Loc::T("ui.depot.choose")
                              : tooEarly ? Loc::T("ui.btn.need_level", definition.requiredLevel)
                                         : RailwayUI::PriceLabel(definition.price);
    SetButton(view.mainButton, view.mainButtonText, label, !tooEarly);
}

void DepotScreen::UpdateService(const Record& record, const LocomotiveDefinition& definition) {
    // Remembered because LayoutService can also be called by itself, with no definition at hand.
    serviceDiesel = definition.type == LocomotiveType::Diesel;
    if (view.conditionBar)
        view.conditionBar->Set(record->condition / 100,
                               Loc::T("ui.depot.condition_bar", FormatNumber(record->condition, "0")));
    if (view.fuelBar && serviceDiesel) {
        // A negative amount stands for a full tank: with a capacity of 800, -1 is shown as 800 of
        // 800. The divisor below is at least 1, so a capacity of 0 does not divide by zero.
        const float fuel = record->fuel < 0 ? definition.fuelCapacity : record->fuel;
        view.fuelBar->Set(
            fuel / std::max(1.f, definition.fuelCapacity),
            Loc::T("ui.depot.fuel_bar", FormatNumber(fuel, "0"), FormatNumber(definition.fuelCapacity, "0")));
    } else if (view.fuelBar) {
        view.fuelBar->Set(1, Loc::T("ui.depot.electric"));
    }

    UpdateRepair(record);
    const std::int64_t fuelCost = TheGame().Garage().RefuelCost(record);
    // The last argument decides whether the button is shown: there is none for an electric
    // locomotive or when refuelling would cost nothing.
    SetButton(view.refuelButton, view.refuelButtonText,
              Loc::T("ui.depot.refuel_btn", RailwayUI::PriceLabel({Currency::Coins, fuelCost})), true,
              fuelCost > 0 && serviceDiesel);
    // Has to come last, as the layout counts the buttons that the steps above have shown or
    // hidden.
    LayoutService();
}

// During a repair the button offers to finish it for gems. Otherwise it offers the repair itself,
// is hidden from SoundCondition upward, and is disabled while other work occupies the locomotive.
void DepotScreen::UpdateRepair(const Record& record) {
    const auto job = TheGame().Garage().RepairJobFor(record);
    OfferSkipAd(view.repairAdButton, view.repairAdText, job);
    if (job) {
        const std::int64_t gems = TheGame().Jobs().SkipCost(job);
        SetButton(view.repairButton, view.repairButtonText,
                  Wallet::Mark(Currency::Gems, gems, Loc::T("ui.depot.repairing_btn", TimeLeft(job), gems)), true);
    } else {
        const Price cost{Currency::Coins, TheGame().Garage().RepairCost(record)};
        SetButton(view.repairButton, view.repairButtonText, Loc::T("ui.depot.repair_btn", RailwayUI::PriceLabel(cost)),
                  !InWork(record), record->condition < SoundCondition);
    }
}

void DepotScreen::PlaceTL(const Component* component, float x, float y, float width, float height) {
    // The sign is turned because canvas y grows upward: 14 units below the top becomes -14. A
    // missing piece, or one without a frame, is passed over.
    if (UiRect* frame = component ? component->Owner().Get<UiRect>() : nullptr)
        frame->Place(At::TopLeft({x, -y}, {width, height}));
}

void DepotScreen::LayoutService() {
    if (!view.servicePanel) return;
    // The second column starts after the first and a gap of 20: 14 + 380 + 20 = 414. The panel is
    // thus 414 + 380 + 14 = 808 wide for a diesel, and 408 with the first column alone.
    constexpr float Pad = 14, Column = 380, SecondColumn = 414, BarHeight = 34;
    constexpr float FirstRow = 56, RowPitch = 58, ButtonHeight = 50;
    const auto place = [](const Component* piece, float x, float y, float height) {
        PlaceTL(piece, x, y, Column, height);
    };
    const bool repair = IsShown(view.repairButton);
    // The left column holds up to two buttons and the right one at most one; the taller column
    // sets the height.
    const int rows = std::max<int>(repair + IsShown(view.repairAdButton), serviceDiesel && IsShown(view.refuelButton));
    // Lower while the mission's claim button stands under the top bar.
    const UiButton* claim = ui.Top().view.missionClaimButton;
    const Vec2 position = claim && claim->Owner().IsActive() ? Vec2(0, -160) : Vec2(0, -96);
    const float width = (serviceDiesel ? SecondColumn : Pad) + Column + Pad;

    // Two rows give 2 * 58 + 34 + 28 = 178. The second button then ends at 56 + 58 + 50 = 164,
    // which leaves the usual 14 below it.
    view.servicePanel->Place(At::Top(position, {width, static_cast<float>(rows) * RowPitch + BarHeight + 2 * Pad}));
    SetActive(view.fuelBar, serviceDiesel);
    place(view.conditionBar, Pad, Pad, BarHeight);
    place(view.fuelBar, SecondColumn, Pad, BarHeight);
    place(view.repairButton, Pad, FirstRow, ButtonHeight);
    // Moves up into the first row when the repair button is hidden, so no gap is left above it.
    place(view.repairAdButton, Pad, FirstRow + (repair ? RowPitch : 0), ButtonHeight);
    place(view.refuelButton, SecondColumn, FirstRow, ButtonHeight);
}

void DepotScreen::OnMainButton() {
    const auto definition = BrowsedDef();
    if (!definition) return;
    GarageService& garage = TheGame().Garage();
    if (const Record record = OwnedRecord(definition.get())) {
        // The locomotive already selected counts as chosen without asking the garage, so the tap
        // goes straight on to the consist.
        const Outcome chosen =
            record == garage.SelectedLocomotive() ? Outcome::Done() : garage.TrySelectLocomotive(record->uid);
        return chosen ? ui.EnterConsist() : ui.Say(chosen.message);
    }
    const Outcome bought = garage.TryBuyLocomotive(definition, TheGame().Progression().Level());
    // Shown again so that the depot holds the newly owned record in place of the temporary one.
    if (bought) ShowBrowsed();
    ui.Toast(bought.message);
}

void DepotScreen::OnRepair() {
    const Record record = BrowsedRecord();
    if (!record) return;
    // The presence of a job decides, as it did for the label: a running repair is skipped,
    // otherwise a new one is started and the garage's answer is reported.
    if (const auto job = TheGame().Garage().RepairJobFor(record))
        TheGame().Jobs().TrySkip(job);
    else
        ui.Say(TheGame().Garage().TryRepair(record).message);
    ui.Refresh();
}

void DepotScreen::OnRepairAd() {
    if (const Record record = BrowsedRecord()) ui.ShortenByAd(TheGame().Garage().RepairJobFor(record));
}

void DepotScreen::OnRefuel() {
    if (const Record record = BrowsedRecord()) ui.Toast(TheGame().Garage().TryRefuel(record).message);
}

void DepotScreen::OnUpgrade(std::size_t index) {
    const Record record = BrowsedRecord();
    // Looked up at the tap, so the upgrade goes to the locomotive now in view; a position without
    // a track does nothing.
    const UpgradeTrack* track = BrowsedTrack(index);
    if (!record || !track) return;
    if (const auto job = TheGame().Garage().UpgradeJobFor(record, track->key))
        TheGame().Jobs().TrySkip(job);
    else
        ui.Say(TheGame().Garage().TryUpgrade(record, track->key).message);
    ui.Refresh();
}

// Passes on the job as it stands at the tap; the button that leads here is hidden by OfferSkipAd
// while there is none.
void DepotScreen::OnUpgradeAd(std::size_t index) {
    const Record record = BrowsedRecord();
    const UpgradeTrack* track = BrowsedTrack(index);
    if (record && track) ui.ShortenByAd(TheGame().Garage().UpgradeJobFor(record, track->key));
}

}  // namespace Railway::Game
