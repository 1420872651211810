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
#include <optional>
#include <sstream>
#include <utility>

#include "engine/system/FileLock.h"
#include "engine/system/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& path, int error) {
    throw FileError(path + ": " + std::generic_category().message(error), error);
}

/// The user folder that was set, or that the game made for itself, held open so that every file call in it can go by
/// its descriptor, and nothing else can be given its number while the game runs.
struct HeldFolder {
    int descriptor = -1;
    dev_t device = 0;
    ino_t inode = 0;
    std::string path;  ///< where it was set or made

    /// Throws FileError.
    explicit HeldFolder(std::string where) : path(std::move(where)) {
        descriptor = open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        struct stat facts {};
        if (descriptor < 0 || fstat(descriptor, &facts) != 0) {
            const int error = errno;
            if (descriptor >= 0) close(descriptor);
            throw FileError(path + ": " + std::generic_category().message(error), error);
        }
        device = facts.st_dev;
        inode = facts.st_ino;
    }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder() { close(descriptor); }

    bool Is(const struct stat& facts) const { return facts.st_dev == device && facts.st_ino == inode; }
};

/// What the game knows of its folder. Never destroyed: a write that a stalled disk holds up at the end of the process
/// may still ask for it.
struct Known {
    std::mutex lock;  ///< guards all of this; never held during a call to the disk
    std::string userFolder;
    std::string picturesFolder;
    std::shared_ptr<const HeldFolder> held;
    /// Where the held folder was last found, when that is not where the user folder was set.
    std::string movedTo;
    /// How many times the game has made a folder of its own after the held one went; each is a new folder.
    unsigned madeAnew = 0;
    /// The lock on the folder made anew last, so that no second game starts in it while this one saves there.
    std::shared_ptr<void> madeAnewLock;
    /// How a folder made anew is locked; unset, by its own folder lock.
    Paths::FolderLocker folderLocker;
    /// A thread is making a folder anew. Another that finds the folder gone meanwhile does not wait for the disk.
    bool making = false;
    /// Counts the folders set, so that a folder made for one that was set before is not taken for the next.
    unsigned settings = 0;
    /// Counts the times the folder was found elsewhere or made anew, since the process began.
    unsigned changes = 0;
};

Known& Knowledge() {
    static Known& known = *new Known;
    return known;
}

/// The folder that this thread is making for the game, which its lock is taken on, by its descriptor, before any other
/// call may go there.
thread_local std::shared_ptr<const HeldFolder> beingMade;

/// Whether this path leads to the folder: none when the system cannot say, as on a passing EACCES or EIO.
std::optional<bool> LeadsTo(const std::string& path, const HeldFolder& folder) {
    struct stat facts {};
    if (stat(path.c_str(), &facts) == 0) return folder.Is(facts);
    if (errno == ENOENT || errno == ENOTDIR) return false;
    return std::nullopt;
}

/// The system's name for the folder open on this descriptor; empty when it gives none.
std::string NameOf(const HeldFolder& folder) {
    std::error_code error;
    const fs::path place = fs::read_symlink("/proc/self/fd/" + std::to_string(folder.descriptor), error);
    return error ? "" : place.string();
}

/// Where the folder open on this descriptor is now, as the system names it: empty once it is deleted, when the system
/// gives its old path with " (deleted)" after it, or when that name leads elsewhere by the time it is looked at.
std::string PlaceOf(const HeldFolder& folder) {
    std::string place = NameOf(folder);
    if (place.empty() || LeadsTo(place, folder) != true) return "";
    return place;
}

/// Whether the system names the folder as deleted. Some file systems, such as one laid over another, go on counting a
/// link to a folder that was deleted there, but the system still marks its name; a folder that is only named so leads
/// to itself by that name.
bool MarkedDeleted(const HeldFolder& folder) {
    const std::string name = NameOf(folder);
    return name.ends_with(" (deleted)") && LeadsTo(name, folder) == false;
}

/// Whether the folder's disk is still mounted where this process sees it. A disk unmounted lazily under the game stays
/// open to it, and what the game wrote there would be seen by nobody.
bool Unmounted(const HeldFolder& folder) {
    std::ifstream facts("/proc/self/fdinfo/" + std::to_string(folder.descriptor));
    std::string line, mount;
    while (std::getline(facts, line))
        if (line.starts_with("mnt_id:")) std::istringstream(line.substr(7)) >> mount;
    if (mount.empty()) return false;
    std::ifstream mounts("/proc/self/mountinfo");
    while (std::getline(mounts, line))
        if (line.starts_with(mount + ' ')) return false;
    return mounts.eof();
}

