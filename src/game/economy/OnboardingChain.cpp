/*
 * Carries onboarding missions from a player's deed to the reward. Event handlers pass deeds to
 * Onb, which adds to the progress when kind, site and good fit the current step; CheckOnboarding
 * then starts, tests and completes steps until one is unmet. Some steps read their progress from
 * the game state instead, so the check also runs without a matching deed. Position, progress and
 * flag live in the shared game state, while this object only remembers what it has handled.
 * BindChain must run before events can count.
 */
#include "game/economy/OnboardingChain.h"

#include "engine/base/Format.h"
#include "game/core/Analytics.h"
#include "game/core/FindShared.h"
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameEvents.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/economy/BaseService.h"
#include "game/economy/FactoryService.h"
#include "game/economy/Fleet.h"
#include "game/economy/Tutorial.h"
#include "game/localisation/LocDefaults.h"
#include "game/photo/PhotoMode.h"
#include "game/world/TimeOfDay.h"

#include <tuple>

namespace Railway::Game {
namespace {

constexpr double AdsGraceSeconds = 300;  ///< of play, after the level that opens them
constexpr int FirstLevelWithNights = 2;

// Affects only the mission definition built for display; counting goes by OnbKind. Kinds with no
// case of their own, such as ScheduleRun, fall back to Earn.
MissionKind ShownAs(OnbKind kind) {
    switch (kind) {
    case OnbKind::FirstRun: return MissionKind::Passengers;
    case OnbKind::DeliverWood:
    case OnbKind::FreeLoad: return MissionKind::DeliverGood;
    case OnbKind::Order: return MissionKind::CompleteOrders;
    case OnbKind::BuyFactory:
    case OnbKind::FactoryUpgrade: return MissionKind::OwnFactories;
    case OnbKind::ReachLevel: return MissionKind::DistanceKm;
    default: return MissionKind::Earn;
    }
}

/// Both languages at once, which is why it reads the built-in table instead of asking `Loc`.
LocText MissionText(const OnbStep& step, const char* suffix, bool flag) {
    // The step first_run with the suffix ".name" gives "onb.first_run.name". A key missing from
    // the table is returned as the Russian text, with the English left empty.
    const std::string key = "onb." + step.key + suffix;
    const auto entry = LocDefaults::Table().find(key);
    if (entry == LocDefaults::Table().end()) return {key, ""};

    const auto filled = [&](const std::string& pattern) {
        try {
            // Patterns may use {0} for the level, {1} for the target rounded down and {2} for the
            // flag mark. A malformed pattern is shown unfilled instead of letting the exception
            // out.
            return Format(pattern, step.level, FloorToInt(step.target), flag ? "✓" : "—");
        } catch (const FormatError&) {
            return pattern;
        }
    };
    return {filled(entry->second.ru), filled(entry->second.en)};
}

// An empty name on either side matches anything, so Counts has to ask separately for names that
// must be present.
bool Agree(std::string_view asked, std::string_view named) {
    return asked.empty() || named.empty() || asked == named;
}

/// Whether a deed of the step's kind was done in the right place and with the right good.
bool Counts(const OnbStep& step, std::string_view site, std::string_view good, bool flag) {
    if (!Agree(step.site, site) || !Agree(step.good, good)) return false;
    // Agree lets an event without a site pass, so the factory kinds insist on one when the step
    // names a site. Delivered wood needs site, good and the flag, which OnCargoPurchased sets:
    // wood delivered before any was bought during this mission does not count.
    switch (step.kind) {
    case OnbKind::BuyFactory:
    case OnbKind::FreeLoad:
    case OnbKind::FactoryUpgrade: return step.site.empty() || !site.empty();
    case OnbKind::DeliverWood: return !site.empty() && !good.empty() && flag;
    default: return true;
    }
}

std::string_view OrDash(std::string_view text) {
    return text.empty() ? "—" : text;
}

}  // namespace

bool OnboardingChain::OnboardingActive() const {
    return !context.state.onboarding.allOpen && !context.state.onboarding.chainDone;
}

int OnboardingChain::MissionNumber() const {
    // The clamp keeps an out-of-range index inside the table. Index 0 gives mission 1, and once
    // the chain is over the number stays at the count.
    return OnboardingActive() ? Clamp(context.state.onboarding.index, 0, MissionCount() - 1) + 1 : MissionCount();
}

std::optional<OnbStep> OnboardingChain::CurrentStep() const {
    if (!OnboardingActive()) return std::nullopt;
    const OnbStep& step = OnbStep::Chain()[MissionNumber() - 1];
    if (context.progression.Level() >= step.level) return step;

    OnbStep waiting;
    waiting.key = "reach_level";
    waiting.kind = OnbKind::ReachLevel;
    waiting.level = step.level;
    return waiting;
}

bool OnboardingChain::CurrentIs(OnbKind kind) const {
    const auto step = CurrentStep();
    return step && step->kind == kind;
}

std::optional<MissionDef> OnboardingChain::CurrentMission() const {
    const auto step = CurrentStep();
    return step ? std::optional(OnbMission(*step)) : std::nullopt;
}

double OnboardingChain::MissionProgress() const {
    const auto step = CurrentStep();
    return step ? OnbProgress(*step) : 0;
}

// Kinds with a lasting trace in the game state are read from there, so something done before its
// mission began still counts. The rest rely on the counter that Onb fills.
double OnboardingChain::OnbProgress(const OnbStep& step) const {
    const GameState& state = context.state;
    const double counted = state.onboarding.progress;
    switch (step.kind) {
    case OnbKind::ReachLevel: return static_cast<double>(context.progression.Xp());
    case OnbKind::BuyTimberWagon: return Fleet::OwnsWagonOf(state, context.catalog, CargoClass::Timber) ? 1 : 0;
    // Either an earlier claim on record or a counted one is enough.
    case OnbKind::DailyReward: return state.dailyReward.lastClaimDay > 0 ? 1 : counted;
    case OnbKind::OpenResearch: return BaseService::Level(state, BaseService::ResearchCenter) > 0 ? 1 : counted;
    case OnbKind::BuyFactory: {
        const auto site = FindShared(state.factories, &FactoryState::defId, step.site);
        return site && site->owned ? 1 : 0;
    }
    default: return counted;
    }
}

double OnboardingChain::OnbTarget(const OnbStep& step) const {
    if (step.kind != OnbKind::ReachLevel) return step.target;
    // Keeps the target at 1 or more even when no XP is left to earn.
    return std::max(1.0, static_cast<double>(context.progression.XpToNext()));
}

bool OnboardingChain::OnbComplete(const OnbStep& step) const {
    // Waiting for a level never completes, however much XP is held. It pays nothing and must not
    // advance the index, so it simply ends when CurrentStep sees the level.
    return step.kind != OnbKind::ReachLevel && OnbProgress(step) >= step.target;
}

MissionDef OnboardingChain::OnbMission(const OnbStep& step) const {
    const LocText name = MissionText(step, ".name", context.state.onboarding.flag);
    const LocText description = MissionText(step, ".desc", context.state.onboarding.flag);

    MissionDef mission;
    mission.key = "onb_" + step.key;
    mission.kind = ShownAs(step.kind);
    mission.displayName = name.ru;
    mission.displayNameEn = name.en;
    mission.description = description.ru;
    mission.descriptionEn = description.en;
    mission.toSite = step.site;
    mission.good = context.catalog ? context.catalog->Good(step.good) : nullptr;
    mission.target = OnbTarget(step);
    mission.reward = step.reward;
    return mission;
}

std::string OnboardingChain::MissionHighlight() const {
    const auto step = CurrentStep();
    if (!step) return {};
    // The first destination is pointed out even with hints switched off, which is why this test
    // comes before HintsOn.
    if (step->kind == OnbKind::FirstRun) return step->site;
    if (!HintsOn()) return {};
    // Points to the forest until wood has been bought, then to the plant.
    if (step->kind == OnbKind::DeliverWood) return context.state.onboarding.flag ? step->site : ForestId;
    return step->highlight;
}

bool OnboardingChain::HintsOn() {
    // Hints count as on until the game is ready and its settings can be read.
    return !RailwayGame::IsReady() || RailwayGame::Instance->State().settings.missionHints;
}

void OnboardingChain::SetHints(bool on) {
    // Setting the same value again causes neither a save nor an analytics event.
    if (!RailwayGame::IsReady() || HintsOn() == on) return;
    RailwayGame::Instance->State().settings.missionHints = on;
    RailwayGame::Instance->RequestSave();
    Analytics::Event("onb_hints", {{"on", on ? 1 : 0}});
}

// Moving along the chain

void OnboardingChain::Onb(OnbKind kind, double amount, std::string_view site, std::string_view good) {
    OnboardingState& chain = context.state.onboarding;
    const auto step = CurrentStep();
    // A deed for any mission but the current one is dropped, not stored for later.
    if (!step || step->kind != kind || amount <= 0 || !Counts(*step, site, good, chain.flag)) return;

    // Surplus is cut off: with a target of 10, progress 8 and an amount of 5, the result is 10.
    // The check below may complete the mission and reset this counter, so it has to be written and
    // logged first.
    chain.progress = std::min(step->target, chain.progress + amount);
    Log::Info(Format("[Railway] Миссия «{0}»: +{1:0.#} ({2}, место {3}, груз {4}) → {5:0.#}/{6:0.#}", step->key, amount,
                     ToString(kind), OrDash(site), OrDash(good), chain.progress, step->target));
    CheckOnboarding();
    // Comes after the check so that listeners see the mission that is current by then.
    context.notify();
}

void OnboardingChain::MarkFirstRunArrived() {
    if (!CurrentIs(OnbKind::FirstRun) || context.state.onboarding.flag) return;
    // For this mission the flag means that the train has arrived. It feeds the mark in the text
    // but does not finish the mission, which still needs its passengers.
    context.state.onboarding.flag = true;
    CheckOnboarding();
    context.notify();
}

void OnboardingChain::CheckOnboarding() {
    // A nested call leaves here, before the guard exists, so it cannot clear the outer call's
    // mark. The outer loop picks up whatever the nested call would have found.
    if (std::exchange(checkingOnb, true)) return;
    struct Guard {
        bool& checking;
        ~Guard() { checking = false; }
    } guard{checkingOnb};

    // Each mission that is already met completes in the same check; one more round starts the next.
    for (int round = 0; round <= MissionCount(); ++round) {
        const auto step = CurrentStep();
        if (!step) break;
        Activate(*step);
        if (!OnbComplete(*step)) break;
        Complete(*step);
    }
}

void OnboardingChain::Activate(const OnbStep& step) {
    GameState& state = context.state;
    const bool waiting = step.kind == OnbKind::ReachLevel;
    // Negating the level keeps waiting and starting apart. At index 1, waiting for level 2 is
    // remembered as {1, -2}; on reaching it the pair becomes {1, 2}, which differs, so the mission
    // starts.
    const std::pair handled{state.onboarding.index, waiting ? -step.level : context.progression.Level()};
    if (handled == std::pair{activatedIndex, activatedLevel}) return;
    std::tie(activatedIndex, activatedLevel) = handled;
    // The list of granted keys is part of the game state, so the one-time help below is not
    // repeated when a new object meets the same mission.
    if (waiting || std::ranges::count(state.onboarding.granted, step.key) > 0) return;
    state.onboarding.granted.push_back(step.key);
    Analytics::Event("onb_mission_start",
                     {{"index", MissionNumber()}, {"key", step.key}, {"level", context.progression.Level()}});

    // These two would otherwise keep the player waiting for hours.
    if (step.kind == OnbKind::Research) GrantFirstResearch();
    if (step.kind == OnbKind::PassClaim && context.balance)
        state.battlePass.points = std::max({state.battlePass.points, context.balance->battlePass.pointsPerLevel, 1});
    requestSave();
}

void OnboardingChain::GrantFirstResearch() {
    std::optional<std::int64_t> cheapest;
    for (const auto& node : context.Rules().research) {
        // Nodes with a prerequisite are left out, since the player could not start with them. The
        // first candidate is compared with itself through value_or.
        if (node->prerequisite.empty()) cheapest = std::min(node->scienceCost, cheapest.value_or(node->scienceCost));
    }
    const std::int64_t held = context.state.wallet.science;
    // Only the shortfall is granted: with 20 held and a cheapest cost of 50, the player gets 30.
    // If every node has a prerequisite, nothing is granted.
    if (cheapest && held < *cheapest) context.progression.Grant({.science = *cheapest - held}, "reward_onboarding");
}

void OnboardingChain::Complete(const OnbStep& step) {
    // The mission and its number are taken before the state changes, because the texts depend on
    // the flag and the number on the index.
    const MissionDef mission = OnbMission(step);
    const int number = MissionNumber();
    Log::Info(Format("[Railway] Миссия выполнена: «{0}» ({1}/{2}), прогресс {3:0.#}/{4:0.#}", step.key, number,
                     MissionCount(), OnbProgress(step), step.target));

    OnboardingState& chain = context.state.onboarding;
    chain.progress = 0;
    chain.flag = false;
    // The number counts from 1 and the index from 0, so the number just finished is the next
    // index. Finishing mission 1 sets index 1, the second row.
    chain.index = number;
    chain.chainDone = number == MissionCount();
    if (chain.chainDone) Analytics::Event("onb_chain_done", {{"minutes", MinutesPlayed()}});

    // The chain has already moved on here, so events raised by the reward cannot count towards the
    // finished mission or pay it twice.
    context.progression.Grant(step.reward, "mission");
    Analytics::Event("onb_mission_done", {{"index", number}, {"key", step.key}, {"minutes", MinutesPlayed()}});
    context.notify();
    OnboardingMissionDone.Raise(mission, step.reward);
}

std::int64_t OnboardingChain::MinutesPlayed() const {
    return RoundToInt<std::int64_t>(context.state.playSeconds / 60);
}

// What the chain listens to

void OnboardingChain::BindChain() {
    // Three sources are connected here: the event bus, the photo event and the level-up event. A
    // further source needs its own removal in UnbindChain.
    GameEvents::Subscribe(this, &OnboardingChain::OnPassengers);
    GameEvents::Subscribe(this, &OnboardingChain::OnCargo);
    GameEvents::Subscribe(this, &OnboardingChain::OnJobStarted);
    GameEvents::Subscribe(this, &OnboardingChain::OnCargoPurchased);
    GameEvents::Subscribe(this, &OnboardingChain::OnItemBought);
    GameEvents::Subscribe(this, &OnboardingChain::Count<OrderCompleted, OnbKind::Order>);
    GameEvents::Subscribe(this, &OnboardingChain::Count<ScheduleRunCompleted, OnbKind::ScheduleRun>);
    GameEvents::Subscribe(this, &OnboardingChain::Count<StaffHired, OnbKind::Hire>);
    PhotoMode::PhotoTaken.Add(this, &OnboardingChain::Count<PhotoMode::PhotoShot, OnbKind::Photo>);
    context.progression.LevelUp.Add(this, &OnboardingChain::OnLevelUp);
}

void OnboardingChain::UnbindChain() {
    GameEvents::UnsubscribeAll(this);
    PhotoMode::PhotoTaken.RemoveAll(this);
    context.progression.LevelUp.RemoveAll(this);
}

void OnboardingChain::OnPassengers(const PassengersDelivered& delivery) {
    // Passengers are not counted during the tutorial, though the arrival below is still marked.
    // Counting goes first: if it completes the mission, MarkFirstRunArrived finds another one
    // current and leaves its flag alone.
    if (!Tutorial::Active()) Onb(OnbKind::FirstRun, delivery.count, delivery.toSite);
    if (delivery.toSite == FirstRunStop) MarkFirstRunArrived();
}

void OnboardingChain::OnCargo(const CargoDelivered& delivery) {
    // A market sale counts once whatever its size, while other deliveries count by amount.
    if (delivery.toSite == FactoryService::MarketSite)
        Onb(OnbKind::ExchangeSell);
    else
        Onb(OnbKind::DeliverWood, delivery.amount, delivery.toSite, delivery.goodId);
}

void OnboardingChain::OnJobStarted(const JobStarted& started) {
    const JobRecord& job = *started.job;
    if (job.kind == BaseService::UpgradeJob) {
        Onb(OnbKind::BaseUpgrade);
        // One upgrade of the research centre can serve two missions in a row: the first call may
        // complete BaseUpgrade, and this one then meets OpenResearch if the level allows it.
        if (job.target == BaseService::ResearchCenter) Onb(OnbKind::OpenResearch);
    } else if (job.kind == BaseService::ResearchJob) {
        Onb(OnbKind::Research);
    } else if (job.kind == FactoryService::UpgradeJob) {
        Onb(OnbKind::FactoryUpgrade, 1, job.target);
    }
}

void OnboardingChain::OnCargoPurchased(const CargoPurchased& purchase) {
    // The flag is set only while DeliverWood is current, because other missions share the same
    // field.
    if (purchase.goodId == WoodId && CurrentIs(OnbKind::DeliverWood) && !context.state.onboarding.flag) {
        context.state.onboarding.flag = true;
        context.notify();
    }
    // Only cargo that cost nothing counts as a free load, whichever mission the purchase above has
    // served.
    if (purchase.cost <= 0) Onb(OnbKind::FreeLoad, purchase.amount, purchase.site, purchase.goodId);
}

void OnboardingChain::OnItemBought(const ItemBought& bought) {
    if (bought.category == "factory")
        Onb(OnbKind::BuyFactory, 1, bought.itemId);
    else
        CheckOnboarding();
}

void OnboardingChain::OnLevelUp(int level) {
    OnboardingState& chain = context.state.onboarding;
    if (chain.allOpen) return;
    // A negative value means that the time is not yet set, so later level-ups do not push it back.
    // At 1200 seconds played it becomes 1500.
    if (level >= Unlocks::Level(Feature::Ads) && chain.adsAfterPlaySeconds < 0)
        chain.adsAfterPlaySeconds = context.state.playSeconds + AdsGraceSeconds;
    if (level == FirstLevelWithNights && TimeOfDay::Instance) TimeOfDay::Instance->Apply();
    Analytics::Event("onb_level", {{"level", level}, {"minutes", MinutesPlayed()}});
    // The new level may end a wait, so the next mission starts now and not at the next timed
    // check.
    CheckOnboarding();
}

}  // namespace Railway::Game
