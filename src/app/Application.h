#pragma once

#include "content/GameScene.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/system/FileLock.h"
#include "engine/system/Window.h"

#include <memory>
#include <optional>

namespace Railway::App {

/// What keeps a second game off the data folder while this one runs. Throws FileInUse when another game holds either
/// lock, and FileError when neither can be had.
struct FolderLock {
    explicit FolderLock(const std::string& folder);

    /// The lock that nothing done to the folder's files can take away. None on a folder that locks files but not
    /// folders, as some network folders do, where the lock file serves alone.
    std::unique_ptr<Engine::FileLock> folder;
    /// The lock file that earlier versions of the game take, so that neither of two versions starts beside the other.
    /// None where it cannot be had: it may be deleted or replaced under a running game, and the folder's lock serves.
    std::unique_ptr<Engine::FileLock> file;
};

/// Everything from outside that could make one run differ from another, input aside.
struct Surroundings {
    std::string dataFolder;
    std::string picturesFolder{};  ///< empty for one inside the data folder
    Engine::DeviceFacts device;
    std::uint64_t seed = 0;               ///< of the shared random source
    std::string zone;                     ///< empty for the machine's
    std::function<std::int64_t()> clock;  ///< the device's time in Unix seconds; empty for the machine's
    /// The data folder's lock, for a caller that took it before anything else, such as opening a window; empty to
    /// have the game take it.
    std::shared_ptr<FolderLock> folderLock{};
};

/// One run of the game, from loading to quitting, for whoever supplies its frames: the window or the playtest driver.
///
/// It sets up the surroundings and puts them back when it ends, so that a process can host one game after another.
class Application {
public:
    /// The file in the data folder that earlier versions of the game lock while they run there.
    static constexpr const char* LockFileName = "game.lock";

    /// Locks the data folder itself against a second game, before anything in it is read or written. Throws FileError
    /// when another game is running there; gives none for a folder that takes no lock, where the game still plays.
    static std::shared_ptr<FolderLock> LockDataFolder(const std::string& folder);

    /// Loads the scene. Throws FileError for an unusable data folder, for one where another game is running and for a
    /// missing or malformed data file.
    explicit Application(const Surroundings& surroundings, const std::function<void()>& build = Content::BuildScene);
    /// Ends the game without a notice, as a system that kills it does, unless it has quit before.
    ~Application();

    /// Lets so much real time pass in one frame. In the background there are no frames, as on a phone: the time is
    /// kept, and the first frame back in front is that much longer. A quit's frames run there too, undrawn.
    void Advance(float realSeconds, const std::function<void()>& draw = {});
    /// Passes on the system's notice, unless it only repeats the last.
    void Notify(Engine::WindowNotice notice);

    bool IsInBackground() const { return inBackground; }
    /// A quit leaves the screen up while the last save is written, for as long as that may sensibly take, and then
    /// for a few seconds when it could not be written, so that the player reads why. A second quit ends it at once.
    bool HasQuit() const { return quit; }
    /// The last play could not be saved at the quit, or the player did not wait to see whether it was.
    bool QuitUnsaved() const { return quitUnsaved; }

private:
    void SetBackground(bool value);
    void SetFocus(bool value);
    void Quit();
    bool SavingAtQuit() const;
    /// Whether a quit is over, after so much more time.
    bool Closed(float realSeconds);
    /// Waits only so long for work that is still under way: a write to a stalled disk goes on alone, and keeps the
    /// folder locked until it ends.
    void End();

    /// Goes last, once everything is written: two games on one folder would overwrite each other's saves.
    std::shared_ptr<FolderLock> folderLock;
    std::optional<Engine::Scene> scene;
    double missedSeconds = 0;  ///< spent in the background since the last frame
    bool inBackground = false;
    bool focused = true;
    bool quitting = false;
    bool closing = false;      ///< the last save is done with, and the quit's notice, if any, is up
    float closingSeconds = 0;  ///< left before a quit that has something to say ends the game
    int closingFrames = 0;     ///< frames begun since the quit's notice went up
    bool quitUnsaved = false;
    bool quit = false;
};

}  // namespace Railway::App
