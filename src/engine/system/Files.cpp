#include "engine/system/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/system/Paths.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int MostLinksInAChain = 40;  ///< as the system counts before it gives up with ELOOP
constexpr int MostDraftNames = 100;    ///< tried before a folder counts as one that takes no drafts
constexpr std::string_view DraftSuffix = ".new";
constexpr std::size_t GrowthBytes = 65536;  ///< by which a read makes room when a file is longer than it was

[[noreturn]] void Fail(const std::string& path, int error) {
    throw FileError(path + ": " + std::generic_category().message(error), error);
}

/// Where a call on the path goes: in the user folder, by the folder that the game holds.
Paths::Anchored Reading(const std::string& path) {
    return Paths::Anchor(path, Paths::Purpose::Read);
}
Paths::Anchored Writing(const std::string& path) {
    return Paths::Anchor(path, Paths::Purpose::Write);
}

std::int64_t Nanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileIdentity IdentityOf(const struct stat& facts) {
    return {static_cast<std::uint64_t>(facts.st_dev), static_cast<std::uint64_t>(facts.st_ino),
            static_cast<std::int64_t>(facts.st_size), Nanoseconds(facts.st_mtim), Nanoseconds(facts.st_ctim)};
}

/// The same file as the draft was, though the rename that put it in place moved on the time of its last change that the
/// system keeps.
FileIdentity AfterRename(FileOperations& operations, const std::string& file, const FileIdentity& draft) {
    try {
        const std::optional<FileIdentity> now = operations.Identify(file);
        if (now && now->device == draft.device && now->inode == draft.inode && now->size == draft.size &&
            now->modifiedNanoseconds == draft.modifiedNanoseconds)
            return *now;
    } catch (const FileError&) {
    }
    return draft;
}

/// Repeats a call that a signal interrupted.
std::size_t RetryCall(const std::string& path, auto call) {
    for (;;) {
        if (const auto result = call(); result >= 0) return static_cast<std::size_t>(result);
        if (errno != EINTR) Fail(path, errno);
    }
}

class OpenFile {
public:
    OpenFile(const std::string& name, int flags) : OpenFile(name, flags, false) {}
    /// Closed, rather than failed, when nothing is at the path.
    static OpenFile IfThere(const std::string& name, int flags) { return {name, flags, true}; }
    /// Opens a folder to list it, or to flush it.
    static OpenFile Folder(const std::string& name) { return {name, O_RDONLY | O_DIRECTORY, true}; }

    int Descriptor() const { return descriptor; }
    /// Hands the descriptor over to be closed.
    int Release() { return std::exchange(descriptor, -1); }

    explicit operator bool() const { return descriptor >= 0; }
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

    /// Stops after `limit` bytes, and then looks for one more.
    FileStart ReadAtMost(std::size_t limit) {
        FileStart start;
        struct stat facts {};
        if (fstat(descriptor, &facts) != 0) Fail(path, errno);
        if (!S_ISREG(facts.st_mode)) throw FileError(path + ": not a regular file");
        start.identity = IdentityOf(facts);
        start.bytes.resize(std::min(limit, static_cast<std::size_t>(std::max<off_t>(facts.st_size, 0))));
        std::size_t filled = 0;
        for (;;) {
            // The file may have grown since it was measured.
            if (filled == start.bytes.size() && filled < limit)
                start.bytes.resize(std::min(limit, filled + GrowthBytes));
            if (filled == start.bytes.size()) break;
            const std::size_t count =
                Retry([&] { return read(descriptor, start.bytes.data() + filled, start.bytes.size() - filled); });
            if (count == 0) break;
            filled += count;
        }
        start.bytes.resize(filled);
        char more = 0;
        start.cut = filled == limit && Retry([&] { return read(descriptor, &more, 1); }) > 0;
        return start;
    }

    void Flush() {
        // EINVAL is a file system that has nothing to flush.
        Retry([&] { return fsync(descriptor) == 0 || errno == EINVAL ? 0 : -1; });
    }

private:
    OpenFile(const std::string& name, int flags, bool mayBeMissing) : path(name) {
        const Paths::Anchored at = Reading(name);
        descriptor = openat(at.folder, at.name.c_str(), flags | O_CLOEXEC);
        if (descriptor < 0 && !(mayBeMissing && (errno == ENOENT || errno == ENOTDIR))) Fail(path, errno);
    }

    std::size_t Retry(auto call) { return RetryCall(path, call); }

    const std::string& path;
    int descriptor;
};

std::mutex operationsLock;
std::shared_ptr<FileOperations> injected;

