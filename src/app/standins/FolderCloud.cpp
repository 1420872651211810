/*
 * Keeps each cloud file as numbered versions in a folder, with the revision in the file name and a
 * JSON record inside. Requests pass through `Serve`, which does the file work only when the answer
 * is due and then reports a status. Opening settles a conflict down to one version, and later
 * calls name the version they work on.
 */
#include "app/standins/FolderCloud.h"

#include "engine/base/Format.h"

namespace Railway::App {
namespace {

using Game::CloudStatus;

struct StoredContent : Game::CloudPort::Content {
    JSON_FIELDS(description, playedSeconds, data);
};

}  // namespace

void FolderCloud::Open(const std::string& name, Source, Resolver otherWins,
                       std::function<void(CloudStatus, const File&)> done) {
    // The work and the answer are separate callbacks that run after this call has returned, so the
    // result travels between them in a shared object.
    const auto opened = std::make_shared<File>();
    Serve([=, this] { *opened = Settle(name, otherWins); }, [=](CloudStatus status) { done(status, *opened); });
}

void FolderCloud::Read(const File& file, std::function<void(CloudStatus, const std::string&)> done) {
    const auto data = std::make_shared<std::string>();
    Serve([=, this] { *data = ContentOf(file).data; }, [=](CloudStatus status) { done(status, *data); });
}

void FolderCloud::Commit(const File& file, Content content, Done done) {
    const auto write = [=, this] {
        const std::vector<File> versions = Versions(file.name);
        // Counts on from whichever is newer, the opened version or the folder's last. If 3 was
        // opened and another installation has since replaced it with 4, this writes 5, and 4 stays
        // beside it as the conflict.
        const std::int64_t newest = std::max(file.revision, versions.empty() ? 0 : versions.back().revision);
        Files::CreateFolder(folder);
        // The new version is written before the old one goes, so a failed write leaves the old
        // data in place.
        Files::Replace(PathOf({file.name, newest + 1}), Json::Write(StoredContent{content}));
        Files::Remove(PathOf(file));
    };
    Serve(write, std::move(done));
}

void FolderCloud::Delete(const File& file, Done done) {
    Serve([=, this] { Files::Remove(PathOf(file)); }, std::move(done));
}

void FolderCloud::Serve(std::function<void()> work, Done done) const {
    Answer([work, done](bool succeeds) {
        CloudStatus status = succeeds ? CloudStatus::Success : CloudStatus::TimeoutError;
        try {
            if (succeeds) work();
        } catch (const FileError&) {
            status = CloudStatus::InternalError;
        }
        // Outside the try, so that a FileError thrown by the caller's own callback is not taken
        // for a failure of the work.
        done(status);
    });
}

FolderCloud::File FolderCloud::Settle(const std::string& name, const Resolver& otherWins) const {
    File kept{name};
    for (File other : Versions(name)) {
        // Revision 0 means that nothing is kept yet. After the test `other` holds the loser,
        // whichever side won: with versions 4 and 5, 4 is kept first, then 5 either replaces it or
        // is removed itself. A name without versions comes back with revision 0.
        if (kept.revision == 0 || otherWins(ContentOf(kept), ContentOf(other))) std::swap(kept, other);
        Files::Remove(PathOf(other));
    }
    return kept;
}

std::vector<FolderCloud::File> FolderCloud::Versions(const std::string& name) const {
    std::vector<File> versions;
    for (const std::string& entry : Files::List(folder))
        if (const auto revision =
                entry.starts_with(name + ".") ? ParseInteger(entry.substr(name.size() + 1)) : std::nullopt)
            versions.push_back({name, *revision});
    // Sorted as numbers, because as text 10 would come before 9. `Commit` relies on the last being
    // the newest.
    std::ranges::sort(versions, {}, &File::revision);
    return versions;
}

FolderCloud::Content FolderCloud::ContentOf(const File& version) const {
    return RecordFile<StoredContent>(PathOf(version)).Read();
}

std::string FolderCloud::PathOf(const File& version) const {
    return Paths::Join(folder, Format("{0}.{1}", version.name, version.revision));
}

}  // namespace Railway::App
