#pragma once

#include "engine/base/Fields.h"

#include <map>
#include <string>
#include <vector>

namespace Railway::Game {

/// The ad network's ids for each store flavour. An empty one is never requested.
struct AdUnits {
    std::string androidInterstitialId, androidRewardedId;
    std::string rustoreInterstitialId, rustoreRewardedId;
    std::string iosInterstitialId, iosRewardedId;

    JSON_FIELDS(androidInterstitialId, androidRewardedId, rustoreInterstitialId, rustoreRewardedId, iosInterstitialId,
                iosRewardedId);
};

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
    std::string contestContact;  ///< the organiser's account in the messenger, as the contest window names it

    std::string leaderboardId;                          ///< the games service's, for total XP
    std::map<std::string, std::string> achievementIds;  ///< the games service's, by the game's own key
    AdUnits adUnits;

    JSON_FIELDS(saveSigningKey, rejectBadSaves, analyticsApiKey, timeUrls, links, contestContact, leaderboardId,
                achievementIds, adUnits);

    /// Throws FileError.
    static GameSettings Load();
};

inline GameSettings GameSettings::Current;

}  // namespace Railway::Game
