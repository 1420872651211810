#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Names the path and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The single steps that all file work is made of, done on the real disk. Each throws FileError.
///
/// A test derives from it to make any one step fail.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    virtual bool Exists(const std::string& path);
    virtual std::string Read(const std::string& path);
    virtual void Write(const std::string& path, std::string_view bytes);
    virtual void Append(const std::string& path, std::string_view bytes);
    virtual void Flush(const std::string& path);  ///< returns once the file's bytes are on the disk
    virtual void Rename(const std::string& from, const std::string& to);  ///< replaces `to` in one step
    virtual void FlushFolder(const std::string& folder);                  ///< makes a rename in it last
    virtual void Remove(const std::string& path);                         ///< a missing file is no error
    virtual void CreateFolder(const std::string& folder);                 ///< with its parents
    virtual std::vector<std::string> List(const std::string& folder);     ///< names, sorted; none for a missing folder
};

/// Whole-file input and output, from any thread. Everything throws FileError.
class Files {
public:
    /// Routes all file work through `operations`; none goes back to the real disk.
    static void SetOperations(std::shared_ptr<FileOperations> operations);
    static std::shared_ptr<FileOperations> Operations();

    static bool Exists(const std::string& path) { return Operations()->Exists(path); }
    static std::string Read(const std::string& path) { return Operations()->Read(path); }
    static std::optional<std::string> ReadIfExists(const std::string& path);
    static void Write(const std::string& path, std::string_view bytes) { Operations()->Write(path, bytes); }
    static void Append(const std::string& path, std::string_view bytes) { Operations()->Append(path, bytes); }
    static void Flush(const std::string& path) { Operations()->Flush(path); }
    static void Rename(const std::string& from, const std::string& to) { Operations()->Rename(from, to); }
    static void FlushFolder(const std::string& folder) { Operations()->FlushFolder(folder); }
    static void Remove(const std::string& path) { Operations()->Remove(path); }
    static void CreateFolder(const std::string& folder) { Operations()->CreateFolder(folder); }
    static std::vector<std::string> List(const std::string& folder) { return Operations()->List(folder); }

    /// Writes the path with ".new" appended, flushes it and renames it over `path`: whatever fails, and even when the
    /// power goes, the file is wholly old or wholly new.
    static void Replace(const std::string& path, std::string_view bytes);
};

}  // namespace Engine