enum class Fate { Here, Gone };

/// Whether the folder is gone, and where it is now for the player to be told, as far as the system says. Only the
/// system's own word counts as gone: the folder deleted, by its count of links or its name, or its disk unmounted. Not
/// found at its path, since another program may be exchanging it with another folder, it is still the game's, and
/// still where every call goes.
Fate Look(const std::shared_ptr<const HeldFolder>& folder) {
    struct stat facts {};
    if (fstat(folder->descriptor, &facts) == 0 && facts.st_nlink == 0) return Fate::Gone;
    const std::optional<bool> there = LeadsTo(folder->path, *folder);
    if (!there) return Fate::Here;
    std::string place = *there ? folder->path : PlaceOf(*folder);
    if (place.empty()) return Unmounted(*folder) || MarkedDeleted(*folder) ? Fate::Gone : Fate::Here;
    Known& known = Knowledge();
    const std::lock_guard guard(known.lock);
    if (known.held != folder) return Fate::Here;
    if (place == known.userFolder) place.clear();
    if (place != known.movedTo) {
        known.movedTo = std::move(place);
        ++known.changes;
    }
    return Fate::Here;
}

/// Makes a folder beside the one at the path, named after it with the first free number, "saves-2" for "saves": made
/// by this call, so no other game has it. Throws FileError.
std::string MakeFolderBeside(const std::string& folder) {
    constexpr int Tries = 100;
    for (int number = 2; number < Tries + 2; ++number) {
        std::string fresh = folder + '-' + std::to_string(number);
        if (mkdir(fresh.c_str(), 0755) == 0) return fresh;
        if (errno != EEXIST) Fail(fresh, errno);
    }
    Fail(folder, EEXIST);
}

/// The folder made again at its path when nothing stands there, with the folders above it that went with it; else
/// beside it. Throws FileError.
std::string MakeFolderFor(const std::string& folder) {
    struct stat facts {};
    if (stat(folder.c_str(), &facts) == 0) return MakeFolderBeside(folder);
    if (errno != ENOENT && errno != ENOTDIR) Fail(folder, errno);
    std::error_code error;
    fs::create_directories(fs::path(folder).parent_path(), error);
    if (error) Fail(folder, error.value());
    if (mkdir(folder.c_str(), 0755) == 0) return folder;
    if (errno != EEXIST) Fail(folder, errno);
    return MakeFolderBeside(folder);  // another program made it in the instant between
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

/// The held folder is gone: the game makes one of its own, so that what it plays from now on is kept, and every call
/// after this goes there. The folder made by another thread meanwhile, if any. Throws FileError with the cause when no
/// folder can be made, or another thread is making one, which is not waited for: it may be stalled on the disk.
std::shared_ptr<const HeldFolder> MakeAnew(std::string_view path, const std::shared_ptr<const HeldFolder>& gone) {
    Known& known = Knowledge();
    std::string folder;
    Paths::FolderLocker locker;
    unsigned setting = 0;
    {
        const std::lock_guard guard(known.lock);
        if (known.held != gone) return known.held;
        if (known.making)
            throw FileError(std::string(path) + ": the data folder is being made again, after it was deleted", EBUSY);
        known.making = true;
        folder = known.userFolder;
        locker = known.folderLocker;
        setting = known.settings;
    }
    std::shared_ptr<const HeldFolder> fresh;
    std::shared_ptr<void> lock;
    try {
        fresh = std::make_shared<const HeldFolder>(MakeFolderFor(folder));
        beingMade = fresh;
        try {
            lock = LockMadeAnew(fresh->path, locker);
        } catch (const FileError&) {
            beingMade.reset();
            rmdir(fresh->path.c_str());
            throw;
        }
        beingMade.reset();
    } catch (const FileError& error) {
        const std::lock_guard guard(known.lock);
        known.making = false;
        throw FileError(std::string(path) + ": the data folder " + folder +
                            " is gone, and no folder can be made for the game: " + error.what(),
                        error.Code());
    }
    const std::lock_guard guard(known.lock);
    known.making = false;
    if (known.settings != setting) return known.held;  // another folder was set meanwhile
    known.held = fresh;
    known.madeAnewLock = std::move(lock);
    known.movedTo = fresh->path == folder ? "" : fresh->path;
    ++known.madeAnew;
    ++known.changes;
    return fresh;
}

/// The user folder from now on, with nothing found of the last one. Under the lock.
void Hold(Known& known, std::string folder, std::shared_ptr<const HeldFolder> held) {
    known.userFolder = std::move(folder);
    known.held = std::move(held);
    known.movedTo.clear();
    known.madeAnew = 0;
    known.madeAnewLock.reset();
    ++known.settings;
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
        if (error) throw FileError(folder + ": " + error.message(), error.value());
        Files::CreateFolder(absolute.string());
        // Resolved as the system resolves it: "link/.." is where the link leads back from, not the folder it stands in.
        const fs::path resolved = fs::weakly_canonical(absolute, error);
        whole = error ? absolute.string() : resolved.string();
    }
    std::shared_ptr<const HeldFolder> held;
    if (!whole.empty()) {
        try {
            held = std::make_shared<const HeldFolder>(whole);
        } catch (const FileError&) {
            // Not to be held, as a folder that cannot be searched: its calls go by its path.
        }
    }
    Known& known = Knowledge();
    const std::lock_guard guard(known.lock);
    Hold(known, std::move(whole), std::move(held));
}

