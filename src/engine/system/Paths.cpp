#include "engine/system/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <memory>
#include <mutex>
#include <sstream>
#include <utility>

#include "engine/system/FileLock.h"
#include "engine/system/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::mutex userFolderLock;
std::string userFolder;
std::string picturesFolder;

/// The user folder that was set, held open so that nothing else can be given its number while the game runs.
struct HeldFolder {
    int descriptor = -1;
    dev_t device = 0;
    ino_t inode = 0;

    HeldFolder() = default;
    explicit HeldFolder(const std::string& path) : descriptor(open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
        struct stat facts {};
        if (descriptor >= 0 && fstat(descriptor, &facts) == 0) {
            device = facts.st_dev;
            inode = facts.st_ino;
        } else {
            Release();
        }
    }
    HeldFolder(HeldFolder&& other) noexcept
        : descriptor(std::exchange(other.descriptor, -1)), device(other.device), inode(other.inode) {}
    HeldFolder& operator=(HeldFolder&& other) noexcept {
        if (this != &other) {
            Release();
            descriptor = std::exchange(other.descriptor, -1);
            device = other.device;
            inode = other.inode;
        }
        return *this;
    }
    ~HeldFolder() { Release(); }

    void Release() {
        if (descriptor >= 0) close(std::exchange(descriptor, -1));
    }
};

HeldFolder heldFolder;
/// Where the held folder was last found, when that is not where it was set.
std::string movedTo;
/// How many times the game has made a folder of its own after the held one was deleted; each is a new folder.
unsigned madeAnew = 0;
/// The lock on the folder made anew last, so that no second game starts in it while this one saves there.
std::shared_ptr<void> madeAnewLock;
/// How a folder made anew is locked; unset, by its own folder lock.
Paths::FolderLocker folderLocker;
/// One thread at a time makes a folder anew, so that the game makes only one.
std::mutex makingAnew;

/// Whether this path leads to the folder.
bool LeadsTo(const std::string& path, dev_t device, ino_t inode) {
    struct stat facts {};
    return stat(path.c_str(), &facts) == 0 && facts.st_dev == device && facts.st_ino == inode;
}

/// Where the folder open on this descriptor is now, as the system names it: empty once it is deleted, when the system
/// gives its old path with " (deleted)" after it, or when that name leads elsewhere.
std::string PlaceOf(int descriptor, dev_t device, ino_t inode) {
    std::error_code error;
    const fs::path place = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    if (error || !LeadsTo(place.string(), device, inode)) return "";
    return place.string();
}

/// Makes a folder beside the one that was deleted, named after it with the first free number, "saves-2" for "saves":
/// made by this call, so no other game has it, unless one locks it in the instant between. Empty when none can be
/// made, or the first that could be made was taken.
std::string MakeFolderBeside(const std::string& folder) {
    constexpr int Tries = 100;
    for (int number = 2; number < Tries + 2; ++number) {
        std::string fresh = folder + '-' + std::to_string(number);
        if (mkdir(fresh.c_str(), 0755) == 0) return fresh;
        if (errno != EEXIST) return "";
    }
    return "";
}

/// The lock of a folder made anew; none for a folder that takes no lock, which is still the game's, since it made it.
/// Throws FileError when another program took it first.
std::shared_ptr<void> LockMadeAnew(const std::string& folder, const Paths::FolderLocker& locker) {
    if (locker) return locker(folder);
    try {
        return std::make_shared<FileLock>(folder, FileLock::Kind::Folder);
    } catch (const FileInUse&) {
        throw;
    } catch (const FileError&) {
        return nullptr;
    }
}

/// The user folder from now on, with nothing found of the last one. Under both locks.
void Hold(std::string folder, HeldFolder held) {
    userFolder = std::move(folder);
    heldFolder = std::move(held);
    movedTo.clear();
    madeAnew = 0;
    madeAnewLock.reset();
}

/// Whether the path is the folder or lies in it.
bool IsIn(std::string_view path, std::string_view folder) {
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

const std::string& ExecutableFolder() {
    static const std::string folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

/// The variable's value when it is an absolute path, as the XDG rules ask; else empty.
std::string FolderVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

/// The file has lines such as `XDG_MUSIC_DIR="$HOME/Music"`, each with an absolute path or one below the home folder.
std::string ListedFolder(const std::string& file, const std::string& name, const std::string& home) {
    constexpr std::string_view Home = "$HOME";
    std::string folder;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(name + '=')) std::istringstream(line.substr(name.size() + 1)) >> std::quoted(folder);
    if (folder.starts_with(Home)) return home + folder.substr(Home.size());
    return folder.starts_with('/') ? folder : "";
}

}  // namespace

void Paths::SetUserFolder(const std::string& folder) {
    std::string whole;
    if (!folder.empty()) {
        std::error_code error;
        const fs::path absolute = fs::absolute(folder, error);
        if (error) throw FileError(folder + ": " + error.message());
        Files::CreateFolder(absolute.string());
        // Resolved as the system resolves it: "link/.." is where the link leads back from, not the folder it stands in.
        const fs::path resolved = fs::weakly_canonical(absolute, error);
        whole = error ? absolute.string() : resolved.string();
    }
    HeldFolder held = whole.empty() ? HeldFolder() : HeldFolder(whole);
    const std::lock_guard making(makingAnew);
    const std::lock_guard guard(userFolderLock);
    Hold(std::move(whole), std::move(held));
}

