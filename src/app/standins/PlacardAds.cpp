/*
 * Loads and shows ads that are placards and follow a script of times. A loader asks the network
 * for an answer and gets a new ad; showing that ad queues its scripted events, which open or
 * remove the placard and then tell the listener. Listeners are called on a short-lived thread that
 * the calling thread waits for, so the two do not run at the same time.
 */
#include "app/standins/PlacardAds.h"

#include "app/standins/Placard.h"
#include "game/localisation/Loc.h"

#include <thread>

namespace Railway::App {
namespace {

using Game::AdKind;

/// Waits for the thread, so that a run on the simulated clock stays repeatable.
void CallFromAnotherThread(const std::function<void()>& callback) {
    // The callback must not wait for the calling thread, which is blocked here, and must catch its
    // own exceptions, since one that leaves a std::thread ends the program.
    std::thread(callback).join();
}

class PlacardAd final : public Game::Ad, public Referent {
public:
    PlacardAd(AdKind kind, const PlacardAds::Script& script) : kind(kind), script(script) {}

    void Show(Listener given) override {
        listener = std::move(given);
        At(script.shown, &PlacardAd::Open);
        // Queued before the dismissal on purpose: by default both are due at 3 seconds, and of two
        // events due together the one queued first runs first, so the reward arrives before the ad
        // closes.
        if (kind == AdKind::Rewarded) At(script.rewarded, &PlacardAd::Reward);
        At(script.dismissed, &PlacardAd::Dismiss);
        At(script.failedToShow, &PlacardAd::Fail);
    }

private:
    void At(const std::vector<float>& times, void (PlacardAd::*event)()) {
        for (const float seconds : times)
            StandIn::After(seconds, [ad = Ref<PlacardAd>(this), event] {
                // The ad may be gone by the time an event is due, or closed early. Closed after 1
                // second, it drops both the reward and the dismissal due at 3.
                if (ad && !ad->skipped) (ad.Get()->*event)();
            });
    }

    void Open() {
        const std::string body =
            kind == AdKind::Rewarded
                ? Loc::Pick("Здесь мог бы идти ролик.\nПодождите несколько секунд, чтобы получить награду.",
                            "A video would play here.\nWait a few seconds for your reward.")
                : Loc::Pick("Здесь мог бы идти ролик.", "A video would play here.");
        placard = ShowPlacard(Loc::Pick("Реклама", "Advertisement"), body, [ad = Ref<PlacardAd>(this)] {
            if (!ad) return;
            // Set before the dismissal is reported, so the scripted events still waiting do
            // nothing. `Dismiss` is called directly here and is not held back by the flag.
            ad->skipped = true;
            ad->Dismiss();
        });
        CallFromAnotherThread(listener.shown);
    }

    void Reward() { CallFromAnotherThread(listener.rewarded); }

    void Dismiss() {
        // Already gone if the player pressed the button, still there if the script ends the ad.
        if (placard) placard->Destroy();
        CallFromAnotherThread(listener.dismissed);
    }

    void Fail() {
        if (placard) placard->Destroy();
        CallFromAnotherThread([this] { listener.failedToShow("stand-in failure"); });
    }

    AdKind kind;
    // The network's own script, not a copy, so changes made up to `Show` count. The network must
    // live until then.
    const PlacardAds::Script& script;
    Listener listener;
    Ref<Object> placard;
    bool skipped = false;  ///< the player closed it early, and gets nothing
};

}  // namespace

class PlacardLoader final : public Game::AdLoader {
public:
    PlacardLoader(std::shared_ptr<const PlacardAds> network, AdKind kind) : network(std::move(network)), kind(kind) {}

    void Load(const std::string&, Listener listener) override {
        network->Answer([kind = kind, &script = network->script, listener](bool succeeds) {
            const std::shared_ptr<Game::Ad> ad = succeeds ? std::make_shared<PlacardAd>(kind, script) : nullptr;
            CallFromAnotherThread([&] { ad ? listener.loaded(ad) : listener.failed("no fill"); });
        });
    }
    // A load that is already on its way still answers.
    void Stop() override { network->Enter(); }

private:
    std::shared_ptr<const PlacardAds> network;
    AdKind kind;
};

std::shared_ptr<Game::AdLoader> PlacardAds::CreateLoader(AdKind kind) {
    Enter();
    // The network must itself be held by a shared_ptr, or `shared_from_this` throws. The loader
    // then keeps it alive.
    return std::make_shared<PlacardLoader>(shared_from_this(), kind);
}

}  // namespace Railway::App
