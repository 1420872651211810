#include "engine/system/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/system/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::mutex userFolderLock;
std::string userFolder;

const std::string& ExecutableFolder() {
    static const std::string folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

/// The variable's value when it is an absolute path, as the XDG rules ask; else empty.
std::string FolderVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

}  // namespace

void Paths::SetUserFolder(const std::string& folder) {
    if (!folder.empty()) Files::CreateFolder(folder);
    const std::lock_guard guard(userFolderLock);
    userFolder = folder;
}

std::string Paths::UserFolder() {
    const std::lock_guard guard(userFolderLock);
    if (!userFolder.empty()) return userFolder;
    static const TemporaryFolder scratch;
    return scratch.Path();
}

std::string Paths::StandardUserFolder(std::string_view application) {
    if (const std::string data = FolderVariable("XDG_DATA_HOME"); !data.empty()) return Join(data, application);
    const std::string home = FolderVariable("HOME");
    if (home.empty()) throw FileError("no folder for the saved game: neither XDG_DATA_HOME nor HOME is set");
    return Join(Join(home, ".local/share"), application);
}

std::string Paths::Data(std::string_view name) {
    return Join(Join(ExecutableFolder(), "data"), name);
}
std::string Paths::Font(std::string_view name) {
    return Join(Join(ExecutableFolder(), "fonts"), name);
}

std::string Paths::Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path.append(name);
}

std::string Paths::FolderOf(std::string_view path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "scratch-XXXXXX") {
    if (!mkdtemp(path.data())) throw FileError(path + ": " + std::generic_category().message(errno));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace Engine
