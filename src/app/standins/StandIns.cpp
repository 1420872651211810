#include "app/standins/StandIns.h"

#include "app/standins/AnalyticsFile.h"
#include "app/standins/FileNotifications.h"
#include "app/standins/FolderCloud.h"
#include "app/standins/LocalGames.h"
#include "app/standins/LocalStore.h"
#include "app/standins/PlacardAds.h"
#include "engine/system/Device.h"
#include "game/core/GameSettings.h"
#include "game/platform/ports/Ports.h"

namespace Railway::App {

void ConnectStandIns() {
    Game::Ports& ports = Game::Ports::Current;
    ports.ads = std::make_shared<PlacardAds>();
    if (!Device::IsMobile()) {
        Game::AdUnits& units = Game::GameSettings::Current.adUnits;
        units.androidInterstitialId = units.rustoreInterstitialId = units.iosInterstitialId = "";
        // Off mobile the remaining ports and the analytics service stay as they were.
        return;
    }

    // One object behind both ports, so reviews and updates share a record, a fault and a latency.
    const auto store = std::make_shared<LocalStore>();
    ports.games = std::make_shared<LocalGames>();
    ports.cloud = std::make_shared<FolderCloud>(Paths::User("cloud"));
    ports.notifications = std::make_shared<FileNotifications>();
    ports.review = store;
    ports.update = store;
    Game::Analytics::Sdk = std::make_shared<AnalyticsFile>();
}

void DisconnectStandIns() {
    Game::Ports::Current = {};
    // Analytics is held outside the ports, so clearing those does not release it.
    Game::Analytics::Sdk.reset();
}

}  // namespace Railway::App