void Paths::ForgetUserFolder(const std::string& folder) {
    const std::lock_guard making(makingAnew);
    const std::lock_guard guard(userFolderLock);
    if (userFolder.empty() || userFolder != folder) return;  // another game's by now, or none
    Hold("", HeldFolder());
    folderLocker = {};
}

void Paths::SetFolderLocker(FolderLocker locker) {
    const std::lock_guard making(makingAnew);
    folderLocker = std::move(locker);
}

std::string Paths::Locate(std::string_view path) {
    std::string folder;
    int descriptor = -1;
    dev_t device = 0;
    ino_t inode = 0;
    unsigned made = 0;
    {
        const std::lock_guard guard(userFolderLock);
        if (heldFolder.descriptor < 0 || !IsIn(path, userFolder)) return std::string(path);
        folder = userFolder;
        descriptor = heldFolder.descriptor;
        device = heldFolder.device;
        inode = heldFolder.inode;
        made = madeAnew;
    }
    // The disk is asked outside the lock: a stalled disk must not hold up whoever only wants the folder's name.
    if (LeadsTo(folder, device, inode)) {
        const std::lock_guard guard(userFolderLock);
        if (userFolder == folder) movedTo.clear();  // put back
        return std::string(path);
    }
    std::string place = PlaceOf(descriptor, device, inode);
    if (place.empty()) place = MakeAnew(folder, made);
    if (place.empty())
        throw FileError(std::string(path) + ": the data folder " + folder +
                        " is no longer the one the game opened; it was deleted, or cannot be found where it was moved");
    {
        const std::lock_guard guard(userFolderLock);
        if (userFolder == folder) movedTo = place;
    }
    return place + std::string(path.substr(folder.size()));
}

/// The held folder was deleted. With nothing made in its place there is nowhere that is the game's to save, and the
/// game says so. A folder made at its path may be another game's: the game makes one of its own beside it, so that
/// what it plays from now on is kept. Empty when it cannot.
std::string Paths::MakeAnew(const std::string& folder, unsigned madeBefore) {
    const std::lock_guard making(makingAnew);
    HeldFolder* newer = nullptr;
    {
        const std::lock_guard guard(userFolderLock);
        if (userFolder != folder) return "";
        // Another thread made one while this waited: while this lock is held, nothing replaces it.
        if (madeAnew != madeBefore) newer = &heldFolder;
    }
    if (newer) return PlaceOf(newer->descriptor, newer->device, newer->inode);
    struct stat facts {};
    if (stat(folder.c_str(), &facts) != 0 || !S_ISDIR(facts.st_mode)) return "";
    const std::string fresh = MakeFolderBeside(folder);
    if (fresh.empty()) return "";
    HeldFolder held(fresh);
    if (held.descriptor < 0) {
        rmdir(fresh.c_str());
        return "";
    }
    std::shared_ptr<void> lock;
    try {
        lock = LockMadeAnew(fresh, folderLocker);
    } catch (const FileError&) {
        return "";  // another game took it in the instant since it was made: it is that game's now
    }
    const std::lock_guard guard(userFolderLock);
    heldFolder = std::move(held);
    madeAnewLock = std::move(lock);
    movedTo = fresh;
    ++madeAnew;
    return fresh;
}

Paths::Found Paths::UserFolderFound() {
    const std::lock_guard guard(userFolderLock);
    return {movedTo.empty() ? userFolder : movedTo, madeAnew};
}

std::shared_ptr<void> Paths::MadeAnewLock() {
    const std::lock_guard guard(userFolderLock);
    return madeAnewLock;
}

std::string Paths::UserFolderNow() {
    {
        const std::lock_guard guard(userFolderLock);
        if (!movedTo.empty()) return movedTo;
    }
    return UserFolder();
}

std::string Paths::UserFolder() {
    const std::lock_guard guard(userFolderLock);
    if (!userFolder.empty()) return userFolder;
    static const TemporaryFolder scratch;
    return scratch.Path();
}

std::string Paths::StandardUserFolder(std::string_view application) {
    if (const std::string data = FolderVariable("XDG_DATA_HOME"); !data.empty()) return Join(data, application);
    const std::string home = FolderVariable("HOME");
    if (home.empty()) throw FileError("no folder for the saved game: neither XDG_DATA_HOME nor HOME is set");
    return Join(Join(home, ".local/share"), application);
}

void Paths::SetPicturesFolder(const std::string& folder) {
    picturesFolder = folder;
}

std::string Paths::PicturesFolder() {
    return picturesFolder.empty() ? User("Pictures") : picturesFolder;
}

std::string Paths::StandardPicturesFolder() {
    const std::string home = FolderVariable("HOME");
    if (home.empty()) return "";
    std::string config = FolderVariable("XDG_CONFIG_HOME");
    if (config.empty()) config = Join(home, ".config");
    const std::string listed = ListedFolder(Join(config, "user-dirs.dirs"), "XDG_PICTURES_DIR", home);
    return listed.empty() ? Join(home, "Pictures") : listed;
}

std::string Paths::Data(std::string_view name) {
    return Join(Join(ExecutableFolder(), "data"), name);
}
std::string Paths::Font(std::string_view name) {
    return Join(Join(ExecutableFolder(), "fonts"), name);
}

std::string Paths::Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path.append(name);
}

std::string Paths::FolderOf(std::string_view path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "scratch-XXXXXX") {
    if (!mkdtemp(path.data())) throw FileError(path + ": " + std::generic_category().message(errno));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace Engine
