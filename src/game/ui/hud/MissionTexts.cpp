/*
 * Writes what the player should do now for the current mission, depending on the open screen and
 * window. MissionNowText takes the step's advice from Adviser, falls back to the mission's plain
 * condition when there is none, and adds progress. Distances and progress go on lines of their own
 * that carry DetailTag, and CompactLine relies on that tag to find the one to show on the folded
 * panel.
 */
#include "game/ui/hud/MissionTexts.h"

#include "engine/base/Utf8.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameClock.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/Wallet.h"
#include "game/economy/BaseService.h"
#include "game/economy/FactoryService.h"
#include "game/economy/Fleet.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/localisation/Loc.h"
#include "game/track/CargoStation.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainSpawner.h"

#include <algorithm>

namespace Railway::Game::MissionTexts {
namespace {

using Place = Whereabouts::Place;
using Window = Whereabouts::Window;

constexpr float LoadingZoneNear = 350;  ///< metres

std::string DetailLine(const std::string& text) {
    return '\n' + std::string(DetailTag) + text + "</color>";
}

// Empty when no distance is known, so callers can append it without a test. With a distance of
// 2300 metres the line says 2.3.
std::string Km(const std::string& siteId) {
    const std::optional<float> meters = SiteDistance(siteId);
    return meters ? DetailLine(Loc::T("onbnow.km", Site(siteId), Loc::Number(*meters / 1000, "0.0"))) : "";
}

std::string Go(const std::string& siteId, std::string_view key) {
    return Loc::T(key, Site(siteId)) + Km(siteId);
}

std::string BaseSiteId() {
    for (const Ref<CargoStation>& zone : CargoStation::All())
        if (zone && zone->Kind() == FactoryKind::PlayerBase) return zone->factoryId;
    return {};
}

// Looks at the class of the wagons, not at their load, so an empty timber wagon is enough. A wagon
// without a definition does not count.
bool TimberInTrain(const RailwayGame& game) {
    return std::ranges::any_of(game.State().train.wagons, [&fleet = game.Fleet()](int uid) {
        const auto definition = fleet.Definition(fleet.FindWagon(uid));
        return definition && definition->cargoClass == CargoClass::Timber;
    });
}

// In "<b>12</b> t" the index jumps to each '>' and the loop steps past it, which leaves "12 t". A
// '<' with no '>' after it is kept as ordinary text.
std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t tagEnd = text[i] == '<' ? text.find('>', i) : text.npos;
        if (tagEnd == text.npos)
            plain += text[i];
        else
            i = tagEnd;
    }
    return plain;
}

/// The instructions for one step, as seen from one place in the interface.
struct Adviser {
    RailwayGame& game;
    const OnbStep& step;
    const Whereabouts& where;

    std::string Depart() const {
        return Loc::T(where.place == Place::Depot ? "onbnow.depart_depot" : "onbnow.depart_consist");
    }
    std::string AfterDeparting(const std::string& text) const {
        // The departure line has no DetailTag, so CompactLine passes over it.
        return where.Driving() ? text : text + '\n' + Depart();
    }
    /// For what cannot be done on the line.
    std::string InDepot(std::string_view key) const { return Loc::T(where.Driving() ? "onbnow.to_depot" : key); }
    // The tab is compared only once the base window is known to be open; `baseTab` is filled from
    // whichever window is up and means nothing for the others.
    std::string OnBaseTab(Whereabouts::BaseTab tab, std::string_view openTabKey, std::string_view key) const {
        if (where.window != Window::Base) return InDepot("onbnow.base_open");
        return Loc::T(where.baseTab == tab ? key : openTabKey);
    }
    std::string AddWagon(std::string_view pickerKey, std::string_view consistKey) const {
        if (where.window == Window::WagonPicker) return InDepot(pickerKey);
        return InDepot(where.place == Place::Consist ? consistKey : "onbnow.wagon_depot");
    }

    std::string ReachLevel() const {
        // Experience can already exceed the threshold: 500 needed and 620 held gives -120, which
        // is shown as 0.
        const std::int64_t missing = game.Progression().XpToNext() - game.Progression().Xp();
        return Loc::T("onbnow.reach", step.level, Wallet::Format(std::max<std::int64_t>(missing, 0)));
    }

    std::string ScheduleRun() const {
        const auto run = game.Orders().ActiveRun();
        if (!run) return Loc::T(where.window == Window::Tasks ? "onbnow.sched_window" : "onbnow.sched_open");
        const auto [from, to] = OrdersService::CurrentLeg(run);
        return AfterDeparting(Loc::T("onbnow.sched_active", Site(from), Site(to)));
    }

