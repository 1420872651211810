#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Names the path and the system's reason, and keeps the system's number for it (`errno`), 0 where none was given.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& what, int code = 0) : std::runtime_error(what), code(code) {}

    int Code() const { return code; }

private:
    int code;
};

/// What a symbolic link that the path itself names stands for. Links among the folders on the way always lead on.
enum class LinkAtPath {
    Follow,  ///< its target, as if it were there
    Refuse,  ///< nothing to read; replacing the file replaces the link and leaves its target alone
};

/// Tells one file from another, and a file from itself after a change: what a program that puts another file in its
/// place, or writes into it, cannot leave as it was. A program may keep the size and set the time of change back, but
/// the system's own time of the last change to the file, its contents or its facts, no program can set.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;  ///< by the system, at every write, rename or change of its facts

    bool operator==(const FileIdentity&) const = default;
};

/// The first bytes of a file, and whether that was all of it.
struct FileStart {
    std::string bytes;
    bool cut = false;       ///< the file goes on beyond them
    FileIdentity identity;  ///< of the file that was read
};

/// A file open for writing. It is written, flushed and closed through the one descriptor, so that every error of the
/// write reaches whoever wrote.
class OutputFile {
public:
    OutputFile(std::string path, int descriptor) : path(std::move(path)), descriptor(descriptor) {}
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    /// Closes a file that was not closed, as after a failure: nobody hears how that went.
    ~OutputFile();

    const std::string& Path() const { return path; }
    int Descriptor() const { return descriptor; }
    /// Hands the descriptor over to be closed.
    int Release() { return std::exchange(descriptor, -1); }

private:
    std::string path;
    int descriptor;
};

/// The single steps that all file work is made of, done on the real disk. Each throws FileError.
///
/// A step on a path in the user folder goes by the folder that the game holds open (`Paths::Anchor`), never by the
/// path: it reaches that folder wherever it was moved, and never a folder put at its path, which may be another
/// game's. A test derives from it to make any one step fail.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    virtual bool Exists(const std::string& path);
    /// Of the regular file at the path or at the end of its links; none when nothing, or something else, is there.
    virtual std::optional<FileIdentity> Identify(const std::string& path);
    virtual std::string Read(const std::string& path);
    /// At most `limit` bytes of a regular file; none when nothing is there. Anything else at the path, such as a pipe,
    /// a device or a folder, is refused at once rather than waited on or read without end.
    virtual std::optional<FileStart> ReadBounded(const std::string& path, std::size_t limit, LinkAtPath link);
    /// Makes an empty file that nobody else has, open for writing: none when the name is taken, even by a link that
    /// leads nowhere.
    virtual std::optional<OutputFile> CreateNew(const std::string& path);
    /// Empties the file, or makes it; `append` keeps what it holds and writes after it.
    virtual OutputFile OpenForWriting(const std::string& path, bool append);
    /// What a replacement through the path replaces: the end of the chain of links that it names, when a regular file
    /// or nothing is there; else the path itself, so that a link to a device or a folder is what goes.
    virtual std::string ReplacedFile(const std::string& path);
    virtual void Write(OutputFile& file, std::string_view bytes);
    virtual void Flush(OutputFile& file);  ///< returns once the file's bytes are on the disk
    /// Some file systems report a full disk only here, and a close that a signal interrupted may have lost the bytes.
    virtual void Close(OutputFile& file);
    virtual void Rename(const std::string& from, const std::string& to);  ///< replaces `to` in one step
    virtual void FlushFolder(const std::string& folder);                  ///< makes a rename in it last
    virtual void Remove(const std::string& path);                         ///< a missing file is no error
    virtual void CreateFolder(const std::string& folder);                 ///< with its parents
    virtual std::vector<std::string> List(const std::string& folder);     ///< names, sorted; none for a missing folder
};

/// Whole-file input and output, from any thread. Everything throws FileError.
///
/// A path in the user folder is the name of a file in the folder that the game holds: a game whose folder was moved
/// away under it goes on there, and never writes into one put at its path, which another game may hold. Once that
/// folder is deleted, a write makes the game a folder of its own and goes there; nothing is read, renamed or removed
/// anywhere else.
class Files {
public:
    /// Routes all file work through `operations`; none goes back to the real disk.
    static void SetOperations(std::shared_ptr<FileOperations> operations);
    static std::shared_ptr<FileOperations> Operations();

    static bool Exists(const std::string& path) { return Operations()->Exists(path); }
    static std::optional<FileIdentity> Identify(const std::string& path) { return Operations()->Identify(path); }
    static std::string Read(const std::string& path) { return Operations()->Read(path); }
    static std::optional<std::string> ReadIfExists(const std::string& path);
    static std::optional<FileStart> ReadBounded(const std::string& path, std::size_t limit,
                                                LinkAtPath link = LinkAtPath::Follow) {
        return Operations()->ReadBounded(path, limit, link);
    }
    static void Write(const std::string& path, std::string_view bytes) { WriteOpened(path, bytes, false); }
    static void Append(const std::string& path, std::string_view bytes) { WriteOpened(path, bytes, true); }
    static void Rename(const std::string& from, const std::string& to);
    static void FlushFolder(const std::string& folder);
    static void Remove(const std::string& path);
    static void CreateFolder(const std::string& folder);
    static std::vector<std::string> List(const std::string& folder) { return Operations()->List(folder); }

    /// Makes a file that nobody else has, with these bytes on the disk, as a draft is made: false when the name is
    /// taken, even by a link that leads nowhere. A file whose write fails is removed.
    static bool WriteNew(const std::string& path, std::string_view bytes);

    /// Told the file that is about to be replaced, once the draft is on the disk and just before it takes the file's
    /// place; it throws to leave the file as it is.
    using BeforeReplacing = std::function<void(const std::string& file)>;

    /// Writes a draft beside the file, flushes it and renames it over the file: whatever fails, and even when the power
    /// goes, the file is wholly old or wholly new. The draft's name is this process's own, and a draft whose write
    /// failed is removed, so that nothing another writer left behind can stand in the way and no failure leaves one.
    /// A file that is a link is replaced where the link leads, unless the link is refused. Returns what the file is
    /// now: the draft's, as it was before it took the file's place and as the rename left it, so that nothing put
    /// there since can pass for it.
    static FileIdentity Replace(const std::string& path, std::string_view bytes, LinkAtPath link = LinkAtPath::Follow,
                                const BeforeReplacing& check = {});

private:
    static void WriteOpened(const std::string& path, std::string_view bytes, bool append);
};

}  // namespace Engine
