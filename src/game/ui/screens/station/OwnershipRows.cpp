/*
 * Emits the rows about owning a site: an offer to buy it while it is not the player's, and its
 * storage and speed upgrades afterwards. FillOwnership picks the branch at the start of a pass,
 * and the texts are made from the visit's current data. Button actions run after the pass has
 * ended, so they capture ids, keys or the job itself and reach the services through
 * RailwayGame::Instance instead of holding on to the visit.
 */
#include "game/ui/screens/station/OwnershipRows.h"

#include "game/core/GameClock.h"
#include "game/core/Progression.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/Unlocks.h"
#include "game/platform/AdRewards.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/screens/station/StationVisit.h"

namespace Railway::Game {

namespace {

std::string PriceButton(std::string_view key, Price price) {
    return Wallet::Mark(price.currency, price.amount, Loc::T(key, Wallet::Format(price.amount)));
}

// Needs visit.site to be set, since the price is read from it. Below the required level the row
// stays visible with a tinted note, and its button names that level and is disabled. Whether the
// player can pay is not considered here: the press goes to TryBuy, and the message it returns is
// posted whatever the outcome.
void AddPurchase(const StationVisit& visit) {
    const Price price = visit.site->purchasePrice;
    const int buyLevel = Unlocks::FactoryBuyLevel(visit.site.get());
    const bool allowed = visit.game.Progression().Level() >= buyLevel;
    const std::string text = Format("{0}\n<size=20>{1}{2}</size>", Loc::T("station.buy_hint"),
                                    Loc::T("station.buy_price", Wallet::WithIcon(price.currency, price.amount)),
                                    allowed ? "" : "   " + Tinted("ffb060", Loc::T("common.need_level", buyLevel)));
    visit.list.ActionRow(
        "buy", text, allowed ? PriceButton("station.buy", price) : Loc::T("ui.btn.need_level", buyLevel), allowed,
        [id = visit.siteId] { TrainInteraction::Post(RailwayGame::Instance->Factories().TryBuy(id).message); });
}

/// `seconds` are what the row said one ad takes off when it was made.
void SkipByAd(const std::shared_ptr<JobRecord>& job, std::int64_t seconds) {
    AdRewards& ads = RailwayGame::Instance->AdRewards();
    const auto onWatched = [seconds] {
        TrainInteraction::Post(Loc::T("ui.ad_skipped", GameClock::FormatDuration(seconds)));
    };
    // A refused skip has two explanations: no ad skips left means the daily limit, and anything
    // else is reported as no ad being available.
    if (!ads.TrySkipAd(job, onWatched))
        TrainInteraction::Post(Loc::T(ads.SkipAdsLeft() <= 0 ? "ui.ads.limit_today" : "ui.ads.unavailable"));
}

// The first row uses the same key as the upgrade's offer in AddUpgrade, so it takes that row's
// place while the job runs. The ad row has a key of its own. Both actions hold the job's shared
// pointer, which keeps the record alive for as long as the buttons can be pressed.
void AddRunningUpgrade(const StationVisit& visit, const std::string& key, const std::string& name,
                       const std::shared_ptr<JobRecord>& job) {
    const RealTimeJobs& jobs = visit.game.Jobs();
    const AdRewards& ads = visit.game.AdRewards();
    visit.list.ActionRow("up_" + key,
                         Loc::T("station.upgrade_running", name, GameClock::FormatDuration(jobs.Remaining(job))),
                         PriceButton("station.skip", {Currency::Gems, jobs.SkipCost(job)}), true,
                         [job] { RailwayGame::Instance->Jobs().TrySkip(job); });
    visit.list.ActionRow("up_ad_" + key, "", ads.SkipLabel(), ads.CanSkipAd(),
                         [job, seconds = ads.SkipSeconds()] { SkipByAd(job, seconds); });
}

// The order of the checks decides what shows: nothing for a track that is missing or has no
// levels, then a running job, then the top level as a plain line, and last the offer of the next
// level.
void AddUpgrade(const StationVisit& visit, const std::string& key) {
    const UpgradeTrack* track = visit.factories.Track(visit.siteId, key);
    if (!track || track->levels.empty()) return;
    const std::string name = track->LocalizedName();
    if (const auto job = visit.factories.UpgradeJobFor(visit.siteId, key))
        return AddRunningUpgrade(visit, key, name, job);

    // Storage is written as a whole number and the other track as a factor with at most two
    // decimals, so 1.5 becomes ×1.5 and 2 becomes ×2.
    const auto written = [&](float value) {
        return Loc::Format(key == FactoryService::StorageKey ? "{0:0}" : "×{0:0.##}", value);
    };
    const int level = visit.factories.Level(visit.siteId, key);
    const std::string current = written(track->ValueAt(level));
    const auto next = track->NextLevel(level);
    if (!next) return visit.list.Line("up_" + key, Loc::T("station.upgrade_max", name, level, current));

    const std::string text = Loc::T("station.upgrade", name, level, current, written(next->value),
                                    GameClock::FormatDuration(next->durationSeconds));
    visit.list.ActionRow(
        "up_" + key, text, PriceButton("station.upgrade_btn", next->cost), true, [id = visit.siteId, key] {
            TrainInteraction::Post(RailwayGame::Instance->Factories().TryStartUpgrade(id, key).message);
        });
}

}  // namespace

// The header is emitted before the feature check, so an owned site with upgrades still locked
// shows the header alone.
void FillOwnership(const StationVisit& visit) {
    visit.list.Header("h_own", Loc::T("station.ownership"));
    if (!visit.owned) return AddPurchase(visit);
    if (!Unlocks::Open(Feature::FactoryUpgrades)) return;
    AddUpgrade(visit, FactoryService::StorageKey);
    AddUpgrade(visit, FactoryService::SpeedKey);
}

}  // namespace Railway::Game
