// The data folder's lock on file systems that lock less than a local disk does, as some network folders do.

#include "app/Application.h"
#include "engine/support/LogCapture.h"
#include "engine/system/Paths.h"

#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace {

/// What the file system under the data folder refuses to lock.
enum class Refused { Nothing, Folders, Everything };
Refused refused = Refused::Nothing;

}  // namespace

/// Takes the system's place in this program. A network folder that emulates these locks with its own needs a
/// descriptor open for writing, which a folder never is; one without any lock support refuses every lock.
extern "C" int flock(int descriptor, int operation) noexcept {
    struct stat facts {};
    const bool folder = fstat(descriptor, &facts) == 0 && S_ISDIR(facts.st_mode);
    if (refused == Refused::Everything || (refused == Refused::Folders && folder)) {
        errno = refused == Refused::Everything ? ENOLCK : EBADF;
        return -1;
    }
    return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}

namespace Railway::App {
namespace {

using namespace Engine;

TEST(DataFolderLock, KeepsASecondGameOutWhereverAnyLockCanBeHad) {
    const struct {
        Refused refused;
        bool secondRefused;
        const char* warning;
    } cases[] = {
        {Refused::Nothing, true, nullptr},
        {Refused::Folders, true, "only game.lock guards it"},
        {Refused::Everything, false, "not locked against a second game"},
    };
    for (const auto& fileSystem : cases) {
        const TemporaryFolder folder;
        const LogCapture logged(Log::Level::Warning);
        refused = fileSystem.refused;
        const std::shared_ptr<FolderLock> first = Application::LockDataFolder(folder.Path());
        EXPECT_EQ(first != nullptr, fileSystem.secondRefused) << "a folder that takes no lock still plays";
        if (fileSystem.secondRefused) {
            EXPECT_THAT([&] { Application::LockDataFolder(folder.Path()); },
                        testing::ThrowsMessage<FileError>(testing::HasSubstr("already running")));
        } else {
            EXPECT_EQ(Application::LockDataFolder(folder.Path()), nullptr);
        }
        if (fileSystem.warning) {
            EXPECT_THAT(logged.lines, testing::Contains(testing::HasSubstr(fileSystem.warning)));
        } else {
            EXPECT_THAT(logged.lines, testing::IsEmpty());
        }
        refused = Refused::Nothing;
    }
}

}  // namespace
}  // namespace Railway::App
