#pragma once

#include <string_view>

namespace Railway::Game {

enum class StoreKind {
    None,
    YandexGames,  ///< the web game portal
    GooglePlay,
    RuStore,
    AppStore,
    VkPlay,  ///< the PC store
};

/// The name under which analytics knows a store.
constexpr std::string_view StoreName(StoreKind store) {
    constexpr std::string_view Names[] = {"other", "yandex", "google_play", "rustore", "app_store", "vk_play"};
    return Names[static_cast<int>(store)];
}

/// The kind's own name, as the code spells it.
constexpr std::string_view KindName(StoreKind store) {
    constexpr std::string_view Names[] = {"None", "YandexGames", "GooglePlay", "RuStore", "AppStore", "VkPlay"};
    return Names[static_cast<int>(store)];
}

/// The store that this build is made for. It is fixed at compile time; nothing is detected on the device.
struct StorePlatform {
    static constexpr StoreKind Current = StoreKind::GooglePlay;
    static constexpr std::string_view Name = StoreName(Current);

    /// The paid PC flavour has no ads and refuses edited saves.
    static constexpr bool IsPremiumPc = Current == StoreKind::VkPlay;

    static constexpr bool ExternalLinksAllowed = true;

    /// Whether this device has a games service.
    static bool LeaderboardAvailable();
};

}  // namespace Railway::Game
