#pragma once

#include "game/core/EnumName.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Railway::Game {

enum class CloudStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
constexpr auto EnumNames(CloudStatus) {
    return std::array{"Success", "TimeoutError", "InternalError", "AuthenticationError", "BadInputError"};
}

/// Named files in the signed-in player's account. Two devices that write from the same version leave a conflict,
/// which the next one to open the file settles.
class CloudPort {
public:
    /// One version of an opened file.
    struct File {
        std::string name;
        std::int64_t revision = 0;
    };
    struct Content {
        std::string data;
        std::int64_t playedSeconds = 0;
        std::string description;
    };
    enum class Source { CacheOrNetwork, NetworkOnly };
    /// Whether the other version of a conflict replaces the base version.
    using Resolver = std::function<bool(const Content& base, const Content& other)>;
    using Done = std::function<void(CloudStatus)>;

    virtual ~CloudPort() = default;

    /// A file that does not exist opens empty.
    virtual void Open(const std::string& name, Source source, Resolver otherWins,
                      std::function<void(CloudStatus, const File&)> done) = 0;
    virtual void Read(const File& file, std::function<void(CloudStatus, const std::string& data)> done) = 0;
    virtual void Commit(const File& file, Content content, Done done) = 0;
    virtual void Delete(const File& file, Done done) = 0;
};

}  // namespace Railway::Game
