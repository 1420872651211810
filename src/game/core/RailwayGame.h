#pragma once

#include "engine/system/Clock.h"
#include "game/Prelude.h"
#include "game/core/Reward.h"

#include <optional>

namespace Railway {
class LocomotiveController;
struct LocalizationTable;
}  // namespace Railway

namespace Railway::Game {

struct GameBalance;
struct GameCatalog;
struct GameServices;
struct GameState;
class AdRewards;
class BaseService;
class ExchangeService;
class FactoryService;
class Fleet;
class GameClock;
class GarageService;
class ISaveBackend;
class LanguageService;
class ObjectivesService;
class OrdersService;
class Progression;
class RealTimeJobs;
class SaveSystem;
class Stats;
class Wallet;

/// Gives the root's object every component that runs for the whole game.
void AddCompanions(Object& root);

/// The root of a running game: it loads the save, builds the services on it, drives them and writes it back.
///
/// Loading waits for the store, then briefly for trusted time, and then applies the save; a progress reset takes the
/// last two steps again with a fresh state. Whatever needs the saved game checks `IsReady` or waits for `Ready`.
class RailwayGame final : public Component {
public:
    static constexpr int Priority = -1000;

    enum class LoadingStage { Save, Time, Starting };

    static inline Ref<RailwayGame> Instance;
    /// A save has been applied: the first one, or the fresh one of a progress reset. All services are new.
    static inline Event<> Ready;

    std::shared_ptr<GameCatalog> catalog;
    std::vector<std::shared_ptr<LocalizationTable>> localizationTables;  ///< override the built-in texts
    std::int64_t startingCoins = 10'000;
    std::int64_t startingGems = 20;
    float minSaveInterval = 6;         ///< real seconds between two scheduled writes, at least
    float autoSaveInterval = 45;       ///< real seconds after which a save is due even if nobody asked
    float maxOfflineHours = 8;         ///< how much of the time that the game was closed is caught up
    std::int64_t secondsPerGem = 300;  ///< waiting that one gem buys
    bool forceLocalSave = false;       ///< keep to the local file even where there is a cloud
    std::function<void(Object&)> addCompanions = AddCompanions;  ///< a test may want fewer

    bool offlinePending = false;  ///< the player has yet to be shown `OfflineEarned`

    RailwayGame();
    ~RailwayGame() override;

    static bool IsReady() { return Instance && Instance->ready; }
    /// Runs the action now, or once when the game next becomes ready.
    static void WhenReady(std::function<void()> action);

    static LoadingStage LoadStage() { return loadStage; }
    /// 0 to 1 over the wait for trusted time.
    static float TimeWaitProgress() { return timeWaitProgress; }
    /// What stopped the last save from being applied; empty when nothing did.
    const std::string& LoadError() const { return loadError; }
    /// One line for diagnostics.
    std::string LoadStatus() const;

    /// Either may be missing.
    GameCatalog* Catalog() const { return catalog.get(); }
    GameBalance* Balance() const;

    // These throw until the first save has been applied. A progress reset replaces all but `Saves`.
    GameState& State() const;
    SaveSystem& Saves() const;
    GameClock& Clock() const;
    Game::Wallet& Wallet() const;
    RealTimeJobs& Jobs() const;
    Game::Stats& Stats() const;
    Game::Progression& Progression() const;
    Game::Fleet& Fleet() const;
    FactoryService& Factories() const;
    BaseService& Base() const;
    GarageService& Garage() const;
    ExchangeService& Exchange() const;
    ObjectivesService& Objectives() const;
    OrdersService& Orders() const;
    LanguageService& Language() const;

    /// Made on first use and kept.
    Game::AdRewards& AdRewards();

    bool IsNewGame() const { return isNewGame; }
    /// What the base earned while the game was closed. It is already in the wallet.
    const Reward& OfflineEarned() const { return offlineEarned; }

    /// Both do nothing unless the game is ready.
    void RequestSave();
    void SaveNow();

    /// Deletes the save and starts over in place.
    void ResetProgress();

