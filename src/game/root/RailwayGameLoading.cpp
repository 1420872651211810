// The way from the root's waking to a game that is ready.

#include "engine/base/Format.h"
#include "game/core/FindShared.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameClock.h"
#include "game/core/GameEvents.h"
#include "game/core/GameServices.h"
#include "game/core/GameState.h"
#include "game/core/ICloudSaveBackend.h"
#include "game/core/RailwayGame.h"
#include "game/core/Saturating.h"
#include "game/core/SaveSystem.h"
#include "game/core/TimeSync.h"
#include "game/core/Unlocks.h"
#include "game/core/Wallet.h"
#include "game/economy/BaseService.h"
#include "game/economy/FactoryService.h"
#include "game/economy/Fleet.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/localisation/LanguageService.h"
#include "game/localisation/Loc.h"
#include "game/platform/CloudSaveBackend.h"
#include "game/platform/GpgsService.h"
#include "game/stations/CargoManager.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainSpawner.h"

namespace Railway::Game {
namespace {

constexpr float OpeningStock = 0.5f;  ///< share of its storage that a new source of goods or passengers holds

// Only extractors and stations begin with goods, at half of baseStorage for each output: a site
// that stores 200 opens with 100. simulatedUntilUnix starts at the present, so that the time
// before the site existed is not counted as production.
std::shared_ptr<FactoryState> OpenSite(const FactoryDefinition& site) {
    const auto state = std::make_shared<FactoryState>();
    state->defId = site.id;
    state->simulatedUntilUnix = GameClock::DeviceUnix();
    if (site.kind == FactoryKind::Extractor || site.kind == FactoryKind::Station) {
        for (const auto& good : site.OutputGoods()) state->stock.push_back({good->id, site.baseStorage * OpeningStock});
    }
    return state;
}

}  // namespace

// A second RailwayGame destroys its own object and returns before it touches anything shared.
// Loading starts last, when the companions have been added and the text tables are in place.
void RailwayGame::OnWake() {
    if (Instance) return Owner().DestroyNow();
    Instance = this;
    if (addCompanions) addCompanions(Owner());
    for (const auto& table : localizationTables) {
        if (table) Loc::AddTable(*table);
    }
    CheckCatalog();
    BeginLoad(CreateBackend());
}

// Problems are only logged and loading goes on, so StartNewGame and EnsureFactories test for a
// null catalog themselves.
void RailwayGame::CheckCatalog() const {
    if (!catalog) return Log::Error("[Railway] RailwayGame: не назначен каталог (GameCatalog).");
    for (const std::string& problem : catalog->Validate()) Log::Warning("[Railway] Каталог: " + problem);
}

// The first supported store wins, in this order; forceLocalSave skips both cloud stores, and
// PlayerPrefs is what remains.
std::unique_ptr<ISaveBackend> RailwayGame::CreateBackend() const {
    if (!forceLocalSave && GpgsService::Supported()) return std::make_unique<CloudSaveBackend>();
    if (!forceLocalSave && ICloudSaveBackend::Supported()) return std::make_unique<ICloudSaveBackend>();
    return std::make_unique<PlayerPrefsSaveBackend>();
}

void RailwayGame::BeginLoad(std::unique_ptr<ISaveBackend> store) {
    saves = std::make_unique<SaveSystem>(std::move(store), minSaveInterval);
    saves->BeforeWrite.Add(this, &RailwayGame::CaptureTrip);
    loadWait = 0;
    loadStage = LoadingStage::Save;
    Log::Info("[Railway] Хранилище сохранений: " + saves->Backend().Name());
    // Each load takes a new number. If a second load starts while the first is still waiting,
    // loadToken is 2 and the late answer that carries 1 is dropped.
    saves->Load([this, token = ++loadToken](std::shared_ptr<GameState> state, bool isNew) {
        if (token == loadToken) OnLoaded(std::move(state), isNew, token);
    });
}

void RailwayGame::UpdateLoading() {
    if (!saves || !loadError.empty()) return;
    loadWait += Time::RealDelta();
    saves->Backend().Poll();
}

// The error is tested before ready because both can hold at once: ApplyLoaded sets ready and then
// still runs steps that may throw.
std::string RailwayGame::LoadStatus() const {
    if (!loadError.empty()) return "ОШИБКА загрузки: " + loadError + " (подробности — в консоли)";
    if (ready) return "готово";
    if (!saves) return "не начата";
    return Format("{0}: {1}, {2:0} с", saves->Backend().Name(), saves->Backend().Status(), loadWait);
}

void RailwayGame::OnLoaded(std::shared_ptr<GameState> state, bool isNew, int token) {
    StartRoutine(WaitTimeThenApply(std::move(state), isNew, token));
}

Routine RailwayGame::WaitTimeThenApply(std::shared_ptr<GameState> state, bool isNew, int token) {
    loadStage = LoadingStage::Time;
    if (state->train.deployed) co_await NextFrame();  // The track has to stand before a train can be put on it.

    const TimeSync* timeSync = Scene::Find<TimeSync>();  // One placed in the scene may not have woken yet.
    const float limit = timeSync ? timeSync->loadWait : 0;
    float waited = 0;
    // Without a TimeSync the limit is 0 and the loop is skipped, so the division below never meets
    // a zero. With a limit of 4 seconds, one second of waiting shows as 0.25.
    while (!TimeSync::HasTime() && !TimeSync::FirstAttemptDone() && waited < limit) {
        waited += Time::RealDelta();
        timeWaitProgress = Clamp01(waited / limit);
        co_await NextFrame();
    }
    timeWaitProgress = 1;

    // The frames spent waiting may have let another load begin, so the token is checked again
    // before this state replaces anything.
    if (token != loadToken || ready) co_return;
    loadStage = LoadingStage::Starting;
    ApplyLoadedSafe(state, isNew);
}

// An exception from the start-up ends here as loadError, which stops UpdateLoading and is what
// LoadStatus then shows.
void RailwayGame::ApplyLoadedSafe(const std::shared_ptr<GameState>& state, bool isNew) {
    try {
        ApplyLoaded(state, isNew);
    } catch (const std::exception& error) {
        loadError = Log::Describe(error);
        Log::Error("[Railway] Ошибка при запуске игры после загрузки сохранения.");
        Log::Exception(error);
    }
}

// The order matters. Services are bound to the new state before anything uses them, a new game
// gets its wallet and trains before the sites are added, and the sites must exist before
// BeginSession simulates them. tripCaptureReady is false from the first line to the last, so it
// also stays false if a step throws.
void RailwayGame::ApplyLoaded(const std::shared_ptr<GameState>& state, bool isNew) {
    tripCaptureReady = false;
    loadError.clear();
    isNewGame = isNew;
    if (isNew) GraphicsOptions::ApplyDeviceDefaults(state->settings);
    Unlocks::Bind(state, isNew);
    ReplaceServices(state);
    if (isNew) StartNewGame();
    EnsureFactories();
    BeginSession();
    Language().Init();

    ready = true;
    const Ref<LocomotiveController> restoredLocomotive = RestoreTrip();
    // Saved after RestoreTrip, so that a train sent back to the depot is stored that way, but
    // before the cargo service has taken its part of the trip back.
    SaveNow();
    const std::int64_t offlineSeconds = Clock().OfflineSeconds();
    Log::Info(Format("[Railway] Игра загружена ({0}), офлайн {1}.", isNew ? "новая" : "продолжение",
                     GameClock::FormatDuration(offlineSeconds)));
    GameEvents::Publish(GameLoaded{isNew, offlineSeconds, restoredLocomotive});
    Ready.Raise();
    for (const std::string& notice : saves->TakeNotices())
        GameEvents::Publish(SaveNotice{SaveNotice::Kind::Kept, notice});

    // This has to follow Ready: CargoManager::Rebind listens to it and finishes whatever operation
    // is active, which would end a service resumed any earlier.
    if (const auto trip = state->train.trip; trip && state->train.deployed && CargoManager::Instance)
        CargoManager::Instance->ResumeTripService(*trip);
    tripCaptureReady = true;
}

// The old set is unbound but kept alive in retiredServices until the next replacement. The new one
// is already in place when Build runs, so code that reaches the services through this object
// during the build gets the new set.
void RailwayGame::ReplaceServices(const std::shared_ptr<GameState>& state) {
    if (services) services->Unbind();
    retiredServices = std::exchange(services, std::make_unique<GameServices>(state));
    services->Build(*this, MaxOfflineSeconds());
}

void RailwayGame::StartNewGame() {
    GameState& state = State();
    state.createdUnix = state.lastSaveUnix = state.lastSeenUnix = GameClock::DeviceUnix();
    Wallet().SetStart(startingCoins, startingGems);
    if (!catalog) return;

    // Starter vehicles go through the fleet, which gives them their uid. A wagon that could not be
    // added is left out of the train, and the first locomotive in the state becomes the one that
    // pulls it.
    for (const auto& definition : catalog->starterLocomotives) Fleet().AddLocomotive(definition);
    for (const auto& definition : catalog->starterWagons) {
        if (const auto wagon = Fleet().AddWagon(definition)) state.train.wagons.push_back(wagon->uid);
    }
    if (!state.locomotives.empty()) state.train.locomotive = state.locomotives.front()->uid;
}

// Runs for old saves as well, so a site added to the catalog later appears in them while known
// sites keep their state. The search includes sites opened in this same loop, so an id listed
// twice is opened once.
void RailwayGame::EnsureFactories() {
    if (!catalog) return;
    auto& states = State().factories;
    for (const auto& site : catalog->factories) {
        if (site && !FindShared(states, &FactoryState::defId, site->id)) states.push_back(OpenSite(*site));
    }
}

void RailwayGame::BeginSession() {
    State().sessions = SaturatingAdd(State().sessions, 1);
    Clock().BeginSession(MaxOfflineSeconds());
    // Remembers whether trusted time was there for the catch-up below. If not, OnTimeSynced
    // repeats it once the time arrives.
    offlineResolved = TimeSync::HasTime();
    // Removed before it is added, so that a second load does not leave two subscriptions.
    TimeSync::Synced.Remove(this, &RailwayGame::OnTimeSynced);
    TimeSync::Synced.Add(this, &RailwayGame::OnTimeSynced);
    offlineEarned = CatchUp();
    offlinePending = !isNewGame && !offlineEarned.IsEmpty();
}

/// Runs the industries and the base up to now, and returns what that earned.
Reward RailwayGame::CatchUp() {
    Factories().SimulateAll();
    // The wallet is copied between the two runs, so the reward measures just what the base
    // changes. Going from 1000 coins to 1250 gives 250, and a fall gives 0, not a negative reward.
    const WalletState before = State().wallet;
    Base().Simulate();
    const WalletState& after = State().wallet;
    const auto gain = [](std::int64_t from, std::int64_t to) { return to > from ? SaturatingSubtract(to, from) : 0; };
    return {.coins = gain(before.coins, after.coins), .science = gain(before.science, after.science)};
}

/// A game that started without trusted time saw almost none pass while it was closed, and makes up for that now.
void RailwayGame::OnTimeSynced(std::int64_t) {
    // The subscription is made before ready is set, so a sync may come too early. offlineResolved
    // lets the second catch-up happen once in a session, and a new game has no absence to make up
    // for.
    if (!ready || offlineResolved || isNewGame) return;
    offlineResolved = true;
    const Reward earned = CatchUp();
    if (earned.IsEmpty()) return;
    offlineEarned = earned;
    offlinePending = true;
}

// Returns the locomotive only if the spawner could put the train back on the map. Otherwise the
// trip is dropped and the train marked as returned to the depot, so the save no longer claims that
// it is out on the line.
Ref<LocomotiveController> RailwayGame::RestoreTrip() {
    TrainSetupState& train = State().train;
    if (!train.deployed) return nullptr;
    if (TrainSpawner::Instance && TrainSpawner::Instance->RestoreTrip(State()))
        return TrainSpawner::Instance->Locomotive();

    train.trip = nullptr;
    train.deployed = false;
    train.returnedToDepot = true;
    Log::Warning("[Railway] Для сохранённого рейса нет подходящей позиции на карте. Состав возвращён в депо.");
    return nullptr;
}

// The fraction of a second is cut off; 1.5 hours give 5400.
std::int64_t RailwayGame::MaxOfflineSeconds() const {
    return TruncateToInt<std::int64_t>(maxOfflineHours * 3600);
}

}  // namespace Railway::Game
