/*
 * Runs the depot's transactions on the shared GameState. A Try method first goes through its
 * refusals, takes the money as the last of them, then changes the state or starts a timed job, and
 * ends in Notify, which requests a save and tells listeners. Repairs and upgrades finish later:
 * the job system calls the handler registered in the constructor, which finds the locomotive again
 * by the uid stored as text in the job. Vehicle lookups go through Fleet, and BaseService supplies
 * slot counts, price and time multipliers and research bonuses.
 */
#include "game/economy/GarageService.h"

#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameEvents.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/SaveSystem.h"
#include "game/core/Wallet.h"
#include "game/economy/Answers.h"
#include "game/economy/BaseService.h"
#include "game/economy/Tutorial.h"

namespace Railway::Game {
namespace {

constexpr int WagonsWithoutLocomotive = 4;
constexpr float PerfectCondition = 100;
// Just under PerfectCondition, so a trace of wear starts no job: 99.95 is refused, 99.8 is
// repaired.
constexpr float NoRepairFrom = 99.9f;     ///< condition
constexpr float FullTankWithin = 0.5f;    ///< litres
constexpr float LeastConsumption = 0.2f;  ///< the share that no research can save
constexpr float FuelPriceWithoutBalance = 0.5f;

/// How a job names its locomotive.
std::string JobTarget(int uid) {
    // Repair and upgrade jobs share this target, so one busy check covers both kinds of work.
    // ParseUid turns the text back into a uid when a job ends.
    return std::to_string(uid);
}

/// The share of a full repair's cost or time that the locomotive's wear calls for.
float ForWear(const OwnedLocomotive& locomotive, std::int64_t fullRepair) {
    // With condition 75 and a full repair of 200, this gives 25 * 200 / 100 = 50. At condition 100
    // it gives 0.
    return (PerfectCondition - locomotive.condition) * static_cast<float>(fullRepair) / PerfectCondition;
}

Outcome ReturnFirst() {
    return Answers::Refused("garage.return_first");
}

}  // namespace

GarageService::GarageService(GameState& state, const GameCatalog* catalog, Wallet& wallet, RealTimeJobs& jobs,
                             Fleet& fleet, BaseService& baseService, SaveSystem& save)
    : state(state), balance(catalog ? catalog->balance.get() : nullptr), wallet(wallet), jobs(jobs), fleet(fleet),
      baseService(baseService), save(save) {
    // Both handlers capture this, so the service must stay alive and in place for as long as the
    // jobs may call them.
    jobs.RegisterHandler(RepairJob, [this](const JobRecord& job) { OnRepairFinished(job); });
    jobs.RegisterHandler(UpgradeJob, [this](const JobRecord& job) { OnUpgradeFinished(job); });
    // A uid of 0 stands for no locomotive chosen yet. The choice must be made before the forbidden
    // wagons are removed, since they are judged against the selected locomotive.
    if (state.train.locomotive == 0 && !state.locomotives.empty()) state.train.locomotive = state.locomotives[0]->uid;
    // Only the class of the wagons is enforced here. A train that is too long is cut when a
    // locomotive is next selected.
    RemoveForbiddenWagons();
}

void GarageService::Notify() {
    save.RequestSave();
    Changed.Raise();
}

// The train

void GarageService::SetDeployed(bool deployed) {
    state.train.deployed = deployed;
    Notify();
}

Outcome GarageService::TrySelectLocomotive(int uid) {
    if (Deployed()) return ReturnFirst();
    if (jobs.IsBusy(JobTarget(uid))) return Answers::Refused("garage.busy");
    if (!fleet.FindLocomotive(uid)) return Outcome::Refused();

    state.train.locomotive = uid;
    // Reads the selected locomotive from the state, so the new uid must already be stored;
    // otherwise the wagons would be fitted to the previous one.
    TrimWagons();
    Notify();
    return Outcome::Done();
}

bool GarageService::IsInTrain(const std::shared_ptr<const OwnedWagon>& wagon) const {
    return wagon && std::ranges::count(state.train.wagons, wagon->uid) > 0;
}

Outcome GarageService::TryToggleWagon(int uid) {
    if (Deployed()) return ReturnFirst();

    std::vector<int>& wagons = state.train.wagons;
    // The erase is also the test: if the uid was in the train it is now uncoupled, and none of the
    // coupling checks apply.
    if (std::erase(wagons, uid) == 0) {
        const auto wagon = fleet.FindWagon(uid);
        // Checked before the wagon's existence, so a full train answers with its limit even for an
        // unknown uid.
        if (std::ssize(wagons) >= MaxWagons()) return Answers::Refused("garage.max_wagons", MaxWagons());
        if (!wagon) return Outcome::Refused();
        if (!WagonAllowed(fleet.Definition(SelectedLocomotive()), fleet.Definition(wagon)))
            return Answers::Refused("garage.passenger_only");
        wagons.push_back(uid);
    }
    Notify();
    return Outcome::Done();
}

Outcome GarageService::TryMoveWagon(int uid, int delta) {
    if (Deployed()) return ReturnFirst();

    std::vector<int>& wagons = state.train.wagons;
    // For a uid that is not in the train, find gives the end, so from equals the size and the move
    // is refused below. In the train 5, 8, 9, moving 8 by 1 goes from index 1 to 2 and leaves 5,
    // 9, 8.
    const auto from = std::ranges::find(wagons, uid) - wagons.begin();
    const auto to = from + delta;
    if (from == std::ssize(wagons) || to < 0 || to >= std::ssize(wagons)) return Outcome::Refused();
    std::swap(wagons[from], wagons[to]);
    Notify();
    return Outcome::Done();
}

bool GarageService::PassengerOnly(const std::shared_ptr<const LocomotiveDefinition>& locomotive) {
    return locomotive && locomotive->rearCab && locomotive->carriesPassengers;
}

bool GarageService::WagonAllowed(const std::shared_ptr<const LocomotiveDefinition>& locomotive,
                                 const std::shared_ptr<const WagonDefinition>& wagon) {
    // A wagon without a definition counts as allowed, so one that the catalog lacks is kept in the
    // train rather than dropped as forbidden.
    return !PassengerOnly(locomotive) || !wagon || wagon->cargoClass == CargoClass::Passengers;
}

int GarageService::ParseUid(std::string_view text) {
    // A number that does not fit an int also becomes 0 instead of being cut to some other
    // vehicle's uid: 3000000000 gives 0 where int has 32 bits.
    const std::int64_t number = ParseInteger(text).value_or(0);
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

int GarageService::MaxWagons() const {
    const auto locomotive = fleet.Definition(SelectedLocomotive());
    // A negative limit counts as 0, which keeps the resize in TrimWagons from getting a negative
    // size. The fallback applies both when no locomotive is selected and when the catalog lacks
    // its definition.
    return locomotive ? std::max(0, locomotive->maxWagons) : WagonsWithoutLocomotive;
}

void GarageService::RemoveForbiddenWagons() {
    const auto locomotive = fleet.Definition(SelectedLocomotive());
    std::erase_if(state.train.wagons,
                  [&](int uid) { return !WagonAllowed(locomotive, fleet.Definition(fleet.FindWagon(uid))); });
}

void GarageService::TrimWagons() {
    // Goes first so that forbidden wagons do not take places from allowed ones when the train is
    // cut.
    RemoveForbiddenWagons();
    // Cuts from the tail and keeps the order: with a limit of 3, the train 4, 7, 9, 12 becomes 4,
    // 7, 9. Without the size test, resize would lengthen a short train with uids of 0.
    if (std::ssize(state.train.wagons) > MaxWagons()) state.train.wagons.resize(MaxWagons());
}

bool GarageService::IsOnLine(const OwnedLocomotive& locomotive) const {
    return Deployed() && state.train.locomotive == locomotive.uid;
}

// Buying and selling

Outcome GarageService::TryBuyLocomotive(const std::shared_ptr<const LocomotiveDefinition>& definition,
                                        int playerLevel) {
    if (!definition) return Outcome::Refused();
    // Must be settled before payment, because AddLocomotive would hand back the owned one and the
    // money would buy nothing.
    if (fleet.OwnsLocomotive(definition->id)) return Answers::Refused("shop.already_owned");
    if (playerLevel < definition->requiredLevel)
        return Answers::Refused("common.need_level", definition->requiredLevel);
    if (std::ssize(state.locomotives) >= baseService.LocoSlotCount()) return Answers::Refused("shop.no_loco_slots");
    // The last check, since it takes the money when it succeeds; a refusal placed after it would
    // have to pay back.
    if (!wallet.TrySpend(definition->price, "buy_loco_" + definition->id)) return Answers::NotEnoughMoney();

    fleet.AddLocomotive(definition);
    return Bought("locomotive", *definition, definition->price);
}

Outcome GarageService::TryBuyWagon(const std::shared_ptr<const WagonDefinition>& definition, int playerLevel) {
    // Unlike locomotives, several wagons of one definition may be owned, so there is no ownership
    // check here.
    if (!definition) return Outcome::Refused();
    if (!Unlocks::Open(Feature::WagonBuy)) return Answers::Locked(Feature::WagonBuy);
    if (playerLevel < definition->requiredLevel)
        return Answers::Refused("common.need_level", definition->requiredLevel);
    if (std::ssize(state.wagons) >= baseService.WagonSlotCount()) return Answers::Refused("shop.no_wagon_slots");
    if (!wallet.TrySpend(definition->price, "buy_wagon_" + definition->id)) return Answers::NotEnoughMoney();

    fleet.AddWagon(definition);
    return Bought("wagon", *definition, definition->price);
}

// The common end of both purchases, called once the price is paid and the vehicle is in the fleet,
// so listeners to ItemBought and Changed find it there.
Outcome GarageService::Bought(const char* category, const CatalogItem& item, Price price) {
    GameEvents::Publish(ItemBought{category, item.id, price});
    const Outcome answer = Answers::Done("shop.bought", item.LocalizedName());
    Notify();
    return answer;
}

std::int64_t GarageService::SellRefund(const std::shared_ptr<const OwnedWagon>& wagon) const {
    const auto definition = fleet.Definition(wagon);
    // The whole price comes back, but only for a wagon priced in coins: one bought for 500 coins
    // refunds 500, one priced in another currency refunds 0.
    return definition && definition->price.currency == Currency::Coins ? definition->price.amount : 0;
}

// Taken by value so that the wagon outlives its removal from the list; its uid and definition are
// still read afterwards.
Outcome GarageService::TrySellWagon(std::shared_ptr<const OwnedWagon> wagon) {
    if (IsInTrain(wagon)) return Answers::Refused("garage.in_train");
    if (TutorialKeeps(fleet.Definition(wagon))) return Answers::Refused("garage.tutorial_keep");
    // Compares pointers, not uids, so the very object from the fleet must be passed; a copy of it
    // is refused.
    if (std::erase(state.wagons, wagon) == 0) return Outcome::Refused();

    // The load is saved apart from the wagon under its own key, "fleet_12" for uid 12, and would
    // otherwise stay behind in the save.
    std::erase_if(state.wagonCargo, [id = WagonId(wagon->uid)](const auto& load) { return load->id == id; });
    const std::int64_t refund = SellRefund(wagon);
    if (refund > 0) wallet.Add(Currency::Coins, refund, "sell_wagon");
    Notify();
    return Answers::Done("garage.sold", Wallet::Format(refund));
}

bool GarageService::TutorialKeeps(const std::shared_ptr<const WagonDefinition>& definition) {
    // Holds for each passenger car, not just the last one, for as long as the tutorial is active.
    return definition && definition->cargoClass == CargoClass::Passengers && Tutorial::Active();
}

// Service

std::int64_t GarageService::RepairCost(const std::shared_ptr<const OwnedLocomotive>& locomotive) const {
    const auto definition = fleet.Definition(locomotive);
    if (!definition) return 0;
    // With condition 60, a full cost of 500 and a base multiplier of 0.9, this is 200 * 0.9 = 180.
    // The balance multiplier follows, counting as 1 without a balance, and the result is rounded
    // up to whole coins.
    const float cost = ForWear(*locomotive, definition->fullRepairCost) * baseService.RepairCostMultiplier();
    return CeilToInt<std::int64_t>((balance ? balance->repairCostMultiplier : 1) * cost);
}

std::int64_t GarageService::RepairSeconds(const std::shared_ptr<const OwnedLocomotive>& locomotive) const {
    const auto definition = fleet.Definition(locomotive);
    if (!definition) return 0;
    return CeilToInt<std::int64_t>(ForWear(*locomotive, definition->fullRepairSeconds) *
                                   baseService.RepairTimeMultiplier());
}

std::shared_ptr<JobRecord> GarageService::RepairJobFor(const std::shared_ptr<const OwnedLocomotive>& locomotive) const {
    return locomotive ? jobs.Find(RepairJob, JobTarget(locomotive->uid)) : nullptr;
}

Outcome GarageService::TryRepair(const std::shared_ptr<const OwnedLocomotive>& locomotive) {
    if (!locomotive) return Outcome::Refused();
    if (IsOnLine(*locomotive)) return ReturnFirst();
    if (locomotive->condition >= NoRepairFrom) return Answers::Refused("garage.no_repair_needed");
    if (jobs.IsBusy(JobTarget(locomotive->uid))) return Answers::Refused("garage.busy");
    if (!wallet.TrySpend(Currency::Coins, RepairCost(locomotive), "repair")) return Answers::NotEnoughMoney();

    const std::int64_t seconds = RepairSeconds(locomotive);
    // The condition stays as it is until the job ends and OnRepairFinished sets it to full.
    jobs.Start(RepairJob, JobTarget(locomotive->uid), {}, 0, seconds);
    Notify();
    return Answers::Done("garage.repair_started", GameClock::FormatDuration(seconds));
}

void GarageService::OnRepairFinished(const JobRecord& job) {
    // The job knows the locomotive only by its uid. If the fleet has none with that uid, nothing
    // is repaired, but Notify still runs.
    if (const auto locomotive = fleet.FindLocomotive(ParseUid(job.target))) locomotive->condition = PerfectCondition;
    Notify();
}

float GarageService::FuelPricePerLiter() const {
    return (balance ? balance->fuelPricePerLiter : FuelPriceWithoutBalance) * baseService.FuelPriceMultiplier();
}

std::int64_t GarageService::RefuelCost(const std::shared_ptr<const OwnedLocomotive>& locomotive) const {
    const auto definition = fleet.Definition(locomotive);
    if (!definition || definition->type == LocomotiveType::Electric) return 0;
    // Fuel below zero counts as an empty tank, so -3 litres of 100 are charged as 100 and not 103.
    // A tank filled beyond its capacity costs 0.
    const float missing = std::max(0.f, definition->fuelCapacity - std::max(0.f, locomotive->fuel));
    return CeilToInt<std::int64_t>(FuelPricePerLiter() * missing);
}

Outcome GarageService::TryRefuel(const std::shared_ptr<OwnedLocomotive>& locomotive) {
    if (!locomotive) return Outcome::Refused();
    const auto definition = fleet.Definition(locomotive);
    if (!definition || definition->type == LocomotiveType::Electric) return Answers::Refused("garage.electric_no_fuel");
    // A 100 litre tank counts as full from 99.5 litres on.
    if (locomotive->fuel >= definition->fuelCapacity - FullTankWithin) return Answers::Refused("garage.tank_full");
    // Worked out before the tank is filled, because afterwards it would be 0; the answer shows it
    // as well.
    const std::int64_t cost = RefuelCost(locomotive);
    if (!wallet.TrySpend(Currency::Coins, cost, "refuel")) return Answers::NotEnoughMoney();

    locomotive->fuel = definition->fuelCapacity;
    Notify();
    return Answers::Done("garage.refueled", Wallet::Format(cost));
}

std::shared_ptr<JobRecord> GarageService::UpgradeJobFor(const std::shared_ptr<const OwnedLocomotive>& locomotive,
                                                        std::string_view key) const {
    return locomotive ? jobs.Find(UpgradeJob, JobTarget(locomotive->uid), key) : nullptr;
}

Outcome GarageService::TryUpgrade(const std::shared_ptr<const OwnedLocomotive>& locomotive, std::string_view key) {
    const auto definition = fleet.Definition(locomotive);
    // A null locomotive ends up here too, since its definition is null and so is the track. The
    // dereferences below depend on this refusal.
    const UpgradeTrack* track = definition ? definition->FindUpgrade(key) : nullptr;
    if (!track) return Outcome::Refused();
    if (!Unlocks::Open(Feature::LocoUpgrades)) return Answers::Locked(Feature::LocoUpgrades);
    if (IsOnLine(*locomotive)) return ReturnFirst();
    if (jobs.IsBusy(JobTarget(locomotive->uid))) return Answers::Refused("garage.busy");
    if (key == Autopilot && !baseService.AutopilotResearched()) return Answers::Refused("garage.autopilot_research");
    const int level = Fleet::UpgradeLevel(*locomotive, key);
    const auto next = track->NextLevel(level);
    if (!next) return Answers::Refused("upgrade.max");
    if (!wallet.TrySpend(next->cost, "upgrade_loco_" + track->key)) return Answers::NotEnoughMoney();

    // The job carries the level to be reached: at level 2 it stores 3. The locomotive keeps its
    // old level until OnUpgradeFinished.
    jobs.Start(UpgradeJob, JobTarget(locomotive->uid), key, level + 1, next->durationSeconds);
    Notify();
    return Answers::UpgradeStarted(next->durationSeconds);
}

void GarageService::OnUpgradeFinished(const JobRecord& job) {
    // Taking the larger level means a finished job can never lower an upgrade: a locomotive at 4
    // stays at 4 when a job for 3 ends.
    if (const auto locomotive = fleet.FindLocomotive(ParseUid(job.target)))
        fleet.SetUpgradeLevel(*locomotive, job.param, std::max(Fleet::UpgradeLevel(*locomotive, job.param), job.level));
    Notify();
}

GarageService::LocoStats GarageService::StatsFor(const std::shared_ptr<const OwnedLocomotive>& locomotive) const {
    const auto definition = fleet.Definition(locomotive);
    if (!definition) return {};

    // The upgrade and the research multiply: a base of 100, a track value of 1.2 and a bonus of 10
    // percent give 100 * 1.2 * 1.1 = 132. Without such a track only the research counts.
    const auto improved = [&](float figure, std::string_view upgrade, ResearchEffect research) {
        if (const UpgradeTrack* track = definition->FindUpgrade(upgrade))
            figure *= track->ValueAt(Fleet::UpgradeLevel(*locomotive, upgrade));
        return figure * (1 + baseService.Bonus(research) / 100);
    };
    // A bonus of 30 percent leaves a consumption multiplier of 0.7; at 90 percent the floor of
    // LeastConsumption holds it at 0.2.
    const float fuelSaved = baseService.Bonus(ResearchEffect::FuelEfficiencyPercent) / 100;
    // A locomotive whose definition has no autopilot upgrade has the autopilot from the start; one
    // with that track needs at least level 1. Fuel capacity is passed on unchanged by upgrades and
    // research.
    return {
        .maxSpeedKmh = improved(definition->maxSpeedKmh, "max_speed", ResearchEffect::MaxSpeedPercent),
        .acceleration = improved(definition->acceleration, "acceleration", ResearchEffect::AccelerationPercent),
        .brakeDeceleration = improved(definition->brakeDeceleration, "brakes", ResearchEffect::BrakesPercent),
        .fuelCapacity = definition->fuelCapacity,
        .consumptionMultiplier = std::max(LeastConsumption, 1 - fuelSaved),
        .autopilot = !definition->FindUpgrade(Autopilot) || Fleet::UpgradeLevel(*locomotive, Autopilot) > 0,
    };
}

}  // namespace Railway::Game
