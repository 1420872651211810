#pragma once

#include "game/Prelude.h"
#include "game/core/TripCheckpoint.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Railway {
class CargoStation;
class RailVehicle;
class TrainConsist;
class TrainInputHub;
class TrainInteraction;
}  // namespace Railway

namespace Railway::Game {

struct FactoryDefinition;
struct GameCatalog;
struct GoodDefinition;
class FactoryService;
class Tutorial;
class WagonCargo;

/// The station service: it notices when the player's train stands in a zone and runs one transfer at a time there.
///
/// Units and coins change hands step by step, so the saved game is consistent after any frame. An operation only
/// keeps the totals for the report at its end. At passenger stations the open doors start the transfers by themselves.
class CargoManager final : public Component {
public:
    static constexpr int Priority = 100;

    using Operation = CargoOperation;
    using OpType = CargoOpType;

    /// Something that the player could start here.
    struct ActionInfo {
        OpType type = OpType::None;
        std::string goodId;
        float unitPrice = 0;   ///< coins; negative when the player pays
        bool enabled = false;  ///< starting it now would move something
    };

    /// An industry that takes a good.
    struct Buyer {
        float km = -1;  ///< in a straight line; negative when unknown
        std::shared_ptr<FactoryDefinition> site;
    };

    static inline Ref<CargoManager> Instance;
    /// The station and the head count, after each step that let passengers off.
    static inline Event<const std::string&, int> PassengersAlighted;
    /// Chooses where passengers from a station travel to; an empty answer leaves the choice to the service.
    static inline std::function<std::string(const std::string&)> DestinationOverride;

    float stopSpeed = 0.3f;                    ///< m/s below which a train stands
    float announcementVolume = 1;              ///< before the player's settings
    float announcementCooldown = 90;           ///< real seconds before the same station is announced again
    std::shared_ptr<AudioClip> doorOpenClip;   ///< none: the resource "RailwaySounds/door_open"
    std::shared_ptr<AudioClip> doorCloseClip;  ///< none: the resource "RailwaySounds/door_close"
    float doorVolume = 0.8f;                   ///< before the player's settings
    float doorStartDelay = 1.2f;               ///< seconds from opening the doors to the first passenger

    Event<> DoorsChanged;
    Event<> StationChanged;
    Event<const std::string&> Message;  ///< everything that the service tells the player

    // The train and where it stands

    /// The consist of the locomotive that the player drives, or none.
    const std::shared_ptr<TrainConsist>& CurrentConsist() const { return consist; }
    /// The zone that holds most of it; none while it moves.
    CargoStation* CurrentStation() const { return station; }
    std::string StationId() const;
    /// Both in consist order.
    const std::vector<Ref<WagonCargo>>& TrainWagons() const { return trainWagons; }
    const std::vector<Ref<WagonCargo>>& ZoneWagons() const { return zoneWagons; }
    int WagonsTotal() const { return static_cast<int>(trainWagons.size()); }
    /// Each id once, in zone order.
    std::vector<std::string> GoodsInZone() const;
    int PassengersForHere() const;

    // Operations

    const Operation& Current() const { return op; }
    bool IsBusy() const { return op.Active(); }
    std::vector<ActionInfo> GetActions() const;
    /// Reports and replaces a running operation.
    bool Begin(OpType type, std::string goodId);
    void Stop() { FinishOperation(); }

    // Doors

    bool DoorsOpen() const { return doorsOpen; }
    /// The doors are open, and nobody is left to alight or board.
    bool PassengerServiceComplete() const { return serviceComplete; }
    bool CanUseDoors() const;
    /// False only while the lesson waits for its first passengers.
    bool CanCloseDoors() const;
    void ToggleDoors();
    void OpenDoors();
    void CloseDoors();

    // Fares and destinations

