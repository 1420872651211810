#pragma once

#include <fcntl.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Where things are kept: the player's files in one folder, and what ships with the game beside the executable.
class Paths {
public:
    /// Creates the folder when it is missing; throws FileError. The folder is kept as its full path, with its links
    /// and ".." resolved as the system resolves them, so that a path shown to the player names the file wherever it
    /// is read.
    static void SetUserFolder(const std::string& folder);
    /// Forgets the user folder and the locker of folders made anew, as `SetUserFolder("")` does, if the folder is
    /// still this one.
    static void ForgetUserFolder(const std::string& folder);
    /// Until one is set this is a scratch folder that goes with the process, so no test can touch a real save.
    static std::string UserFolder();
    static std::string User(std::string_view name) { return Join(UserFolder(), name); }
    /// What a file call in the user folder goes by: the folder that the game holds open and the name in it, so that the
    /// call reaches that folder wherever it is now, and never whatever stands at its path, which may be another
    /// game's. A path outside the user folder goes by itself.
    struct Anchored {
        std::shared_ptr<const void> held;  ///< keeps the folder open for as long as the call needs it
        int folder = AT_FDCWD;             ///< for `openat` and its kin
        std::string name;                  ///< in `folder`; "." for the folder itself
    };
    /// A call that reads only looks in the folder the game holds, or held last.
    enum class Purpose { Read, Write };
    /// Where a call on this path goes. The folder counts as gone only once the system has deleted it, or it can no
    /// longer be reached from here, as on a disk unmounted under the game; then a call that writes has the game make a
    /// folder of its own (`MadeAnew`), and a call that reads looks in the folder that is gone, where it finds nothing.
    /// Where the folder now is, as far as the system tells, is noted on the way, for `UserFolderNow`. Throws FileError,
    /// with the system's number, when a folder is owed and cannot be made.
    static Anchored Anchor(std::string_view path, Purpose purpose);
    /// Where the user folder was last found: `UserFolder()` until it is found moved or made anew. Asks nothing of the
    /// disk: every file call notes it on the way.
    static std::string UserFolderNow();
    /// Where a path in the user folder lies now, in the folder as last found, for telling the player where a file is;
    /// any other path as it is. Asks nothing of the disk.
    static std::string WhereNow(std::string_view path);
    /// Where the user folder was last found, as `UserFolderNow()` but empty before one is set, how many times the game
    /// has made a folder for itself after the one it held was gone (the folder is the last of them once that is above
    /// 0), and how many times since the process began the folder was found elsewhere or made anew, read together.
    struct Found {
        std::string folder;
        unsigned madeAnew = 0;
        unsigned changes = 0;
    };
    static Found UserFolderFound();
    /// Takes the lock of a folder made anew: throws FileError when another program holds it, and gives none for a
    /// folder that takes no lock. Unset, a folder made anew is locked by its own folder lock.
    ///
    /// When the folder the game holds is gone, the game makes one for itself: again at the path that was set when
    /// nothing stands there, since that path is the game's own and the folder is made by this call; else beside it,
    /// with the first free number ("saves-2" for "saves"), since the one at the path may be another game's. It is
    /// locked as the first was, before any call goes there.
    using FolderLocker = std::function<std::shared_ptr<void>(const std::string& folder)>;
    static void SetFolderLocker(FolderLocker locker);
    /// The lock of the folder made anew last, for whoever keeps it held past `SetUserFolder`; none before one is made.
    static std::shared_ptr<void> MadeAnewLock();
    /// The usual place for an application's files: under $XDG_DATA_HOME, or else ~/.local/share.
    static std::string StandardUserFolder(std::string_view application);

    /// Until one is set this is "Pictures" in the user folder, so no test can touch a real gallery.
    static void SetPicturesFolder(const std::string& folder);
    static std::string PicturesFolder();
    /// The user's own: XDG_PICTURES_DIR of `user-dirs.dirs`, or else ~/Pictures. Empty when there is no home.
    static std::string StandardPicturesFolder();

    static std::string Data(std::string_view name);  ///< `Data("shaders/lit.glsl")`
    static std::string Font(std::string_view name);

    static std::string Join(std::string_view folder, std::string_view name);
    static std::string FolderOf(std::string_view path);
};

/// A fresh, empty folder that is removed, with everything in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace Engine