/// A draft is named after its file, this process and a count: "save.json.new-4321-7".
OutputFile ClaimDraft(FileOperations& operations, const std::string& path) {
    static std::atomic<unsigned> drafts;
    for (int attempt = 0; attempt < MostDraftNames; ++attempt) {
        std::string draft =
            path + std::string(DraftSuffix) + '-' + std::to_string(getpid()) + '-' + std::to_string(++drafts);
        if (std::optional<OutputFile> file = operations.CreateNew(draft)) return std::move(*file);
    }
    throw FileError(path + ": every name for a draft is taken", EEXIST);
}

/// True for the one fixed draft of earlier versions, and for a draft whose process has ended.
bool IsStale(std::string_view writer) {
    if (writer.empty()) return true;
    if (!writer.starts_with('-')) return false;
    writer.remove_prefix(1);
    pid_t process = 0;
    const auto [end, error] = std::from_chars(writer.data(), writer.data() + writer.size(), process);
    if (error != std::errc() || end == writer.data() || *end != '-' || process <= 0) return false;
    return process != getpid() && kill(process, 0) != 0 && errno == ESRCH;
}

/// What a killed writer left. A draft that cannot be removed is only litter: it stands in nobody's way.
void RemoveStaleDrafts(const std::string& path) {
    const std::string folder = Paths::FolderOf(path),
                      stem = fs::path(path).filename().string() + std::string(DraftSuffix);
    try {
        for (const std::string& name : Files::List(folder)) {
            if (!name.starts_with(stem) || !IsStale(std::string_view(name).substr(stem.size()))) continue;
            try {
                Files::Remove(Paths::Join(folder, name));
            } catch (const FileError&) {
            }
        }
    } catch (const FileError&) {
    }
}

/// Writes the bytes, puts them on the disk and closes the file, all through the descriptor that made it, so that every
/// error of the write is heard.
void WriteDurably(FileOperations& operations, OutputFile& file, std::string_view bytes) {
    operations.Write(file, bytes);
    operations.Flush(file);
    operations.Close(file);
}

/// What a failed write left goes; left behind, it would fill a disk that is nearly full. Failing to remove it is no
/// news beside the failure that is being reported.
void RemoveLeftover(FileOperations& operations, const std::string& path) {
    try {
        operations.Remove(path);
    } catch (const FileError&) {
    }
}

}  // namespace

OutputFile::OutputFile(OutputFile&& other) noexcept : path(std::move(other.path)), descriptor(other.Release()) {}

OutputFile::~OutputFile() {
    if (descriptor >= 0) close(descriptor);
}

bool FileOperations::Exists(const std::string& path) {
    const Paths::Anchored at = Reading(path);
    if (faccessat(at.folder, at.name.c_str(), F_OK, 0) == 0) return true;
    if (errno != ENOENT && errno != ENOTDIR) Fail(path, errno);
    return false;
}

std::string FileOperations::Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<FileStart> FileOperations::ReadBounded(const std::string& path, std::size_t limit, LinkAtPath link) {
    // Opening a pipe without O_NONBLOCK waits for a writer.
    OpenFile file = OpenFile::IfThere(path, O_RDONLY | O_NONBLOCK | (link == LinkAtPath::Refuse ? O_NOFOLLOW : 0));
    if (!file) return std::nullopt;
    return file.ReadAtMost(limit);
}

std::optional<FileIdentity> FileOperations::Identify(const std::string& path) {
    const Paths::Anchored at = Reading(path);
    struct stat facts {};
    if (fstatat(at.folder, at.name.c_str(), &facts, 0) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail(path, errno);
    }
    if (!S_ISREG(facts.st_mode)) return std::nullopt;
    return IdentityOf(facts);
}

std::optional<OutputFile> FileOperations::CreateNew(const std::string& path) {
    const Paths::Anchored at = Writing(path);
    const int descriptor =
        openat(at.folder, at.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno == EEXIST) return std::nullopt;
    if (descriptor < 0) Fail(path, errno);
    return OutputFile(path, descriptor);
}

OutputFile FileOperations::OpenForWriting(const std::string& path, bool append) {
    const Paths::Anchored at = Writing(path);
    const int descriptor =
        openat(at.folder, at.name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0666);
    if (descriptor < 0) Fail(path, errno);
    return {path, descriptor};
}

std::string FileOperations::ReplacedFile(const std::string& path) {
    std::string end = path;
    for (int links = 0; links < MostLinksInAChain; ++links) {
        const Paths::Anchored at = Reading(end);
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlinkat(at.folder, at.name.c_str(), target.data(), target.size());
        if (length < 0 && errno == ENOENT) return end;
        if (length < 0 && errno == EINVAL) {  // no link
            struct stat facts {};
            return fstatat(at.folder, at.name.c_str(), &facts, 0) == 0 && S_ISREG(facts.st_mode) ? end : path;
        }
        if (length < 0) Fail(end, errno);
        target.resize(static_cast<std::size_t>(length));
        end = target.starts_with('/') ? target : Paths::Join(Paths::FolderOf(end), target);
    }
    Fail(path, ELOOP);
}

