#pragma once

#include "game/core/PlayerPrefsSaveBackend.h"

namespace Railway::Game {

/// The store of the App Store flavour. This build has no bridge to iCloud, so all it can do is the local half.
class ICloudSaveBackend final : public ISaveBackend {
public:
    static constexpr bool Supported() { return false; }

    std::string Name() const override { return "PlayerPrefs + iCloud"; }
    std::string Status() const override { return status; }

    void Load(OnText onLoaded) override {
        status = "iCloud недоступен — локальное";
        local.Load(std::move(onLoaded));
    }

    std::vector<std::string> RecoveryCopies() override { return local.RecoveryCopies(); }
    void Save(std::string json) override { local.Save(std::move(json)); }
    void Delete() override { local.Delete(); }

private:
    PlayerPrefsSaveBackend local;
    std::string status = "ждём iCloud";
};

}  // namespace Railway::Game
