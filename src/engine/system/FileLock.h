#pragma once

#include "engine/system/Files.h"

#include <string>

namespace Engine {

/// Another program holds the lock.
class FileInUse : public FileError {
public:
    using FileError::FileError;
};

/// An advisory lock on a file, held until this goes, which programs that share a folder agree to take. The system
/// lets go of it when the process ends, however that happens, so a crash never shuts out the next start.
class FileLock {
public:
    /// Makes the file when it is missing, and does not wait: throws FileInUse when another has the lock, and FileError
    /// when no lock can be had at all, as in a read-only folder without the file.
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor;
};

}  // namespace Engine
