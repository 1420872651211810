#pragma once

#include "engine/base/Event.h"
#include "game/core/Currency.h"

#include <tuple>

namespace Railway {
class LocomotiveController;
}

namespace Railway::Game {

struct JobRecord;

/// A save has been applied: at the start, and after a progress reset.
struct GameLoaded {
    bool isNewGame = false;
    std::int64_t offlineSeconds = 0;
    Engine::Ref<LocomotiveController> restoredLocomotive;  ///< when a running trip was restored
};

struct CurrencyChanged {
    Currency currency = Currency::Coins;
    std::int64_t delta = 0;    ///< negative for spending
    std::int64_t balance = 0;  ///< after the change
    std::string reason;
};

struct CargoDelivered {
    std::string goodId;
    float amount = 0;
    std::int64_t revenue = 0;
    std::string fromSite;  ///< "warehouse" for a sale from the player's own stock
    std::string toSite;
};

struct CargoPurchased {
    std::string goodId;
    float amount = 0;
    std::int64_t cost = 0;
    std::string site;
};

struct PassengersDelivered {
    int count = 0;
    std::int64_t revenue = 0;
    std::string fromSite;
    std::string toSite;
};

struct PassengersBoarded {
    std::string station;
    int count = 0;
};

struct ItemBought {
    std::string category;  ///< "locomotive", "wagon" or "factory"
    std::string itemId;
    Price price;
};

struct JobStarted {
    std::shared_ptr<JobRecord> job;
};

struct JobCompleted {
    std::shared_ptr<JobRecord> job;
    bool skipped = false;  ///< ended early, for gems or an ad
};

struct DistanceDriven {
    std::string locomotiveDefId;
    float meters = 0;  ///< since the last report
};

struct OrderCompleted {
    int orderId = 0;
    std::int64_t reward = 0;  ///< coins
};

struct ScheduleRunCompleted {
    int runId = 0;
    std::int64_t reward = 0;  ///< coins
    std::int64_t lateSeconds = 0;
};

struct StaffHired {
    std::string kind;
    int count = 0;  ///< of that kind, after the hire
};

/// News of the saved game for the player, which the interface shows wherever the player is looking.
struct SaveNotice {
    enum class Kind {
        Failing,      ///< a save reached the disk nowhere, and every save fails until `WorksAgain`
        WorksAgain,   ///< a save reached the disk after saving had failed
        Kept,         ///< a text that the game does not go on from was kept aside; `message` says where
        Moved,        ///< the data folder went while the game ran, and a save has landed where the game now saves
        Quitting,     ///< the game waits for its last save before it ends
        QuitUnsaved,  ///< the game ends without its last play
    };

    Kind kind = Kind::Kept;
    std::string message;  ///< in the player's language
};

/// The bus on which services tell each other what happened, without knowing who listens.
///
///     GameEvents::Subscribe(this, &Stats::OnCargo);
///     GameEvents::Publish(CargoDelivered{.goodId = "wood", .amount = 60});
///
/// Handlers run at once and in the order of subscription. One that throws is logged, and the next runs. The bus
/// outlasts a progress reset, so a service must leave it before it is replaced.
class GameEvents {
public:
    template <class Record> using Channel = Engine::Event<const Record&>;

    template <class Record, class Owner> static void Subscribe(Owner* owner, void (Owner::*method)(const Record&)) {
        Of<Record>().Add(owner, method);
    }
    template <class Record, class Owner> static void Unsubscribe(Owner* owner, void (Owner::*method)(const Record&)) {
        Of<Record>().Remove(owner, method);
    }

    /// Any callable; the id that is returned unsubscribes it.
    template <class Record> static Engine::HandlerId Subscribe(typename Channel<Record>::Handler handler) {
        return Of<Record>().Add(std::move(handler));
    }
    template <class Record> static void Unsubscribe(const Engine::HandlerId& id) { Of<Record>().Remove(id); }

    /// Takes the owner off every channel.
    static void UnsubscribeAll(const void* owner);

    template <class Record> static void Publish(const Record& record) { Of<Record>().RaiseGuarded(record); }

    static void ResetStatics();

private:
    template <class... Records> using Channels = std::tuple<Channel<Records>...>;
    template <class Record> static Channel<Record>& Of() { return std::get<Channel<Record>>(channels); }

    static inline Channels<GameLoaded, CurrencyChanged, CargoDelivered, CargoPurchased, PassengersDelivered,
                           PassengersBoarded, ItemBought, JobStarted, JobCompleted, DistanceDriven, OrderCompleted,
                           ScheduleRunCompleted, StaffHired, SaveNotice>
        channels;
};

}  // namespace Railway::Game
