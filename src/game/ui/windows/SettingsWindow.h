#pragma once

#include "game/ui/windows/WindowBody.h"

namespace Railway::Game {

struct SettingsState;

/// The player's options. Every change is stored at once: there is nothing to apply and nothing to cancel.
class SettingsWindow final : public WindowBody {
public:
    using WindowBody::WindowBody;

    void FillSettings();

private:
    static SettingsState& Settings();

    void FillLanguage();
    void FillHelp();
    void FillCommunities();
    void FillSound();
    void FillGraphics();
    void FillDistance();
    void FillWorld();
    void FillRules();
    void FillAccount();
    void FillNotifications();
    void FillPrivacy();
    void FillSaving();

    void VolumeRow(std::string_view key, const std::string& text, float SettingsState::*volume);
    void FlagRow(std::string_view key, const std::string& text, bool SettingsState::*flag);
    /// `link` names an address of the release's settings; analytics hears `event`.
    void LinkRow(std::string_view key, std::string_view text, const std::string& button, const char* link,
                 const char* event, float height);
    void OnReset();

    bool helpOpen = false;
    bool confirmReset = false;  ///< the reset button waits for its second press, however long that takes
};

}  // namespace Railway::Game
