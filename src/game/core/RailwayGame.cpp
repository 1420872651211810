#include "game/core/RailwayGame.h"

#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameClock.h"
#include "game/core/GameEvents.h"
#include "game/core/GameServices.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/SaveSystem.h"
#include "game/core/TimeSync.h"
#include "game/localisation/Loc.h"
#include "game/platform/AdRewards.h"
#include "game/trains/TrainSpawner.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Railway::Game {
namespace {

constexpr float BackgroundSaveAge = 15;     ///< seconds; an older save is renewed on the way to the background
constexpr double QuitGlanceSeconds = 0.25;  ///< a quit waits so long for the last save before it says it is saving
constexpr double QuitWaitSeconds = 10;      ///< for the last save to reach the disk, at most
constexpr float QuitNoticeTime = 6;         ///< long enough to read that the last play was not saved

const StartupHook resetHook(StartupHook::Reset, &RailwayGame::ResetStatics);

template <class Service> Service& Built(const std::unique_ptr<Service>& service) {
    if (service) return *service;
    Log::RememberStack();
    throw std::logic_error("the saved game has not been applied yet");
}

}  // namespace

RailwayGame::RailwayGame() = default;
RailwayGame::~RailwayGame() = default;

void RailwayGame::ResetStatics() {
    Instance = nullptr;
    Ready.Clear();
    loadStage = LoadingStage::Save;
    timeWaitProgress = 0;
}

void RailwayGame::WhenReady(std::function<void()> action) {
    if (!action) return;
    if (IsReady()) return action();
    const auto subscription = std::make_shared<HandlerId>();
    *subscription = Ready.Add([subscription, action = std::move(action)] {
        Ready.Remove(*subscription);
        action();
    });
}

void RailwayGame::OnUpdate() {
    if (quitting) return WaitForLastSave();
    if (!ready) return UpdateLoading();
    WatchWrites();

    services->Tick(Time::RealDelta());
    autoSaveTimer += Time::RealDelta();
    if (autoSaveTimer >= autoSaveInterval) {
        autoSaveTimer = 0;
        saves->RequestSave();
    }
    saves->Tick(State(), Clock().Now());
}

void RailwayGame::OnPause(bool inBackground) {
    if (!inBackground || !ready) return;
    if (State().train.deployed || saves->Dirty() || saves->SecondsSinceSave() > BackgroundSaveAge) SaveNow();
}

void RailwayGame::OnQuit() {
    SaveNow();
    quitting = savingAtQuit = true;
    quitWait.Restart();
    if (!PlayerPrefsSaveBackend::Flush(QuitGlanceSeconds))
        GameEvents::Publish(SaveNotice{SaveNotice::Kind::Quitting, Loc::T("ui.save.quitting")});
    WaitForLastSave();
}

/// Frame by frame, so that the player sees what is being waited for; a disk that has stalled is not waited for long.
/// The wait is on the clock, since it is the disk's time that counts, whatever pace the frames keep.
void RailwayGame::WaitForLastSave() {
    if (!savingAtQuit) return;
    // The preferences written after the last text wait for nobody: the game quits as soon as its play is saved.
    const bool written = !PlayerPrefsSaveBackend::Saving();
    if (!written && quitWait.Seconds() < QuitWaitSeconds) return;
    savingAtQuit = false;
    // What waits behind a write that the disk holds up is not written once the game has said that it could not be:
    // it would only keep the folder locked, and the process going, long after the game has ended.
    quitGaveUp = !written;
    if (quitGaveUp) PlayerPrefsSaveBackend::DropWaiting();
    WatchWrites();
    if (!ready || (written && !saveFailing)) return;
    GameEvents::Publish(SaveNotice{SaveNotice::Kind::QuitUnsaved,
                                   FailureText("ui.save.quit_failed", written ? saveFailure : ETIMEDOUT)});
    quitUnsaved = true;
    quitNoticeSeconds = QuitNoticeTime;
}

