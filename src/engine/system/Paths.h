#pragma once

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
    /// Where a path in the user folder lies now. While the folder's path leads to the folder that was set, that is the
    /// path itself. A folder that was moved away while the game runs is followed to where it is now, so that the game
    /// goes on with its own files and never touches whatever stands in the old place, which may be another game's.
    /// A folder that was deleted while another was made at its path is replaced by one that the game makes beside it
    /// ("saves-2" for "saves") and locks, since the one in the old place may be another game's. Throws FileError when
    /// the folder was deleted and nothing stands in its place, or no path leads to it any more. Every file call asks
    /// this first.
    static std::string Locate(std::string_view path);
    /// Where the user folder was last found: `UserFolder()` until it is found moved or made anew. Asks nothing of the
    /// disk.
    static std::string UserFolderNow();
    /// Where the user folder was last found, as `UserFolderNow()` but empty before one is set, and how many times the
    /// game has made a folder for itself after the one it held was deleted (the folder is the last of them once that
    /// is above 0), read together.
    struct Found {
        std::string folder;
        unsigned madeAnew = 0;
    };
    static Found UserFolderFound();
    /// Takes the lock of a folder made anew: throws FileError when another program holds it, and gives none for a
    /// folder that takes no lock. Unset, a folder made anew is locked by its own folder lock.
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

private:
    static std::string MakeAnew(const std::string& folder, unsigned madeBefore);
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
