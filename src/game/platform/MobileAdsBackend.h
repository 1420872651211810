#pragma once

#include "game/Prelude.h"
#include "game/platform/ports/AdPort.h"

#include <optional>

namespace Railway::Game {

/// The only code that talks to the ad network. It keeps one ad of each kind loaded, at a pace that spares the device,
/// and brings every answer of the network to the main thread. It knows nothing of the game's rules.
class MobileAdsBackend {
public:
    /// What the game wants of the loader this frame.
    struct Demand {
        bool mayLoad = false;          ///< the game is ready and no ad flow is running
        bool interstitialDue = false;  ///< one will be wanted within half a minute
        std::string offerPlace;        ///< the rewarded offer on screen, if any
    };
    /// All are called on the main thread.
    struct Callbacks {
        std::function<void()> onOpened, onClosed;
        std::function<void(const std::string& reason)> onError;
        std::function<void()> onRewarded;
    };

    MobileAdsBackend();

    /// Only the first call counts. `preloadOffline` has a rewarded ad ready for the offline-income popup.
    void Init(std::string interstitialUnit, std::string rewardedUnit, bool preloadOffline);
    /// Once a frame: runs the network's answers and requests the next ad when it is time.
    void Pump(const Demand& demand);
    void OnFocus(bool focused);

    bool HasFocus() const { return focused; }
    bool InterstitialReady() const { return interstitial.ad != nullptr; }
    bool RewardedReady() const { return rewarded.ad != nullptr; }
    bool RewardedLoadFailed() const { return rewardedLoadFailed; }

    /// False when no ad is held or the network refuses at once.
    bool ShowInterstitial(Callbacks callbacks) { return Show(interstitial, std::move(callbacks), 0); }
    /// A reward may still arrive for `rewardGrace` real seconds after the ad has closed.
    bool ShowRewarded(Callbacks callbacks, float rewardGrace) {
        return Show(rewarded, std::move(callbacks), rewardGrace);
    }

private:
    struct Slot {
        AdKind kind;
        double& loadAt;                     ///< real time before which none is requested
        std::shared_ptr<AdLoader>& loader;  ///< made when first needed, and dropped when a load is cancelled
        std::string unitId;
        std::shared_ptr<Ad> ad;  ///< loaded and not yet shown

        bool MayLoad() const { return !unitId.empty() && Time::PreciseRealNow() >= loadAt; }
    };
    struct Loading {
        Slot& slot;
        std::string place;
        double start;
        float waited = 0;  ///< real seconds with the focus
    };
    struct Showing {
        Slot& slot;
        std::shared_ptr<Ad> ad;
        Callbacks callbacks;
        float rewardGrace;
        bool finished = false, receivedReward = false;
    };
    class Mailbox;

    void LoadWhatIsDue(const Demand& demand);
    void Load(Slot& slot, std::string place);
    void OnLoaded(std::shared_ptr<Ad> ad);
    void Complete(bool success, const std::string& reason);
    void Cancel(const std::string& reason);

    bool Show(Slot& slot, Callbacks callbacks, float rewardGrace);
    void OnRewarded(Showing& show);
    /// Without an error it is an ordinary close.
    void Finish(Showing& show, const std::optional<std::string>& error);
    void ReloadLater(Slot& slot);
    void Release(const Showing& show);

    /// A callback for the network, safe on any thread, that has the main thread run `handle` if the record is still
    /// kept by then.
    template <class Record, class Handle> auto Posting(const std::shared_ptr<Record>& record, Handle handle);

    std::shared_ptr<Mailbox> queue;             ///< shared with the network's threads, which may outlive this
    double interstitialAt = 0, rewardedAt = 0;  ///< no load of that kind before this real time
    std::shared_ptr<AdLoader> interstitialLoader, rewardedLoader;
    Slot interstitial{AdKind::Interstitial, interstitialAt, interstitialLoader};
    Slot rewarded{AdKind::Rewarded, rewardedAt, rewardedLoader};
    std::shared_ptr<Loading> loading;
    std::vector<std::shared_ptr<Showing>> shows;
    const Showing* dismissedRewarded = nullptr;  ///< closed, and kept for a late reward
    double releaseRewardedAt = 0;
    double nextLoadAt = 0;
    double resumeAt = 0;  ///< when the focus last came back
    bool initialized = false, configured = false, focused = true, rewardedLoadFailed = false;
    bool singleSlot = false;  ///< a phone with little memory holds one ad at a time
};

}  // namespace Railway::Game
