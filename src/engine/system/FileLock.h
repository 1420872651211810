#pragma once

#include "engine/system/Files.h"

#include <string>

namespace Engine {

/// Another program holds the lock.
class FileInUse : public FileError {
public:
    using FileError::FileError;
};

/// An advisory lock on a file or a folder, held until this goes, which programs that share a folder agree to take.
/// The system lets go of it when the process ends, however that happens, so a crash never shuts out the next start.
///
/// A lock on a folder is the one that nobody can take away from under a running program: a file can be deleted or
/// replaced while it is held, and the next program then locks another file of the same name.
class FileLock {
public:
    enum class Kind { File, Folder };

    /// Makes a file that is missing, and does not wait: throws FileInUse when another has the lock, and FileError
    /// when no lock can be had at all, as on a file in a read-only folder where it is missing.
    explicit FileLock(const std::string& path, Kind kind = Kind::File);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor;
};

}  // namespace Engine
