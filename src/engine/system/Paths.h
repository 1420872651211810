#pragma once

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
    /// Until one is set this is a scratch folder that goes with the process, so no test can touch a real save.
    static std::string UserFolder();
    static std::string User(std::string_view name) { return Join(UserFolder(), name); }
    /// Throws FileError when the path lies in the user folder but that folder's path no longer leads to the folder
    /// that was set, as when it was moved away or deleted, and perhaps made again, while the game runs: whatever
    /// stands there now may be another game's. Every file call that changes the disk asks this first.
    static void CheckUserFolder(std::string_view path);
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
