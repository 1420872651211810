#include "engine/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/system/Paths.h"

namespace Engine {
namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
    throw FileError(path + ": " + std::generic_category().message(error));
}

class OpenFile {
public:
    OpenFile(const std::string& name, int flags) : path(name), descriptor(open(name.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor < 0) Fail(path, errno);
    }
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() {
        std::string bytes;
        char block[65536];
        while (const std::size_t count = Retry([&] { return read(descriptor, block, sizeof block); })) {
            bytes.append(block, count);
        }
        return bytes;
    }

    void WriteAndClose(std::string_view bytes) {
        while (!bytes.empty())
            bytes.remove_prefix(Retry([&] { return write(descriptor, bytes.data(), bytes.size()); }));
        // Some file systems report a full disk only here.
        if (close(std::exchange(descriptor, -1)) != 0 && errno != EINTR) Fail(path, errno);
    }

    void Flush() {
        // EINVAL is a file system that has nothing to flush.
        Retry([&] { return fsync(descriptor) == 0 || errno == EINVAL ? 0 : -1; });
    }

private:
    /// Repeats a call that a signal interrupted.
    std::size_t Retry(auto call) {
        for (;;) {
            if (const auto result = call(); result >= 0) return result;
            if (errno != EINTR) Fail(path, errno);
        }
    }

    const std::string& path;
    int descriptor;
};

std::mutex operationsLock;
std::shared_ptr<FileOperations> injected;

}  // namespace

bool FileOperations::Exists(const std::string& path) {
    if (access(path.c_str(), F_OK) == 0) return true;
    if (errno != ENOENT && errno != ENOTDIR) Fail(path, errno);
    return false;
}

std::string FileOperations::Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void FileOperations::Write(const std::string& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).WriteAndClose(bytes);
}

void FileOperations::Append(const std::string& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAndClose(bytes);
}

void FileOperations::Flush(const std::string& path) {
    OpenFile(path, O_RDONLY).Flush();
}
void FileOperations::FlushFolder(const std::string& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

void FileOperations::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail(to, errno);
}

void FileOperations::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail(path, errno);
}

void FileOperations::CreateFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail(folder, error.value());
}

std::vector<std::string> FileOperations::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error && error.value() != ENOENT) Fail(folder, error.value());
    std::ranges::sort(names);
    return names;
}

void Files::SetOperations(std::shared_ptr<FileOperations> operations) {
    const std::lock_guard guard(operationsLock);
    injected = std::move(operations);
}

std::shared_ptr<FileOperations> Files::Operations() {
    const std::lock_guard guard(operationsLock);
    return injected ? injected : std::make_shared<FileOperations>();
}

std::optional<std::string> Files::ReadIfExists(const std::string& path) {
    if (!Exists(path)) return std::nullopt;
    return Read(path);
}

void Files::Replace(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    Write(draft, bytes);
    Flush(draft);
    Rename(draft, path);
    FlushFolder(Paths::FolderOf(path));
}

}  // namespace Engine