namespace {

/// The system's reason, in the player's words, with what they can do about it.
std::string Cause(int cause) {
    switch (cause) {
    case ENOSPC:
    case EDQUOT: return Loc::T("ui.save.cause_no_space");
    case EACCES:
    case EPERM: return Loc::T("ui.save.cause_no_permission");
    case EROFS: return Loc::T("ui.save.cause_read_only");
    case ENOENT:
    case ENOTDIR: return Loc::T("ui.save.cause_gone");
    case ENAMETOOLONG: return Loc::T("ui.save.cause_name_too_long");
    case EIO: return Loc::T("ui.save.cause_disk_error");
    case ETIMEDOUT: return Loc::T("ui.save.cause_too_slow");
    case PlayerPrefsSaveBackend::NotKept: return Loc::T("ui.save.cause_not_kept");
    case 0: return Loc::T("ui.save.cause_unknown");
    default: return Loc::T("ui.save.cause_other", std::generic_category().message(cause));
    }
}

}  // namespace

std::string RailwayGame::FailureText(const char* key, int cause) const {
    const std::string failed = Loc::T(key, Paths::UserFolderNow(), Cause(cause));
    if (!folderNews) return failed;
    const char* story = folderNews->key == "ui.save.folder_moved"       ? "ui.save.moved_unsaved"
                        : folderNews->key == "ui.save.folder_made_anew" ? "ui.save.made_anew_unsaved"
                                                                        : "ui.save.made_again_unsaved";
    return Loc::T(story, folderNews->from, Paths::UserFolderNow()) + ' ' + failed;
}

/// The player hears of the first write that fails and of the first that works after it; reminding them in between is
/// the interface's business. Where a text was kept is told after the outcome of the write that kept it; the notices
/// are taken first, since the writer may leave both in between.
void RailwayGame::WatchWrites() {
    const std::vector<std::string> notices = saves ? saves->TakeNotices() : std::vector<std::string>{};
    const auto outcome = PlayerPrefsSaveBackend::TakeWriteOutcome();
    FindFolder();
    if (outcome) Heard(outcome->written, outcome->cause, outcome->folder);
    for (const std::string& notice : notices) GameEvents::Publish(SaveNotice{SaveNotice::Kind::Kept, notice});
}

/// A folder moved away under the game is followed, and one deleted under it is made anew, at its path or beside it:
/// the player hears where their game is saved once a save has landed there.
void RailwayGame::FindFolder() {
    const auto [folder, madeAnew, changes] = Paths::UserFolderFound();
    if (changes == seenChanges) return;
    seenChanges = changes;
    const bool fresh = madeAnew != seenMadeAnew;
    seenMadeAnew = madeAnew;
    // Made anew and not yet told, it is told as made anew, wherever it went since.
    const bool made = fresh || (folderNews && folderNews->key != "ui.save.folder_moved");
    if (folder == Paths::UserFolder() && madeAnew == 0) {  // put back where it was set: a later move is from there
        toldFolder.clear();
        folderNews.reset();
    } else if (!made && folder == toldFolder) {
        // Moved on and back, or to and fro faster than the game looks: the player already knows where it is.
        folderNews.reset();
    } else {
        const char* key = !made                           ? "ui.save.folder_moved"
                          : folder == Paths::UserFolder() ? "ui.save.folder_made_again"
                                                          : "ui.save.folder_made_anew";
        const std::string from = made || toldFolder.empty() ? Paths::UserFolder() : toldFolder;
        folderNews = FolderNews{key, from, folder, changes};
        if (ready) saves->RequestSave();  // so that there is something to tell
    }
    // The preferences went with the deleted folder: the new one is given them again, unless the quit has already
    // given up on what waits for the disk.
    if (fresh && !quitGaveUp) {
        Preferences::MarkUnsaved();
        PlayerPrefsSaveBackend::SavePreferences();
    }
    // A failure that the player was told of before names the folder that the game no longer tries.
    if (saveFailing)
        GameEvents::Publish(SaveNotice{SaveNotice::Kind::Failing, FailureText("ui.save.failed", saveFailure)});
}

