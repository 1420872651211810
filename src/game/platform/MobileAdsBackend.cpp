/*
 * Loads ads one at a time and shows them through the ad port. Posting wraps the port's callbacks
 * so that they land in the mailbox, and Pump runs them on the main thread, where the rest of the
 * state needs no lock. LoadWhatIsDue picks a slot, Load requests it, and every load ends in
 * Complete, by way of Cancel after a timeout or an exception. A loaded ad waits in its slot until
 * Show moves it into a Showing, which is kept until Release.
 */
#include "game/platform/MobileAdsBackend.h"

#include "game/core/Analytics.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/platform/PortCalls.h"
#include "game/platform/ports/Ports.h"

#include <deque>
#include <mutex>
#include <optional>

namespace Railway::Game {
namespace {

// Real seconds
constexpr double LoadSpacing = 10;
constexpr double FirstInterstitialLoad = 10;
constexpr double CalmAfterResume = 10;
constexpr double ReloadAfterShow = 15;
constexpr double RetryAfterFailure = 30;
constexpr float LoadTimeout = 60;

double Now() {
    return Time::PreciseRealNow();
}

std::string OrUnknown(const std::string& message) {
    return message.empty() ? "sdk_error" : message;
}

}  // namespace

class MobileAdsBackend::Mailbox {
public:
    void Post(std::function<void()> action) {
        const std::scoped_lock guard(lock);
        actions.push_back(std::move(action));
    }

    /// Actions run outside the lock, so they may post more.
    void Drain() {
        while (const std::function<void()> action = Take()) Log::Guarded(action);
    }

private:
    std::function<void()> Take() {
        const std::scoped_lock guard(lock);
        // An empty function tests as false, which ends the loop in Drain.
        if (actions.empty()) return {};
        std::function<void()> action = std::move(actions.front());
        actions.pop_front();
        return action;
    }

