#include "app/Application.h"

#include "app/standins/StandIns.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Workers.h"
#include "engine/system/Clock.h"
#include "engine/system/Input.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "game/Prelude.h"
#include "game/core/GameSettings.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/RailwayGame.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace Railway::App {
namespace {

/// Real seconds that the end waits for work still under way, after the quit has waited for the save.
constexpr double EndWaitSeconds = 2;

/// A write that is stuck on the disk may still land: until it does, no other game may start on the folder, and the
/// write still finds the folder where it is now, never a folder made in its old place.
void KeepUntilWritten(std::vector<std::shared_ptr<void>> locks, std::string folder) {
    constexpr auto Poll = std::chrono::milliseconds(100);
    Workers::Run([locks = std::move(locks), folder = std::move(folder), Poll] {
        while (!Game::PlayerPrefsSaveBackend::Flush(0)) std::this_thread::sleep_for(Poll);
        Paths::ForgetUserFolder(folder);
    });
}

}  // namespace

Application::Application(const Surroundings& surroundings, const std::function<void()>& build) {
    try {
        Calendar::SetZone(surroundings.zone);
        Clock::SetSource(surroundings.clock);
        Random::Seed(surroundings.seed);
        Device::Facts = surroundings.device;
        Paths::SetUserFolder(surroundings.dataFolder);
        folderLock = surroundings.folderLock ? surroundings.folderLock : LockDataFolder(Paths::UserFolder());
        // A folder that the game makes for itself, when the one it holds is deleted, is locked as this one is.
        Paths::SetFolderLocker([](const std::string& folder) { return std::shared_ptr<void>(LockDataFolder(folder)); });
        Paths::SetPicturesFolder(surroundings.picturesFolder);
        Preferences::Reset();
        InputFeed::Reset();
        Game::GameSettings::Current = Game::GameSettings::Load();
        ConnectStandIns();
        scene.emplace().Load(build);
    } catch (...) {
        End();
        throw;
    }
}

FolderLock::FolderLock(const std::string& path) {
    std::string folderRefused;
    try {
        folder = std::make_unique<FileLock>(path, FileLock::Kind::Folder);
    } catch (const FileInUse&) {
        throw;
    } catch (const FileError& error) {
        folderRefused = error.what();
    }
    try {
        file = std::make_unique<FileLock>(Paths::Join(path, Application::LockFileName));
    } catch (const FileInUse&) {
        throw;  // an earlier version runs there
    } catch (const FileError&) {
        // Deleted, made a folder or unreadable under a running game: what counts then is the folder's lock.
        if (!folder) throw;
    }
    if (!folder)
        Log::Warning(Format("The data folder takes no lock of its own, so only {0} guards it: {1}",
                            Application::LockFileName, folderRefused));
}

std::shared_ptr<FolderLock> Application::LockDataFolder(const std::string& folder) {
    try {
        return std::make_shared<FolderLock>(folder);
    } catch (const FileInUse&) {
        throw FileError(
            Format("the game is already running on the data folder {0}; close it, or choose another folder", folder));
    } catch (const FileError& error) {
        // A folder that takes no lock, such as one that cannot be listed, still plays.
        Log::Warning(Format("The data folder is not locked against a second game: {0}", error.what()));
        return nullptr;
    }
}

Application::~Application() {
    End();
}

void Application::End() {
    scene.reset();
    DisconnectStandIns();
    // A stalled disk must not keep the game from ending, and a quit that gave up on its last save has waited for it
    // long enough. Other work left on the pool, such as sounds still being made for a game that failed to load, needs
    // nobody to wait for it.
    if (!Workers::WaitUntilIdle(quitUnsaved ? 0 : EndWaitSeconds) && !Game::PlayerPrefsSaveBackend::Flush(0)) {
        Log::Warning("[Railway] Завершение игры: последнее сохранение ещё записывается.");
        std::vector<std::shared_ptr<void>> locks{std::move(folderLock), Paths::MadeAnewLock()};
        std::erase(locks, nullptr);
        KeepUntilWritten(std::move(locks), Paths::UserFolder());
    } else {
        Paths::SetFolderLocker({});
        Paths::SetUserFolder("");
    }
    InputFeed::Reset();
    Paths::SetPicturesFolder("");
    Device::Facts = {};
    Clock::SetSource({});
    Calendar::SetZone("");
}

void Application::Advance(float realSeconds, const std::function<void()>& draw) {
    if (quit) return;
    if (quitting && Closed(realSeconds)) {
        quit = true;
        return;
    }
    if (closing) ++closingFrames;
    missedSeconds += realSeconds;
    // A quit looks at its last save in its frames, and waits for it only so long by their time: in the background they
    // still run, though nobody sees them drawn.
    if (inBackground && !quitting) return;
    InputFeed::BeginFrame();
    scene->RunFrame(static_cast<float>(std::exchange(missedSeconds, 0)), inBackground ? std::function<void()>() : draw);
}

void Application::Notify(WindowNotice notice) {
    if (quit) return;
    if (quitting) {
        // The player would rather not wait: whether the last save lands is then not known.
        quit = notice == WindowNotice::Quit || notice == WindowNotice::Background;
        if (quit && SavingAtQuit()) {
            quitUnsaved = true;
            Game::PlayerPrefsSaveBackend::DropWaiting();
        }
        return;
    }
    switch (notice) {
    case WindowNotice::Quit: return Quit();
    case WindowNotice::Background: return SetBackground(true);
    case WindowNotice::Foreground: return SetBackground(false);
    case WindowNotice::FocusGained: return SetFocus(true);
    case WindowNotice::FocusLost: return SetFocus(false);
    case WindowNotice::LowMemory: return scene->NotifyLowMemory();
    }
}

void Application::SetBackground(bool value) {
    if (std::exchange(inBackground, value) == value) return;
    scene->NotifyPause(value);
    // A system may end a program in the background without another word.
    if (value) Game::PlayerPrefsSaveBackend::SavePreferences();
}

void Application::SetFocus(bool value) {
    if (std::exchange(focused, value) == value) return;
    if (!value) InputFeed::ReleaseAll();
    scene->NotifyFocus(value);
}

void Application::Quit() {
    quitting = true;
    scene->NotifyQuit();
    Game::PlayerPrefsSaveBackend::SavePreferences();
    quit = Closed(0);
}

bool Application::SavingAtQuit() const {
    return Game::RailwayGame::Instance && Game::RailwayGame::Instance->SavingAtQuit();
}

bool Application::Closed(float realSeconds) {
    if (SavingAtQuit()) return false;
    if (!closing) {
        closing = true;
        closingSeconds = Game::RailwayGame::Instance ? Game::RailwayGame::Instance->QuitNoticeSeconds() : 0;
        quitUnsaved = Game::RailwayGame::Instance && Game::RailwayGame::Instance->QuitUnsaved();
        return closingSeconds <= 0;
    }
    // Only the time of frames that began with the notice drawn counts: a slow frame before it, or the quit's own work,
    // must not cut short the time to read it.
    if (closingFrames >= 2) closingSeconds -= realSeconds;
    return closingSeconds <= 0;
}

}  // namespace Railway::App
