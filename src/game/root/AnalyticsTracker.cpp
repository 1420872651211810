/*
 * Turns game events and periodic snapshots into analytics events. Subscriptions made on enabling
 * bring in purchases, deliveries and jobs, which are sent as they happen, while currency changes
 * are gathered in `money` and sent together. The update loop waits for a ready game, then follows
 * its Progression, sends one economy snapshot and times the money reports. Disabling sends the
 * gathered money and undoes each subscription.
 */
#include "game/root/AnalyticsTracker.h"

#include "engine/base/Utf8.h"
#include "engine/system/Device.h"
#include "game/core/Analytics.h"
#include "game/core/BalanceDefinitions.h"
#include "game/core/CatalogDefinitions.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/StorePlatform.h"
#include "game/core/Wallet.h"
#include "game/economy/BaseService.h"
#include "game/economy/Fleet.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/localisation/Loc.h"
#include "game/trains/TrainInputHub.h"

namespace Railway::Game {
namespace {

// Music at exactly this volume is still reported as off.
constexpr float AudibleVolume = 0.01f;

std::string CurrencyName(Currency currency) {
    return Utf8::ToLower(ToString(currency));
}

// The numbers don't run in order of quality: 3 is "minimal". Any negative value is "default",
// while 2 and everything above 3 are "high".
std::string_view QualityName(int quality) {
    switch (quality) {
    case 0: return "low";
    case 1: return "medium";
    case 3: return "minimal";
    default: return quality < 0 ? "default" : "high";
    }
}

double PlayHours(const GameState& state) {
    // Rounds to tenths: 1.3889 hours become 13.889, then 14, then 1.4.
    return Round(state.playSeconds / 3600 * 10) / 10;
}

void ReportSettings(const GameState& state) {
    const SettingsState& settings = state.settings;
    Analytics::Event("settings", {
                                     {"graphics", QualityName(settings.graphicsQuality)},
                                     {"distance", RoundToInt(GraphicsOptions::DrawDistance())},
                                     {"postfx", settings.postProcessing},
                                     {"controls", TrainInputHub::DeviceIsTouch() ? "touch" : "desktop"},
                                     {"music", settings.musicVolume > AudibleVolume},
                                     {"lang", Loc::Language()},
                                     {"platform", StorePlatform::Name},
                                     {"profile_visit", state.sessions},
                                 });
}

// Needs a live game instance, as it doesn't check for one. OnUpdate calls it only after IsReady.
void ReportEconomy(std::string_view reason) {
    const RailwayGame& game = *RailwayGame::Instance;
    const GameState& state = game.State();
    const auto carriesPassengers = [&](const std::shared_ptr<OwnedWagon>& wagon) {
        // A wagon without a definition still counts in "wagons" but not in "pax_wagons".
        const auto definition = game.Fleet().Definition(wagon);
        return definition && definition->cargoClass == CargoClass::Passengers;
    };
    Analytics::Event("economy", {
                                    {"reason", reason},
                                    {"coins", state.wallet.coins},
                                    {"gems", state.wallet.gems},
                                    {"science", state.wallet.science},
                                    {"locos", state.locomotives.size()},
                                    {"wagons", state.wagons.size()},
                                    {"pax_wagons", std::ranges::count_if(state.wagons, carriesPassengers)},
                                    {"drivers", game.Base().StaffCount(StaffKind::Drivers)},
                                    {"factories", std::ranges::count_if(state.factories, &FactoryState::owned)},
                                    {"research", state.research.size()},
                                    {"play_hours", PlayHours(state)},
                                });
}

}  // namespace

void AnalyticsTracker::OnEnable() {
    // Enabling the tracker again brings a new "session" snapshot.
    economySent = false;
    GameEvents::Subscribe(this, &AnalyticsTracker::OnCurrency);
    GameEvents::Subscribe(this, &AnalyticsTracker::OnLoaded);
    GameEvents::Subscribe(this, &AnalyticsTracker::OnCargo);
    GameEvents::Subscribe(this, &AnalyticsTracker::OnPassengers);
    GameEvents::Subscribe(this, &AnalyticsTracker::OnItem);
    GameEvents::Subscribe(this, &AnalyticsTracker::OnJob);
    Wallet::NotEnough.Add(this, &AnalyticsTracker::OnNotEnough);
}

void AnalyticsTracker::OnDisable() {
    // Sends what was counted so far, since no currency change is heard after this.
    ReportMoney();
    GameEvents::Unsubscribe(this, &AnalyticsTracker::OnCurrency);
    GameEvents::Unsubscribe(this, &AnalyticsTracker::OnLoaded);
    GameEvents::Unsubscribe(this, &AnalyticsTracker::OnCargo);
    GameEvents::Unsubscribe(this, &AnalyticsTracker::OnPassengers);
    GameEvents::Unsubscribe(this, &AnalyticsTracker::OnItem);
    GameEvents::Unsubscribe(this, &AnalyticsTracker::OnJob);
    Wallet::NotEnough.Remove(this, &AnalyticsTracker::OnNotEnough);
    // The level-up subscription belongs to the Progression, so it has to be taken back separately.
    Follow(nullptr);
}

void AnalyticsTracker::OnUpdate() {
    if (!RailwayGame::IsReady()) return;
    // Repeated each frame because the game may have a new Progression; with the same one, Follow
    // returns at once.
    Follow(&RailwayGame::Instance->Progression());
    // The flag is set in the same step that tests it, so the snapshot goes out once, in the first
    // frame with a ready game.
    if (!std::exchange(economySent, true)) ReportEconomy("session");
    incomeSpan += Time::RealDelta();
    // With the default of 10 minutes this is reached at 600 seconds. Time before the game is ready
    // isn't counted.
    if (incomeSpan >= incomeReportMinutes * 60) ReportMoney();
}

void AnalyticsTracker::OnPause(bool inBackground) {
    // A mobile system may end an app in the background without another call, so the money isn't
    // kept for later.
    if (inBackground) ReportMoney();
}

void AnalyticsTracker::Follow(Progression* current) {
    if (progression == current) return;
    // The reference tests false once the old Progression is gone, and then there is nothing to
    // unsubscribe from.
    if (progression) progression->LevelUp.Remove(this, &AnalyticsTracker::OnLevelUp);
    progression = current;
    if (progression) progression->LevelUp.Add(this, &AnalyticsTracker::OnLevelUp);
}

void AnalyticsTracker::ReportMoney() {
    // Each report restarts the period. One sent on a pause after 250 seconds covers those 250, and
    // the next timed one is due 600 seconds later.
    money.Send(std::exchange(incomeSpan, 0));
}

void AnalyticsTracker::OnLoaded(const GameLoaded& loaded) {
    // Stands before the check for readiness, so a new game is reported even when the settings
    // can't be read yet.
    if (loaded.isNewGame) {
        const std::string_view device = Device::IsMobile() ? "Handheld" : "Desktop";
        Analytics::Event("first_launch",
                         {{"platform", StorePlatform::Name}, {"lang", Loc::Language()}, {"device", device}});
    }
    if (!RailwayGame::IsReady()) return;
    const GameState& state = RailwayGame::Instance->State();
    ReportSettings(state);
    // Replaces the watch of an earlier load; OnLateUpdate drives the new one.
    restoredTrip = RestoredTripWatch(loaded.restoredLocomotive, state.sessions);
}

void AnalyticsTracker::OnCargo(const CargoDelivered& delivery) {
    Analytics::Event("delivery", {{"cargo", delivery.goodId},
                                  {"to", delivery.toSite},
                                  {"from", delivery.fromSite},
                                  {"revenue", delivery.revenue}});
}

void AnalyticsTracker::OnPassengers(const PassengersDelivered& delivery) {
    // Shares its event name with cargo. The fixed "passengers" tells the two apart, and only this
    // one carries a count.
    Analytics::Event("delivery", {{"cargo", "passengers"},
                                  {"to", delivery.toSite},
                                  {"from", delivery.fromSite},
                                  {"revenue", delivery.revenue},
                                  {"count", delivery.count}});
}

void AnalyticsTracker::OnItem(const ItemBought& item) {
    // Every category other than "factory" is sent as a vehicle, with the category as its type.
    if (item.category == "factory") {
        Analytics::Event("buy_enterprise", {{"id", item.itemId}, {"price", item.price.amount}});
    } else {
        Analytics::Event("buy_vehicle", {{"type", item.category},
                                         {"id", item.itemId},
                                         {"currency", CurrencyName(item.price.currency)},
                                         {"price", item.price.amount}});
    }
}

void AnalyticsTracker::OnJob(const JobStarted& started) {
    if (!started.job) return;
    const JobRecord& job = *started.job;
    if (job.kind == "research") {
        Analytics::Event("research", {{"id", job.target}, {"tier", job.level}});
    } else {
        // The parameter, when there is one, is sent in place of the target.
        const std::string& id = job.param.empty() ? job.target : job.param;
        Analytics::Event("upgrade", {{"kind", job.kind}, {"id", id}, {"tier", job.level}});
    }
}

void AnalyticsTracker::OnNotEnough(Currency currency, std::int64_t missing) {
    Analytics::Event("not_enough", {{"currency", CurrencyName(currency)}, {"missing", missing}});
}

void AnalyticsTracker::OnLevelUp(int level) {
    Analytics::Event("level_up", {{"level", level}, {"play_hours", PlayHours(RailwayGame::Instance->State())}});
    // The snapshot has the same fields as the session's, so the two can be compared by their
    // reason.
    ReportEconomy("level_up");
}

}  // namespace Railway::Game
