#pragma once

#include "app/standins/StandIn.h"
#include "game/platform/ports/CloudPort.h"

namespace Railway::App {

/// A cloud that is a folder, which several installations may share.
///
/// Each version of a file is "<name>.<revision>". A commit adds a version and removes the one that it was opened from,
/// so two commits from the same version leave two behind: a conflict.
class FolderCloud final : public Game::CloudPort, public StandIn {
public:
    explicit FolderCloud(std::string folder) : folder(std::move(folder)) {}

    void Open(const std::string& name, Source source, Resolver otherWins,
              std::function<void(Game::CloudStatus, const File&)> done) override;
    void Read(const File& file, std::function<void(Game::CloudStatus, const std::string&)> done) override;
    void Commit(const File& file, Content content, Done done) override;
    void Delete(const File& file, Done done) override;

    /// Oldest first.
    std::vector<File> Versions(const std::string& name) const;
    /// Empty for a version that is gone.
    Content ContentOf(const File& version) const;

private:
    /// Does the work when the answer is due, and tells how it went.
    void Serve(std::function<void()> work, Done done) const;
    File Settle(const std::string& name, const Resolver& otherWins) const;
    std::string PathOf(const File& version) const;

    std::string folder;
};

}  // namespace Railway::App