void FileOperations::Write(OutputFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t count =
            RetryCall(file.Path(), [&] { return write(file.Descriptor(), bytes.data(), bytes.size()); });
        // No system writes nothing without an error; should one do so, the bytes are not on the disk.
        if (count == 0) Fail(file.Path(), EIO);
        bytes.remove_prefix(count);
    }
}

void FileOperations::Flush(OutputFile& file) {
    // EINVAL is a file system that has nothing to flush.
    RetryCall(file.Path(), [&] { return fsync(file.Descriptor()) == 0 || errno == EINVAL ? 0 : -1; });
}

void FileOperations::Close(OutputFile& file) {
    // The descriptor is gone whatever close answers, so it is never repeated; and after EINTR nobody can say
    // whether the bytes arrived.
    if (close(file.Release()) != 0) Fail(file.Path(), errno);
}

void FileOperations::FlushFolder(const std::string& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

void FileOperations::Rename(const std::string& from, const std::string& to) {
    // Both by the folder that the game holds: a rename never goes by a path that may lead into another folder.
    const Paths::Anchored source = Reading(from), target = Reading(to);
    if (renameat(source.folder, source.name.c_str(), target.folder, target.name.c_str()) != 0) Fail(to, errno);
}

void FileOperations::Remove(const std::string& path) {
    const Paths::Anchored at = Reading(path);
    if (unlinkat(at.folder, at.name.c_str(), 0) != 0 && errno != ENOENT) Fail(path, errno);
}

void FileOperations::CreateFolder(const std::string& folder) {
    const Paths::Anchored at = Writing(folder);
    if (at.folder == AT_FDCWD) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) Fail(folder, error.value());
        return;
    }
    // Each folder on the way in the one that the game holds, in turn.
    for (std::size_t end = 0; end != std::string::npos && at.name != ".";) {
        end = at.name.find('/', end + 1);
        const std::string step = at.name.substr(0, end);
        if (mkdirat(at.folder, step.c_str(), 0777) != 0 && errno != EEXIST) Fail(folder, errno);
    }
}

std::vector<std::string> FileOperations::List(const std::string& folder) {
    OpenFile opened = OpenFile::Folder(folder);
    if (!opened) return {};
    DIR* listing = fdopendir(opened.Descriptor());
    if (!listing) Fail(folder, errno);
    opened.Release();
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    const int error = errno;
    closedir(listing);
    if (error != 0) Fail(folder, error);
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

void Files::Rename(const std::string& from, const std::string& to) {
    Operations()->Rename(from, to);
}

void Files::FlushFolder(const std::string& folder) {
    Operations()->FlushFolder(folder);
}

void Files::Remove(const std::string& path) {
    Operations()->Remove(path);
}

void Files::CreateFolder(const std::string& folder) {
    Operations()->CreateFolder(folder);
}

void Files::WriteOpened(const std::string& path, std::string_view bytes, bool append) {
    const std::shared_ptr<FileOperations> operations = Operations();
    OutputFile file = operations->OpenForWriting(path, append);
    operations->Write(file, bytes);
    operations->Close(file);
}

bool Files::WriteNew(const std::string& path, std::string_view bytes) {
    const std::shared_ptr<FileOperations> operations = Operations();
    std::optional<OutputFile> file = operations->CreateNew(path);
    if (!file) return false;
    try {
        WriteDurably(*operations, *file, bytes);
    } catch (...) {
        RemoveLeftover(*operations, path);
        throw;
    }
    operations->FlushFolder(Paths::FolderOf(path));
    return true;
}

FileIdentity Files::Replace(const std::string& path, std::string_view bytes, LinkAtPath link,
                            const BeforeReplacing& check) {
    const std::shared_ptr<FileOperations> operations = Operations();
    // A player who keeps the file elsewhere, such as in a folder that is synchronised, links it here.
    const std::string file = link == LinkAtPath::Follow ? operations->ReplacedFile(path) : path;
    OutputFile written = ClaimDraft(*operations, file);
    const std::string draft = written.Path();
    std::optional<FileIdentity> identity;
    try {
        WriteDurably(*operations, written, bytes);
        if (check) check(file);
        identity = operations->Identify(draft);
        if (!identity) throw FileError(draft + ": the draft is gone", ENOENT);
        operations->Rename(draft, file);
    } catch (...) {
        RemoveLeftover(*operations, draft);
        throw;
    }
    const FileIdentity placed = AfterRename(*operations, file, *identity);
    operations->FlushFolder(Paths::FolderOf(file));
    RemoveStaleDrafts(file);
    return placed;
}

}  // namespace Engine