    std::mutex lock;
    std::deque<std::function<void()>> actions;
};

template <class Record, class Handle>
auto MobileAdsBackend::Posting(const std::shared_ptr<Record>& record, Handle handle) {
    // Both pointers are weak: the first is tested when the network answers, the second when the
    // main thread gets to it. The late answer of a cancelled load thus finds its record gone and
    // does nothing. The arguments are copied, since they must outlast the network's call.
    return [mailbox = std::weak_ptr(queue), kept = std::weak_ptr(record), handle](const auto&... answer) {
        if (const auto open = mailbox.lock())
            open->Post([kept, handle, answer...] {
                if (const auto current = kept.lock()) handle(*current, answer...);
            });
    };
}

MobileAdsBackend::MobileAdsBackend() : queue(std::make_shared<Mailbox>()) {}

void MobileAdsBackend::Init(std::string interstitialUnit, std::string rewardedUnit, bool preloadOffline) {
    if (initialized || !Ports::Current.ads) return;
    initialized = true;
    interstitial.unitId = std::move(interstitialUnit);
    rewarded.unitId = std::move(rewardedUnit);
    singleSlot = GraphicsOptions::LowRamDevice();
    interstitialAt = Now() + FirstInterstitialLoad;
    // Goes straight to Load, without waiting for a demand or the usual pacing.
    if (preloadOffline && !rewarded.unitId.empty()) Load(rewarded, "offline_x2_preload");
}

void MobileAdsBackend::OnFocus(bool value) {
    focused = value;
    if (focused && initialized) resumeAt = Now();
}

void MobileAdsBackend::Pump(const Demand& demand) {
    // Runs even without the focus, so answers still arrive while an ad covers the game. Coming
    // before the timeout check, it also lets a load that was answered in time complete.
    queue->Drain();
    if (dismissedRewarded && Now() >= releaseRewardedAt) Release(*dismissedRewarded);
    if (!initialized || !focused) return;

    if (!loading) return LoadWhatIsDue(demand);
    // Frames without the focus return above and do not count towards the timeout.
    loading->waited += Time::RealDelta();
    if (loading->waited >= LoadTimeout) Cancel("load_timeout");
}

void MobileAdsBackend::LoadWhatIsDue(const Demand& demand) {
    const bool offerShown = !demand.offerPlace.empty();
    // For ten seconds after the focus returns, only an offer on screen may start a load.
    const bool justResumed = resumeAt > 0 && Now() < resumeAt + CalmAfterResume;
    if (!demand.mayLoad || (singleSlot && dismissedRewarded) || Now() < nextLoadAt || (justResumed && !offerShown))
        return;

    // With a single slot, an interstitial that is due goes ahead of the rewarded ad, unless an
    // offer is on screen.
    const bool interstitialFirst = !offerShown && singleSlot && demand.interstitialDue && interstitial.MayLoad();
    if (!interstitialFirst && !rewarded.ad && rewarded.MayLoad()) {
        if (singleSlot) interstitial.ad.reset();
        return Load(rewarded, offerShown ? demand.offerPlace : "preload");
    }
    if (offerShown || (singleSlot && !interstitialFirst) || interstitial.ad || !interstitial.MayLoad()) return;
    // Makes room by giving up the rewarded ad; an interstitial already held has returned above, so
    // nothing is dropped needlessly.
    if (singleSlot) rewarded.ad.reset();
    Load(interstitial, "preload");
}

void MobileAdsBackend::Load(Slot& slot, std::string place) {
    // Created before the network is called, because the callbacks refer to this record and Cancel
    // needs it if the call throws.
    loading = std::make_shared<Loading>(Loading{slot, std::move(place), Now()});
    if (slot.kind == AdKind::Rewarded) rewardedLoadFailed = false;
    nextLoadAt = Now() + LoadSpacing;
    Analytics::Event("ad_load", {{"type", slot.kind}, {"place", loading->place}, {"result", "request"}});

    try {
        AdPort& network = *Ports::Current.ads;
        if (!configured) network.SetAgeRestricted(false);
        // Set after the call, so if that throws, the next load configures the network again.
        configured = true;
        if (!slot.loader) slot.loader = network.CreateLoader(slot.kind);
        slot.loader->Load(
            slot.unitId, {.loaded = Posting(loading, [this](Loading&, const std::shared_ptr<Ad>& ad) { OnLoaded(ad); }),
                          .failed = Posting(
                              loading, [this](Loading&, const std::string& why) { Complete(false, OrUnknown(why)); })});
    } catch (const std::exception& exception) {
        Cancel(exception.what());
    }
}

void MobileAdsBackend::OnLoaded(std::shared_ptr<Ad> ad) {
    loading->slot.ad = std::move(ad);
    const bool present = loading->slot.ad != nullptr;
    Complete(present, present ? "" : "empty_ad");
}

void MobileAdsBackend::Complete(bool success, const std::string& reason) {
    // Emptying `loading` lets the next Pump start another load, while the local pointer keeps the
    // record for the lines below.
    const std::shared_ptr<Loading> load = std::move(loading);
    if (!success) {
        // Holds back this kind only: after a failure at 100 it may load again from 130, the other
        // kind as soon as the general spacing allows.
        load->slot.loadAt = Now() + RetryAfterFailure;
        if (load->slot.kind == AdKind::Rewarded) rewardedLoadFailed = true;
        Log::Warning("[Railway] Реклама не загрузилась: " + reason);
    }
    Analytics::Event("ad_load", {{"type", load->slot.kind},
                                 {"place", load->place},
                                 {"result", success ? "loaded" : "error"},
                                 {"ms", RoundToInt((Now() - load->start) * 1000)},
                                 {"reason", success ? std::nullopt : std::optional(reason)}});
}

void MobileAdsBackend::Cancel(const std::string& reason) {
    // Taken first, because Complete empties `loading`.
    Slot& slot = loading->slot;
    Complete(false, reason);
    // A loader that was stopped may be stuck, so the next load gets a new one.
    if (const std::shared_ptr<AdLoader> loader = std::move(slot.loader))
        CallPort("Отмена загрузки рекламы", [&loader] { loader->Stop(); });
}

bool MobileAdsBackend::Show(Slot& slot, Callbacks callbacks, float rewardGrace) {
    if (!slot.ad) return false;
    // Moving the ad out of the slot makes it count as no longer ready, so it cannot be shown
    // twice.
    const auto show = std::make_shared<Showing>(Showing{slot, std::move(slot.ad), std::move(callbacks), rewardGrace});
    // Kept before the call, since the callbacks hold only weak pointers and would otherwise find
    // no record.
    shows.push_back(show);
    try {
        show->ad->Show(
            {.shown = Posting(show, [](Showing& s) { s.callbacks.onOpened(); }),
             .dismissed = Posting(show, [this](Showing& s) { Finish(s, std::nullopt); }),
             .failedToShow = Posting(show, [this](Showing& s, const std::string& why) { Finish(s, OrUnknown(why)); }),
             .rewarded = Posting(show, [this](Showing& s) { OnRewarded(s); })});
        return true;
    } catch (const std::exception& exception) {
        // The caller gets onError as well as the false result.
        Finish(*show, std::string(exception.what()));
        return false;
    }
}

void MobileAdsBackend::OnRewarded(Showing& show) {
    if (show.slot.kind != AdKind::Rewarded || std::exchange(show.receivedReward, true)) return;
    // A late reward ends the wait: the Pump that delivered it releases the record right after
    // draining the queue.
    if (&show == dismissedRewarded) releaseRewardedAt = Now();
    show.callbacks.onRewarded();
}

void MobileAdsBackend::Finish(Showing& show, const std::optional<std::string>& error) {
    // Only the first ending counts, whether a close or an error.
    if (std::exchange(show.finished, true)) return;
    ReloadLater(show.slot);
    Log::Guarded([&] { error ? show.callbacks.onError(*error) : show.callbacks.onClosed(); });

    // A rewarded ad closed without its reward is kept for a while. Closed at 100 with a grace of
    // 5, it still pays out for a reward at 103; once released after 105, a later one finds no
    // record.
    if (error || show.receivedReward || show.rewardGrace <= 0) return Release(show);
    if (dismissedRewarded) Release(*dismissedRewarded);
    dismissedRewarded = &show;
    releaseRewardedAt = Now() + show.rewardGrace;
}

void MobileAdsBackend::ReloadLater(Slot& slot) {
    // The maximum keeps a later time that is already set. After a close at 200, no ad loads before
    // 210 and this kind not before 215.
    nextLoadAt = std::max(nextLoadAt, Now() + LoadSpacing);
    slot.loadAt = Now() + ReloadAfterShow;
}

void MobileAdsBackend::Release(const Showing& show) {
    // Cleared before the record goes, so the plain pointer is not left dangling.
    if (&show == dismissedRewarded) dismissedRewarded = nullptr;
    std::erase_if(shows, [released = &show](const auto& kept) { return kept.get() == released; });
}

}  // namespace Railway::Game
