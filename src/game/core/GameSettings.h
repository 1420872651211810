#pragma once

#include "engine/base/Fields.h"

#include <map>
#include <string>
#include <vector>

namespace Railway::Game {

/// What belongs to one release of the game rather than to its design: addresses, service ids and keys.
///
/// The application reads data/settings.json into Current before the game starts. The keys are never logged.
struct GameSettings {
    static GameSettings Current;

    /// Builds that are to read each other's saves must share it.
    std::string saveSigningKey = "Zt7qK2vLw9XcR4mBd8HsJ1yFn6GpA3eU";
    bool rejectBadSaves = false;  ///< refuse a save whose signature is wrong
    std::string analyticsApiKey;

    /// Sites whose "Date" header gives the trusted time, tried in order.
    std::vector<std::string> timeUrls{"https://www.google.com", "https://www.cloudflare.com", "https://ya.ru"};

    std::map<std::string, std::string> links;  ///< addresses of community and legal pages; an empty one opens nothing

    JSON_FIELDS(saveSigningKey, rejectBadSaves, analyticsApiKey, timeUrls, links);

    /// Throws FileError.
    static GameSettings Load();
};

inline GameSettings GameSettings::Current;

}  // namespace Railway::Game