void RailwayGame::Heard(bool written, int cause, unsigned folder) {
    if (!written) {
        saveFailure = cause;
        if (saveFailing) return;
        saveFailing = true;
        GameEvents::Publish(SaveNotice{SaveNotice::Kind::Failing, FailureText("ui.save.failed", cause)});
        return;
    }
    if (folderNews) {
        // Until a save has landed where the folder went, the game is not saved there, whatever came before.
        if (folder != folderNews->changes) return;
        // Named where the folder was as the save landed, which is where it was found with the same count of changes.
        GameEvents::Publish(
            SaveNotice{SaveNotice::Kind::Moved, Loc::T(folderNews->key, folderNews->from, folderNews->to)});
        toldFolder = folderNews->to;
        folderNews.reset();
        saveFailing = false;
        // Told at the quit, it stands its time before the window goes.
        if (quitting) quitNoticeSeconds = std::max(quitNoticeSeconds, QuitNoticeTime);
        return;
    }
    if (!saveFailing) return;
    saveFailing = false;
    GameEvents::Publish(SaveNotice{SaveNotice::Kind::WorksAgain, Loc::T("ui.save.works_again")});
}

void RailwayGame::OnDestroy() {
    TimeSync::Synced.Remove(this, &RailwayGame::OnTimeSynced);
    if (services) services->Unbind();
    if (Instance == this) Instance = nullptr;
}

void RailwayGame::RequestSave() {
    if (ready) saves->RequestSave();
}

void RailwayGame::SaveNow() {
    if (ready) saves->SaveNow(State(), Clock().Now());
}

void RailwayGame::CaptureTrip(GameState& state) {
    if (!tripCaptureReady || !ready || &state != &State() || !state.train.deployed) return;
    if (TrainSpawner::Instance) TrainSpawner::Instance->CaptureTrip(state);
}

void RailwayGame::ResetProgress() {
    ready = false;
    Saves().Delete();
    OnLoaded(std::make_shared<GameState>(), true, loadToken);
}

GameBalance* RailwayGame::Balance() const {
    return catalog ? catalog->balance.get() : nullptr;
}

AdRewards& RailwayGame::AdRewards() {
    if (!adRewards) adRewards = std::make_unique<Game::AdRewards>(*this);
    return *adRewards;
}

GameServices& RailwayGame::Services() const {
    return Built(services);
}

GameState& RailwayGame::State() const {
    return *Services().state;
}

SaveSystem& RailwayGame::Saves() const {
    return Built(saves);
}

GameClock& RailwayGame::Clock() const {
    return Built(Services().clock);
}

Wallet& RailwayGame::Wallet() const {
    return Built(Services().wallet);
}

RealTimeJobs& RailwayGame::Jobs() const {
    return Built(Services().jobs);
}

Stats& RailwayGame::Stats() const {
    return Built(Services().stats);
}

Progression& RailwayGame::Progression() const {
    return Built(Services().progression);
}

Fleet& RailwayGame::Fleet() const {
    return Built(Services().fleet);
}

FactoryService& RailwayGame::Factories() const {
    return Built(Services().factories);
}

BaseService& RailwayGame::Base() const {
    return Built(Services().base);
}

GarageService& RailwayGame::Garage() const {
    return Built(Services().garage);
}

ExchangeService& RailwayGame::Exchange() const {
    return Built(Services().exchange);
}

ObjectivesService& RailwayGame::Objectives() const {
    return Built(Services().objectives);
}

OrdersService& RailwayGame::Orders() const {
    return Built(Services().orders);
}

LanguageService& RailwayGame::Language() const {
    return Built(Services().language);
}

}  // namespace Railway::Game
