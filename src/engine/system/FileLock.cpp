#include "engine/system/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/system/Paths.h"

namespace Engine {
namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
    throw FileError(path + ": " + std::generic_category().message(error), error);
}

/// In the user folder, by the folder that the game holds, as every file call there.
int OpenFile(const std::string& path) {
    const Paths::Anchored at = Paths::Anchor(path, Paths::Purpose::Read);
    // A lock file is never a link, and not kept open by a program started from this one.
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW;
    int descriptor = openat(at.folder, at.name.c_str(), O_RDWR | O_CREAT | Flags, 0666);
    if (descriptor >= 0) return descriptor;
    const int error = errno;
    // Where nothing can be written, a lock that is already there still serves.
    if (error == EACCES || error == EROFS) descriptor = openat(at.folder, at.name.c_str(), O_RDONLY | Flags);
    if (descriptor < 0) Fail(path, error);
    return descriptor;
}

/// A folder may well be reached through a link: the lock is on the folder that it leads to.
int OpenFolder(const std::string& path) {
    const Paths::Anchored at = Paths::Anchor(path, Paths::Purpose::Read);
    const int descriptor = openat(at.folder, at.name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) Fail(path, errno);
    return descriptor;
}

}  // namespace

FileLock::FileLock(const std::string& path, Kind kind)
    : descriptor(kind == Kind::Folder ? OpenFolder(path) : OpenFile(path)) {
    int result = 0;
    while ((result = flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result == 0) return;
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) throw FileInUse(path + ": held by another program", error);
    Fail(path, error);
}

FileLock::~FileLock() {
    close(descriptor);
}

}  // namespace Engine