    // Walks through the stages in order: get a timber wagon, depart, then load at the forest or,
    // once the onboarding flag is set, unload at the step's site. Closer than 350 metres to the
    // forest the text speaks of the zone; at exactly 350 it still says to go there. An unknown
    // distance counts as infinite, so it takes the second text, with no kilometre line.
    std::string DeliverWood() const {
        if (!TimberInTrain(game)) return AddWagon("onbnow.wood_add_picker", "onbnow.wood_add");
        if (!where.Driving()) return Depart();
        if (game.State().onboarding.flag) return Go(step.site, "onbnow.wood_unload");
        const std::string forest = ObjectivesService::ForestId;
        if (SiteDistance(forest).value_or(Infinity) < LoadingZoneNear) return Loc::T("onbnow.wood_zone") + Km(forest);
        return Go(forest, "onbnow.wood_buy");
    }

    std::string Photo() const {
        if (!where.Driving()) return Loc::T("onbnow.photo_depot");
        return Loc::T(where.paused ? "onbnow.photo_pause" : "onbnow.photo_drive");
    }

    std::string DailyTask() const {
        // A finished task waiting to be claimed comes before any unfinished one. If all are
        // claimed the result is empty, and MissionNowText shows the mission's condition instead.
        const auto& tasks = game.Objectives().DailyTasks();
        if (std::ranges::any_of(tasks,
                                [](const auto& task) { return !task->claimed && task->progress >= task->target; }))
            return Loc::T("onbnow.task_claim");
        const auto open = std::ranges::find(tasks, false, &TaskProgress::claimed);
        return open == tasks.end() ? "" : Loc::T("onbnow.task_do", TaskLine(game.Objectives(), *open));
    }

    std::string Research() const {
        const auto building = game.Base().UpgradeJobFor(BaseService::ResearchCenter);
        // Waiting applies only while the centre does not stand yet; a job on an existing centre
        // does not hold up research.
        if (building && !game.Base().HasResearchCenter())
            return Loc::T("onbnow.research_wait", GameClock::FormatDuration(game.Jobs().Remaining(building)));
        return OnBaseTab(Whereabouts::Research, "onbnow.research_tab", "onbnow.research_do");
    }

    std::string ExchangeSell() const {
        // Leftovers below one whole unit do not count as goods to sell, so a stock of 0.4 still
        // leads to the advice to bring more.
        if (std::ranges::any_of(game.Factories().Warehouse(),
                                [](const StockEntry& stock) { return stock.amount >= 1; }))
            return Loc::T("onbnow.ex_sell");
        if (where.Driving()) return Go(BaseSiteId(), "onbnow.ex_bring");
        return AfterDeparting(Loc::T("onbnow.ex_bring", Site(BaseSiteId())));
    }

    std::string FreeLoad() const {
        if (!TimberInTrain(game)) return InDepot("onbnow.wood_add");
        return where.Driving() ? Go(step.site, "onbnow.free_load") : Depart();
    }

    std::string Advise() const {
        // Having no default lets a compiler that checks enum switches report a kind without a
        // case. Such a kind would end in the empty text below.
        switch (step.kind) {
        case OnbKind::FirstRun: return where.Driving() ? Go(step.site, "onbnow.first_run") : Depart();
        case OnbKind::ReachLevel: return ReachLevel();
        case OnbKind::ScheduleRun: return ScheduleRun();
        case OnbKind::BuyTimberWagon: return AddWagon("onbnow.wagon_picker", "onbnow.wagon_consist");
        case OnbKind::DeliverWood: return DeliverWood();
        case OnbKind::DailyReward: return InDepot("onbnow.daily_depot");
        case OnbKind::Photo: return Photo();
        case OnbKind::DailyTask: return DailyTask();
        case OnbKind::PassClaim: return InDepot("onbnow.pass");
        case OnbKind::BaseUpgrade: return OnBaseTab(Whereabouts::Upgrades, "onbnow.base_tab_up", "onbnow.base_up");
        case OnbKind::OpenResearch:
            return OnBaseTab(Whereabouts::Upgrades, "onbnow.base_tab_up", "onbnow.research_center");
        case OnbKind::Research: return Research();
        case OnbKind::ExchangeSell: return ExchangeSell();
        case OnbKind::Order: return Loc::T("onbnow.order");
        case OnbKind::Hire: return OnBaseTab(Whereabouts::Staff, "onbnow.hire_tab", "onbnow.hire_tab");
        case OnbKind::BuyFactory: return Loc::T("onbnow.buy_forest", Site(step.site));
        case OnbKind::FreeLoad: return FreeLoad();
        case OnbKind::FactoryUpgrade: return Loc::T("onbnow.forest_up", Site(step.site));
        }
        return {};
    }
};