    /// Whether the last write of the save failed, which the player has been told.
    bool SaveFailing() const { return saveFailing; }
    /// After a quit, until the last save has reached the disk, has failed, or has taken too long to wait for.
    bool SavingAtQuit() const { return savingAtQuit; }
    /// How long the screen should stay after a quit, so that the player can read why their last play was not saved;
    /// 0 when it was saved.
    float QuitNoticeSeconds() const { return quitNoticeSeconds; }
    /// The quit ended without its last play saved, and said so.
    bool QuitUnsaved() const { return quitUnsaved; }

    static void ResetStatics();

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnPause(bool inBackground) override;
    void OnQuit() override;
    void OnDestroy() override;

    void CheckCatalog() const;
    std::unique_ptr<ISaveBackend> CreateBackend() const;
    void BeginLoad(std::unique_ptr<ISaveBackend> store);
    void UpdateLoading();
    void OnLoaded(std::shared_ptr<GameState> state, bool isNew, int token);
    Routine WaitTimeThenApply(std::shared_ptr<GameState> state, bool isNew, int token);
    void ApplyLoadedSafe(const std::shared_ptr<GameState>& state, bool isNew);
    void ApplyLoaded(const std::shared_ptr<GameState>& state, bool isNew);
    void ReplaceServices(const std::shared_ptr<GameState>& state);
    void StartNewGame();
    void EnsureFactories();
    void BeginSession();
    Reward CatchUp();
    void OnTimeSynced(std::int64_t unixTime);
    Ref<LocomotiveController> RestoreTrip();
    void CaptureTrip(GameState& state);
    void WatchWrites();
    void WaitForLastSave();
    /// Notes where the data folder is, when it went elsewhere: the player is told once a save lands there.
    void FindFolder();
    /// Of a write that the writer finished: whether it landed, the system's number for why not, and in which folder.
    void Heard(bool written, int cause, unsigned folder);
    /// That the game cannot be saved, where and why, after what became of its folder, if the player has not heard it.
    std::string FailureText(const char* key, int cause) const;

    std::int64_t MaxOfflineSeconds() const;
    GameServices& Services() const;

    static inline LoadingStage loadStage = LoadingStage::Save;
    static inline float timeWaitProgress = 0;

    std::unique_ptr<SaveSystem> saves;
    std::unique_ptr<GameServices> services;
    /// Those that a reset replaced. They stay, idle, for the code that started the reset or still has to leave them.
    std::unique_ptr<GameServices> retiredServices;
    std::unique_ptr<Game::AdRewards> adRewards;

    bool ready = false;
    bool isNewGame = false;
    bool offlineResolved = false;   ///< the closed time has been caught up on trusted time
    bool tripCaptureReady = false;  ///< until then a write keeps the checkpoint that was loaded
    int loadToken = 0;              ///< tells the current load from an older one that answers late
    float loadWait = 0;             ///< real seconds spent waiting for the store
    float autoSaveTimer = 0;
    bool saveFailing = false;
    int saveFailure = 0;     ///< why the last write failed, as the writer gave it (`WriteOutcome::cause`)
    std::string toldFolder;  ///< where the player last heard that the data folder is, when it was moved; empty before
    unsigned seenMadeAnew = 0;  ///< how many folders made anew the game has found
    unsigned seenChanges = 0;   ///< of the data folder (`Paths::Found`), found so far
    /// Where the data folder went, which the player is told once a save has landed there.
    struct FolderNews {
        std::string key;  ///< of the text that tells it
        std::string from;
        std::string to;        ///< where it was found
        unsigned changes = 0;  ///< the folder's, when it was found
    };
    std::optional<FolderNews> folderNews;
    bool quitting = false;
    bool savingAtQuit = false;
    Stopwatch quitWait;  ///< since the quit, on the clock: frames may come faster or slower than it
    float quitNoticeSeconds = 0;
    bool quitUnsaved = false;  ///< the quit said that its last play could not be saved
    bool quitGaveUp = false;   ///< the quit stopped waiting for the disk, and dropped what waited behind the save
    std::string loadError;
    Reward offlineEarned;
};

}  // namespace Railway::Game
