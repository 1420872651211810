/*
 * Finds a sprite by trying keys in order against the shared icon set, where the first key that has
 * a picture wins. Each definition supplies its own icon key first; the tables here turn its kind
 * into a more general key for later. While Set is null every lookup gives null, so it has to be
 * assigned before any picture can appear.
 */
#include "game/ui/kit/GameIcons.h"

#include "game/core/BalanceDefinitions.h"
#include "game/core/CatalogDefinitions.h"
#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"

namespace Railway::Game {
namespace {

const StartupHook resetHook(StartupHook::Reset, &GameIcons::ResetStatics);

// The array behind an initializer_list at namespace scope lives as long as the list, so the tables
// stay valid. The same type returned from a function would dangle.
template <class Kind> using Keys = std::initializer_list<std::pair<Kind, std::string_view>>;

const Keys<FactoryKind> FactoryKeys = {{FactoryKind::Extractor, "factory_mine"},
                                       {FactoryKind::Station, "factory_central_station"},
                                       {FactoryKind::PlayerBase, "factory_player_base"}};
const Keys<StaffKind> StaffKeys = {{StaffKind::Scientists, "staff_scientists"},
                                   {StaffKind::RepairCrew, "staff_repaircrew"}};
const Keys<ResearchEffect> ResearchKeys = {{ResearchEffect::AccelerationPercent, "research_accel"},
                                           {ResearchEffect::BrakesPercent, "research_brakes"},
                                           {ResearchEffect::FuelEfficiencyPercent, "research_fuel"},
                                           {ResearchEffect::LoadSpeedPercent, "research_loading"},
                                           {ResearchEffect::UnlockAutopilot, "research_autopilot"}};
// Covers statistics whose picture is not simply named after them: "money_earned" leads to
// "ach_money", where the general rule would give "ach_money_earned".
const Keys<std::string_view> StatisticKeys = {{"money_earned", "ach_money"},
                                              {"distance_km", "ach_distance"},
                                              {"orders_done", "ach_orders"},
                                              {"runs_done", "ach_runs"}};
const Keys<TaskKind> TaskKeys = {{TaskKind::Cargo, "ach_cargo"},
                                 {TaskKind::Earn, "ach_money"},
                                 {TaskKind::MarketSales, "ach_money"},
                                 {TaskKind::Distance, "ach_distance"},
                                 {TaskKind::Orders, "ach_orders"}};
// Owning factories or locomotives borrows a picture from the factory and base families; the others
// share those of the achievements.
const Keys<MissionKind> MissionKeys = {
    {MissionKind::DeliverGood, "ach_cargo"},          {MissionKind::Earn, "ach_money"},
    {MissionKind::OwnFactories, "factory_processor"}, {MissionKind::OwnLocomotives, "base_loco_slots"},
    {MissionKind::CompleteOrders, "ach_orders"},      {MissionKind::DistanceKm, "ach_distance"}};

// The type_identity_t keeps `kind` out of deduction, so the table alone fixes Kind and a
// std::string can convert to the string_view that StatisticKeys needs. The first match wins.
template <class Kind>
std::string_view KeyFor(const Keys<Kind>& keys, std::type_identity_t<Kind> kind, std::string_view otherwise = {}) {
    for (const auto& [listed, key] : keys)
        if (listed == kind) return key;
    return otherwise;
}

// The keys are only views. Strings joined in the call, such as "good_" + id, last until the full
// expression ends, which is long enough here.
SpritePtr FirstOf(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        if (SpritePtr sprite = GameIcons::Get(key)) return sprite;
    return nullptr;
}

}  // namespace

SpritePtr GameIcons::Get(std::string_view key) {
    return Set ? Set->Get(key) : nullptr;
}

SpritePtr GameIcons::Get(std::string_view key, std::string_view fallback) {
    return FirstOf({key, fallback});
}

SpritePtr GameIcons::Good(const GoodDefinition* good) {
    return good ? FirstOf({good->icon, "good_" + good->id, "good_default"}) : Get("good_default");
}

SpritePtr GameIcons::Good(std::string_view id) {
    // With a catalogue that knows the id, the good's own icon gets its chance. Without one, "coal"
    // still tries "good_coal" and then "good_default".
    const GameCatalog* catalog = RailwayGame::Instance ? RailwayGame::Instance->Catalog() : nullptr;
    if (const auto good = catalog ? catalog->Good(id) : nullptr) return Good(good.get());
    return Get("good_" + std::string(id), "good_default");
}

SpritePtr GameIcons::Factory(const FactoryDefinition* factory) {
    if (!factory) return Get("factory_processor");
    // The id's prefix outranks the kind: a Station with the id "stop_north" tries its own icon,
    // "factory_stop_north" and "factory_stop", but not "factory_central_station".
    const std::string_view general =
        factory->id.starts_with("stop_") ? "factory_stop" : KeyFor(FactoryKeys, factory->kind, "factory_processor");
    return FirstOf({factory->icon, "factory_" + factory->id, general});
}

SpritePtr GameIcons::BaseUpgrade(const NamedUpgrade* upgrade) {
    return upgrade ? FirstOf({upgrade->icon, "base_" + upgrade->track.key, "base_default"}) : Get("base_default");
}

// No definition means no picture here, whereas goods and factories fall back to a general one.
// Kinds outside the table get the drivers' picture.
SpritePtr GameIcons::Staff(const StaffDef* staff) {
    return staff ? Get(staff->icon, KeyFor(StaffKeys, staff->kind, "staff_drivers")) : nullptr;
}

SpritePtr GameIcons::Research(const ResearchNode* node) {
    return node ? Get(node->icon, KeyFor(ResearchKeys, node->effect, "research_speed")) : nullptr;
}

SpritePtr GameIcons::Achievement(const AchievementDef* achievement) {
    if (!achievement) return Get("ach_default");
    const std::string& statistic = achievement->statKey;
    // All statistics that begin with "cargo_" share one picture. The string must stay a local,
    // because KeyFor may return a view into it that FirstOf still reads.
    const std::string named = statistic.starts_with("cargo_") ? "ach_cargo" : "ach_" + statistic;
    return FirstOf({achievement->icon, KeyFor(StatisticKeys, statistic, named), "ach_default"});
}

// Tasks about passengers or a particular good show that good; a Cargo task without one takes its
// picture from the table.
SpritePtr GameIcons::Task(const TaskTemplate* task) {
    if (!task) return nullptr;
    if (task->kind == TaskKind::Passengers) return Good("passengers");
    if (task->kind == TaskKind::Cargo && task->good) return Good(task->good.get());
    return Get(KeyFor(TaskKeys, task->kind));
}

// Follows the same order as Task, with DeliverGood in the place of Cargo.
SpritePtr GameIcons::Mission(const MissionDef* mission) {
    if (!mission) return nullptr;
    if (mission->kind == MissionKind::Passengers) return Good("passengers");
    if (mission->kind == MissionKind::DeliverGood && mission->good) return Good(mission->good.get());
    return Get(KeyFor(MissionKeys, mission->kind));
}

}  // namespace Railway::Game