    /// Coins for one passenger. Without a `fromStation` it is the base fare.
    float Fare(const std::string& fromStation, const std::string& toStation) const;
    /// In a straight line; 0 when either is not on the map.
    static float DistanceKm(const std::string& fromStation, const std::string& toStation);
    static std::optional<Vec3> StationPosition(const std::string& factoryId);
    /// The industries other than `here` that take the good, nearest first, measured from `fromPos` or else `here`. The
    /// list is the service's own, filled again by the next call.
    const std::vector<Buyer>& Buyers(const std::string& goodId, const std::string& here,
                                     std::optional<Vec3> fromPos = {}) const;
    std::string DestinationText(const Buyer& destination) const;
    /// The nearest few buyers on one line; empty for passengers.
    std::string BuyersText(const std::string& goodId, const std::string& here) const;
    /// Binds one passenger aboard to a leg of a scheduled run, and tells where that passenger boarded.
    std::optional<std::string> TryAssignRunPassenger(const std::string& from, const std::string& to);

    // The running trip

    void CaptureTrip(TripCheckpoint& saved) const;
    /// Goes on with the saved work, or reports it when the train no longer stands at that station.
    void ResumeTripService(const TripCheckpoint& saved);
    /// Ends the operation of a train that is about to leave the line.
    void FinishTripService(TrainConsist& leaving);

    static void ResetStatics();

private:
    struct Ending {
        std::string reason;             ///< told to the player after the report
        bool continueBoarding = false;  ///< a boarding that ran beside an alighting takes its place
        bool allowAd = true;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    static const GameCatalog* Catalog();
    static FactoryService& Factories();
    static std::shared_ptr<GoodDefinition> Passengers();
    static bool CarriesPassengers(const WagonCargo& wagon);
    Tutorial* DepartureTutorial() const;
    bool IsStanding() const;
    bool AtPlayerBase() const;
    bool AnyCanLoad(const GoodDefinition* good) const;
    bool CanBoard() const;

    void Rebind();
    void AttachCargoComponents();
    void UpdateStation();
    CargoStation* FullestZone() const;
    void ListWagons(const CargoStation* zone);

    std::vector<ActionInfo> WarehouseActions() const;
    std::vector<ActionInfo> PassengerActions() const;
    std::vector<ActionInfo> IndustryActions(const FactoryDefinition& site) const;

    float Rate() const;
    void Process(float dt);
    void BoardAlongside(int units);
    void FinishOperation() { FinishOperation(Ending()); }
    void FinishOperation(const Ending& ending);
    void Report(const Operation& done, const std::string& site);
    void Notify(const std::string& text);

    // The transfer steps move up to so many units and add them to an operation. One that moves nothing says why.
    Outcome Transfer(int units);
    Outcome DoLoad(int units);
    Outcome DoUnload(int units);
    Outcome DoBoard(Operation& boarding, int units);
    Outcome DoAlight(int units);
    WagonCargo* BestWagonToBoard(const GoodDefinition& passengers) const;
    void PayFares(const std::string& from, int count);
    std::string PickDestination(const std::string& from) const;
    std::string HintDestination(const std::string& goodId, const std::string& here) const;

    void UpdateDoors(float dt);
    void ShutDoors(Tutorial* lesson);
    void PlayDoor(const std::shared_ptr<AudioClip>& clip, const std::string& resource);
    void TryAnnounce(const CargoStation& reached);
    void PlayOn(Ref<AudioSource>& source, const std::shared_ptr<AudioClip>& clip, float volume);

    Ref<TrainInteraction> interaction;
    std::shared_ptr<TrainConsist> consist;
    Ref<CargoStation> station;
    std::vector<Ref<WagonCargo>> trainWagons, zoneWagons;
    std::set<Ref<RailVehicle>> known;  ///< those that the wagon scan has visited
    float scanTimer = 0;
    bool distanceBound = false;  ///< the orders service has been given `DistanceKm`

    Operation op;
    Operation boardSide;                               ///< the boarding that runs beside an alighting
    mutable std::vector<std::string> destinationPool;  ///< filled again for every passenger who boards
    static inline std::vector<Buyer> buyersTmp;        ///< what `Buyers` hands out

    bool doorsOpen = false;
    bool serviceComplete = false;
    bool doorMoved = false;  ///< somebody has passed through them since they opened
    float doorTimer = 0;     ///< seconds to the next look for passengers
    Ref<TrainInputHub> doorHub;

    Ref<AudioSource> doorSource, announcer;
    std::string lastAnnounced;
    double lastAnnounceTime = -1000;  ///< real seconds
};

}  // namespace Railway::Game