std::string DeliveryCondition(const MissionDef& mission) {
    const std::string amount = Num(mission.target);
    const std::string cargo = mission.good
                                  ? amount + " " + mission.good->LocalizedUnit() + " — " + mission.good->LocalizedName()
                                  : Loc::T("mission.cond.any_cargo", amount);
    if (mission.toSite.empty()) return Loc::T("mission.cond.deliver", cargo);
    return Loc::T("mission.cond.deliver_to", cargo, Site(mission.toSite));
}

}  // namespace

Guidance MissionNowText(RailwayGame& game, const Whereabouts& where) {
    const ObjectivesService& objectives = game.Objectives();
    const std::optional<MissionDef> mission = objectives.CurrentMission();
    const std::optional<OnbStep> step = objectives.CurrentStep();
    if (!mission || !step) return {};

    std::string body = OnboardingNow(game, *step, where);
    if (body.empty()) body = MissionCondition(*mission);
    // Reaching a level is left out because its text already states the missing experience, and a
    // target of 1 has no progress worth counting. Progress is capped, so 12 of 10 reads as 10 of
    // 10.
    if (step->kind != OnbKind::ReachLevel && mission->target > 1) {
        const double progress = std::min(objectives.MissionProgress(), mission->target);
        body += DetailLine(Loc::T("onbnow.progress", Num(progress), Num(mission->target)));
    }
    return {Loc::T("onbnow.title", objectives.MissionNumber(), objectives.MissionCount(), mission->LocalizedName()),
            body};
}

std::string OnboardingNow(RailwayGame& game, const OnbStep& step, const Whereabouts& where) {
    return Adviser{game, step, where}.Advise();
}

// Uses the first tagged line only. The advice precedes the progress in the body, so a distance
// wins over progress when both are there. Tags are removed and the text is cut at the first " (",
// so a detail of "3 of 10 (today)" becomes "3 of 10" after the title. Without a tagged line the
// title stands alone.
std::string CompactLine(const Guidance& guidance) {
    for (const std::string& line : Utf8::Split(guidance.body, '\n')) {
        if (!Utf8::Contains(line, DetailTag)) continue;
        std::string detail(Utf8::Trim(WithoutTags(line)));
        detail = detail.substr(0, detail.find(" ("));
        return detail.empty() ? guidance.title : guidance.title + "  ·  " + detail;
    }
    return guidance.title;
}

std::string MissionCondition(const MissionDef& mission) {
    // A description of the mission's own replaces the generated wording; the switch serves
    // missions without one.
    if (std::string description = mission.LocalizedDescription(); !description.empty()) return description;
    const std::string target = Num(mission.target);
    switch (mission.kind) {
    case MissionKind::Passengers: return Loc::T("mission.cond.passengers", target);
    case MissionKind::Earn:
        return Loc::T("mission.cond.earn",
                      Wallet::WithIcon(Currency::Coins, TruncateToInt<std::int64_t>(mission.target)));
    case MissionKind::OwnFactories: return Loc::T("mission.cond.factories", target);
    case MissionKind::OwnLocomotives: return Loc::T("mission.cond.locos", target);
    case MissionKind::CompleteOrders: return Loc::T("mission.cond.orders", target);
    case MissionKind::DistanceKm: return Loc::T("mission.cond.distance", target);
    default: return DeliveryCondition(mission);
    }
}

std::string TaskLine(const ObjectivesService& objectives, const std::shared_ptr<const TaskProgress>& task) {
    return Loc::T("ui.obj.task", objectives.Describe(task), Num(std::min(task->progress, task->target)),
                  Num(task->target));
}

std::string Num(double value) {
    // From 100 up the fraction is dropped rather than rounded, so 149.9 reads 149 and not 150.
    // Smaller values keep at most one decimal.
    return value >= 100 ? Loc::Number(std::floor(value), "0") : Loc::Number(value, "0.#");
}

std::string Site(const std::string& siteId) {
    // Without a game, a catalogue or an entry for the site, the id itself is shown in place of a
    // name.
    const GameCatalog* catalog = RailwayGame::Instance ? RailwayGame::Instance->Catalog() : nullptr;
    const auto site = catalog ? catalog->Factory(siteId) : nullptr;
    return site ? site->LocalizedName() : siteId;
}

std::optional<float> SiteDistance(const std::string& siteId) {
    const LocomotiveController* loco = TrainSpawner::DeployedLocomotive();
    if (!loco || siteId.empty()) return std::nullopt;
    // A site can have several zones, and the closest counts: 900 and 400 metres give 400. It stays
    // unset when no zone matches, which callers can tell apart from a distance of 0.
    std::optional<float> nearest;
    for (const Ref<CargoStation>& zone : CargoStation::All())
        if (zone && zone->factoryId == siteId)
            nearest = std::min(nearest.value_or(Infinity), Distance(loco->Owner().Position(), zone->Center()));
    return nearest;
}

}  // namespace Railway::Game::MissionTexts
