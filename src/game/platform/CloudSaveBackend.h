#pragma once

#include "game/core/PlayerPrefsSaveBackend.h"

#include <compare>
#include <cstdint>
#include <memory>

namespace Railway::Game {

/// The local store plus the saved game of Google Play Games.
///
/// Loading reads both copies and delivers the one that has come further; the other stays available for recovery. Saving
/// writes the local file and queues an upload. The rules that rank two copies are public because the platform service
/// applies them to conflicts and uploads too.
class CloudSaveBackend final : public ISaveBackend {
public:
    /// How far a save has come: by progress, then by the time of writing.
    struct Order {
        std::int64_t progress = 0;
        std::int64_t lastSave = 0;

        auto operator<=>(const Order&) const = default;
    };

    struct Selection {
        std::string delivered;
        std::string alternate;
    };

    std::string Name() const override { return "PlayerPrefs + Google Play Игры"; }
    std::string Status() const override { return status; }
    void Load(OnText onLoaded) override;
    std::vector<std::string> RecoveryCopies() override;
    void Poll() override;
    void Save(std::string json) override;
    void Delete() override;

    /// (0, 0) for a blank or unreadable text.
    static Order SaveOrder(std::string_view json);
    static std::int64_t Progress(std::string_view json) { return SaveOrder(json).progress; }

    /// Positive when a is ahead, negative when b is.
    static int Compare(std::string_view a, std::string_view b);

    /// A tie goes to the local copy.
    static Selection SelectForLoad(const std::string& local, const std::string& cloud);

    /// Whether an upload of the incoming text must leave the old cloud copy in place.
    static bool KeepCloud(std::string_view old, std::string_view incoming);

    /// Whether the other version wins a conflict between two cloud versions.
    static bool OtherWinsConflict(std::string_view base, std::string_view other);

private:
    void OnCloudAnswer(const std::string& cloud);
    void Deliver(const std::string& json);

    PlayerPrefsSaveBackend local;
    std::shared_ptr<OnText> pending;  ///< set while the cloud is awaited; a late answer finds it expired
    std::string localJson;
    std::string alternateJson;  ///< the copy that was not delivered
    std::string cloudAtLoad;
    double started = 0;  ///< real time at which the cloud was asked
    std::string status = "ждём Google Play Игры";
};

}  // namespace Railway::Game