void Paths::ForgetUserFolder(const std::string& folder) {
    Known& known = Knowledge();
    const std::lock_guard guard(known.lock);
    if (known.userFolder.empty() || known.userFolder != folder) return;  // another game's by now, or none
    Hold(known, "", nullptr);
    known.folderLocker = {};
}

void Paths::SetFolderLocker(FolderLocker locker) {
    Known& known = Knowledge();
    const std::lock_guard guard(known.lock);
    known.folderLocker = std::move(locker);
}

Paths::Anchored Paths::Anchor(std::string_view path, Purpose purpose) {
    if (beingMade && IsIn(path, beingMade->path)) {
        std::string name(path.substr(std::min(path.size(), beingMade->path.size() + 1)));
        return {beingMade, beingMade->descriptor, name.empty() ? "." : std::move(name)};
    }
    Known& known = Knowledge();
    std::shared_ptr<const HeldFolder> folder;
    std::string name;
    {
        const std::lock_guard guard(known.lock);
        if (!known.held || !IsIn(path, known.userFolder)) return {nullptr, AT_FDCWD, std::string(path)};
        folder = known.held;
        name = path.substr(std::min(path.size(), known.userFolder.size() + 1));
    }
    if (name.empty()) name = ".";
    // The disk is asked outside the lock: a stalled disk must not hold up whoever only wants the folder's name.
    if (Look(folder) == Fate::Gone && purpose == Purpose::Write) folder = MakeAnew(path, folder);
    const int descriptor = folder->descriptor;
    return {std::move(folder), descriptor, std::move(name)};
}

Paths::Found Paths::UserFolderFound() {
    Known& known = Knowledge();
    const std::lock_guard guard(known.lock);
    return {known.movedTo.empty() ? known.userFolder : known.movedTo, known.madeAnew, known.changes};
}

std::shared_ptr<void> Paths::MadeAnewLock() {
    Known& known = Knowledge();
    const std::lock_guard guard(known.lock);
    return known.madeAnewLock;
}

std::string Paths::UserFolderNow() {
    {
        Known& known = Knowledge();
        const std::lock_guard guard(known.lock);
        if (!known.movedTo.empty()) return known.movedTo;
    }
    return UserFolder();
}

std::string Paths::WhereNow(std::string_view path) {
    Known& known = Knowledge();
    const std::lock_guard guard(known.lock);
    if (known.movedTo.empty() || known.userFolder.empty() || !IsIn(path, known.userFolder)) return std::string(path);
    return known.movedTo + std::string(path.substr(known.userFolder.size()));
}

std::string Paths::UserFolder() {
    {
        Known& known = Knowledge();
        const std::lock_guard guard(known.lock);
        if (!known.userFolder.empty()) return known.userFolder;
    }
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
    Known& known = Knowledge();
    const std::lock_guard guard(known.lock);
    known.picturesFolder = folder;
}

std::string Paths::PicturesFolder() {
    std::string folder;
    {
        Known& known = Knowledge();
        const std::lock_guard guard(known.lock);
        folder = known.picturesFolder;
    }
    return folder.empty() ? User("Pictures") : folder;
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
    if (!mkdtemp(path.data())) Fail(path, errno);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace Engine
