/*
 * Fills the settings list section by section from the current settings and from the services that
 * own an option. FillSettings fixes the order and leaves out the sections that the store or the
 * platform does not support. Callbacks of the rows write back by two routes: VolumeRow and FlagRow
 * set a field of SettingsState and request a save, while the other rows hand the value to a
 * service or a handler of their own. Two flags outlive a fill, one for the open help and one for a
 * reset that awaits its second press, and the next fill picks its rows by them.
 */
#include "game/ui/windows/SettingsWindow.h"

#include "engine/system/Device.h"
#include "engine/system/Links.h"
#include "game/core/Analytics.h"
#include "game/core/GameSettings.h"
#include "game/core/GameState.h"
#include "game/core/SaveSystem.h"
#include "game/core/StorePlatform.h"
#include "game/core/Wallet.h"
#include "game/economy/ObjectivesService.h"
#include "game/graphics/GraphicsMaster.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/platform/GameNotifications.h"
#include "game/platform/GpgsService.h"
#include "game/platform/SocialLinks.h"
#include "game/traffic/AiTraffic.h"
#include "game/traffic/LoadingGuide.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/kit/SafeAreaFitter.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/RowText.h"
#include "game/ui/windows/WindowBodies.h"
#include "game/world/TimeOfDay.h"
#include "game/world/Weather.h"

namespace Railway::Game {
namespace {

using namespace RowText;

// Each entry serves twice, as the end of a row key and of a text key: "controls" gives the row
// "help_controls" and the text "help.controls". A new page therefore needs an entry here and a
// text of that name.
constexpr const char* HelpKeys[] = {"controls", "limits",   "reverse",  "signals",
                                    "switches", "stations", "currency", "progress"};

constexpr float RowHeight = 64, TwoLineHeight = 72;
// The step rounds the label alone. The distance that is stored keeps the exact position of the
// slider.
constexpr float MinDistance = 300, DistanceStep = 50;  // metres
// A float, so that dividing a number of trains by it gives a slider position and not a whole
// number.
constexpr float MaxAiTrains = AiTraffic::MaxTrains;
// Half a percent. A chance above it rounds to at least 1, so the label goes from "never" straight
// to 1 percent and does not show 0.
constexpr float NoBadWeather = 0.005f;
// -1 is the index of no option in the row of presets; 0 is the first option there.
constexpr int CustomPreset = -1, MinimalPreset = 0;
constexpr std::string_view NoteTint = "9fd3ff";

/// What a position of the slider stands for, in metres.
float DistanceAt(float position) {
    // The upper end is asked for on every call, so a position stands for other metres once that
    // limit changes. With a limit of 1500, position 0.5 gives 300 + 0.5 * 1200 = 900.
    return MinDistance + Clamp01(position) * (GraphicsOptions::MaxDistanceNow() - MinDistance);
}

// A distance equal to the limit does not count as heavy yet.
bool DistanceIsHeavy() {
    return GraphicsOptions::SettingsDistance() > GraphicsOptions::HeavyDistanceNow();
}

// Rounds to the nearest step: 930 m is 18.6 steps, which becomes 19 and reads 950.
std::string DistanceText(float position) {
    return Loc::T("ui.settings.m", RoundToInt(Round(DistanceAt(position) / DistanceStep) * DistanceStep));
}

std::string WeatherText(float chance) {
    return chance <= NoBadWeather ? Loc::T("ui.settings.weather_never")
                                  : Loc::T("ui.settings.percent", RoundToInt(chance * 100));
}

// The pending state is tested first, or a sign-in under way could read as signed out. A name that
// is absent or empty shows as a dash.
std::string AccountStatus() {
    if (GpgsService::Auth == GpgsService::AuthState::Pending) return Loc::T("ui.gpgs.signing");
    if (!GpgsService::SignedIn()) return Loc::T("ui.gpgs.signed_out");
    const std::string name = GpgsService::PlayerName.value_or("");
    return Loc::T("ui.gpgs.signed_in", name.empty() ? "—" : name);
}

}  // namespace

// Callbacks call this again when they fire and so keep no reference of their own into the game's
// state.
SettingsState& SettingsWindow::Settings() {
    return Root().State().settings;
}

// The order of the calls is the order on the screen. FillDistance and FillWorld add no header, so
// their rows stand under the one that FillGraphics puts up and must follow it.
void SettingsWindow::FillSettings() {
    FillLanguage();
    FillHelp();
    if (StorePlatform::ExternalLinksAllowed) FillCommunities();
    FillSound();
    FillGraphics();
    FillDistance();
    FillWorld();
    FillRules();
    if (GpgsService::Supported()) FillAccount();
    if (GameNotifications::Supported()) FillNotifications();
    if (StorePlatform::Current != StoreKind::YandexGames) FillPrivacy();
    FillSaving();
}

void SettingsWindow::FillLanguage() {
    List().Header("lang", Loc::T("common.language"));
    // Option 0 is Russian here, in the labels and in the index of the current choice below. The
    // three have to change together.
    const auto choose = [](int option) { Loc::SetLanguage(option == 0 ? "ru" : "en"); };
    ChoiceRow("lang_row", "", {"Русский", "English"}, Loc::IsRussian() ? 0 : 1, choose, 260);
}

void SettingsWindow::FillHelp() {
    List().Header("help", Loc::T("help.title"));
    // The flag only decides what the next fill adds. The event is sent on opening and not on
    // closing.
    const auto toggle = [this] {
        helpOpen = !helpOpen;
        if (helpOpen) Analytics::Event("help_open");
    };
    List().ActionRow("help_toggle", Loc::T("help.row"), Loc::T(helpOpen ? "help.hide" : "help.show"), true, toggle,
                     TwoLineHeight);
    if (!helpOpen) return;
    // The copy into a std::string is needed: two character pointers could not be joined with +.
    for (const std::string page : HelpKeys) List().Line("help_" + page, Loc::T("help." + page), 56);
}

// Once the reward has been taken, the row thanks the player instead of offering gems, but its
// button goes on opening the link.
void SettingsWindow::FillCommunities() {
    SocialMenu& social = ui.Bodies().social;
    const bool taken = SocialLinks::Rewarded(SocialMenu::Messenger);
    const std::string gems = Wallet::WithIcon(Currency::Gems, SocialLinks::RewardGems);
    // Holds a reference to the menu, which must live as long as the row. The tile of the main menu
    // calls the same method, so both places treat the reward alike.
    const auto open = [&social] { social.OpenSocial(SocialMenu::Messenger); };

    List().Header("social", Loc::T("ui.social.title"));
    List().ActionRow(
        "social_tg",
        Titled(Loc::T("ui.social.tg"), taken ? Loc::T("ui.social.thanks") : Loc::T("ui.social.reward", gems)),
        taken ? Loc::T("ui.social.open") : Loc::T("ui.social.open_reward", gems), true, open, TwoLineHeight);
    // Icon names no row, so it has to come right after the row that it belongs to.
    List().Icon(social.telegramSprite);
    LinkRow("feedback", Titled(Loc::T("ui.feedback.title"), Loc::T("ui.feedback.desc")), Loc::T("ui.social.open"),
            "feedback", "feedback_open", TwoLineHeight);
    List().Icon(social.telegramSprite);
}

void SettingsWindow::FillSound() {
    List().Header("sound", Loc::T("ui.settings.sound"));
    VolumeRow("music_vol", Loc::T("ui.settings.music"), &SettingsState::musicVolume);
    VolumeRow("sfx_vol", Loc::T("ui.settings.sfx"), &SettingsState::sfxVolume);
    VolumeRow("loco_vol", Loc::T("ui.settings.loco_volume"), &SettingsState::locoVolume);
    VolumeRow("ambient_vol", Loc::T("ui.settings.ambient_volume"), &SettingsState::ambientVolume);
}

void SettingsWindow::FillGraphics() {
    List().Header("graphics", Loc::T("ui.settings.graphics"));
    const auto openMaster = [] { GraphicsMaster::Open(false); };
    List().ActionRow("gfx_master", Titled(Loc::T("gm.title"), Loc::T("gm.settings_row")), Loc::T("gm.open"), true,
                     openMaster, TwoLineHeight);

    // Custom options win over the level, so that no preset looks chosen while they are in force.
    // The index of the option pressed goes straight to ApplyPreset, which ties the order of the
    // labels to the levels.
    const int preset = GraphicsOptions::HasCustom() ? CustomPreset : GraphicsOptions::UiLevel();
    ChoiceRow("gfx_row4", "",
              {Loc::T("ui.settings.gfx_min"), Loc::T("ui.settings.gfx_low"), Loc::T("ui.settings.gfx_medium"),
               Loc::T("ui.settings.gfx_high")},
              preset, GraphicsOptions::ApplyPreset, 190);
    // This note and the next exclude each other, since the preset holds one value.
    if (preset == CustomPreset) List().Line("gfx_custom_info", Small(Tinted(NoteTint, Loc::T("gm.custom_active"))), 36);
    if (preset == MinimalPreset)
        List().Line("gfx_min_info", Small(Tinted(NoteTint, Loc::T("ui.settings.gfx_min_info"))));
}

void SettingsWindow::FillDistance() {
    std::string text = Loc::T("ui.settings.draw_distance");
    if (DistanceIsHeavy()) text += "\n" + Sized(18, Tinted("ff4a4a", Loc::T("ui.settings.distance_warn")));
    // The reverse of DistanceAt: with a limit of 1500, a stored 900 puts the slider at (900 - 300)
    // / 1200 = 0.5.
    const float position =
        InverseLerp(MinDistance, GraphicsOptions::MaxDistanceNow(), GraphicsOptions::SettingsDistance());
    // The warning is part of the row's text, so the screen is refreshed when the limit is crossed,
    // and not at every move of the slider. With a limit of 1000, going from 950 to 980 refreshes
    // nothing, while going from 980 to 1050 does. The old state has to be read before SetDistance
    // changes it.
    const auto move = [this](float to) {
        const bool wasHeavy = DistanceIsHeavy();
        GraphicsOptions::SetDistance(DistanceAt(to));
        if (DistanceIsHeavy() != wasHeavy) ui.Refresh();
    };
    List().SliderRow("dist_slider3", text, position, move, 96, DistanceText);
}

// The row for the time of day passes the option's index to TimeOfDay::Set and takes the current
// one from Current, so its labels must keep the order of those values.
void SettingsWindow::FillWorld() {
    List().SliderRow("weather_slider", Loc::T("ui.settings.bad_weather"), Weather::BadWeatherChance(),
                     Weather::SetBadWeatherChance, RowHeight, WeatherText);
    // The switch is offered on mobile devices and on others that have a touch screen.
    if (Device::IsMobile() || TrainInputHub::DeviceIsTouch())
        SwitchRow("cutout_row", Loc::T("ui.settings.cutout"), Settings().useCutout, SafeAreaFitter::SetUseCutout);

    // Running traffic knows the number it aims for. Without it the stored number is shown, raised
    // to 0 if negative, because the slider starts there.
    const int trains = AiTraffic::Instance ? AiTraffic::Instance->DesiredCount() : std::max(0, Settings().aiTrains);
    // Position and number convert by the same factor and rounding, so the label names the number
    // that gets set. With a maximum of 8, position 0.45 is 3.6 and gives 4 trains.
    List().SliderRow(
        "ai_trains", Loc::T("ui.settings.ai_trains"), static_cast<float>(trains) / MaxAiTrains,
        [](float position) { AiTraffic::SetCount(RoundToInt(position * MaxAiTrains)); }, RowHeight,
        [](float position) { return std::to_string(RoundToInt(position * MaxAiTrains)); });

    std::string guide = Loc::T("ui.settings.track_guide");
    // With the switch off the guide may still be running by itself, and the added words explain
    // that.
    if (!Settings().trackGuide && LoadingGuide::Automatic()) guide += " " + Loc::T("ui.settings.track_guide_auto");
    SwitchRow("track_guide_row", guide, Settings().trackGuide, LoadingGuide::SetAlways);

    // The first level keeps to the day: a choice is stored for later, and the row shows the day meanwhile.
    ChoiceRow("tod_row", Loc::T("ui.settings.time_of_day"),
              {Loc::T("ui.settings.tod_morning"), Loc::T("ui.settings.tod_day"), Loc::T("ui.settings.tod_evening"),
               Loc::T("ui.settings.tod_night")},
              TimeOfDay::Current(), TimeOfDay::Set, 130);
}

void SettingsWindow::FillRules() {
    List().Header("rules", Loc::T("ui.settings.rules"));
    FlagRow("penalty_row", Loc::T("ui.settings.penalties"), &SettingsState::speedPenalties);
    FlagRow("boarding_cam_row", Loc::T("ui.settings.boarding_camera"), &SettingsState::boardingCamera);
    // Uses the same setter as the switch in the mission section of the tasks window, where FlagRow
    // would only write the field and request a save.
    SwitchRow("mission_hints_row", Loc::T("ui.settings.mission_hints"), Settings().missionHints,
              ObjectivesService::SetHints);
    FlagRow("events_row", Loc::T("ui.settings.events"), &SettingsState::randomEvents);
}

void SettingsWindow::FillAccount() {
    const bool signedIn = GpgsService::SignedIn();
    // The answer arrives through a callback, perhaps after the screen has gone, so the screen is
    // kept as a Ref and tested before use.
    const auto signIn = [screen = Ref(ui)] {
        GpgsService::SignIn([screen](bool success) {
            if (screen) screen->Say(Loc::T(success ? "ui.gpgs.sign_in_ok" : "ui.gpgs.sign_in_fail"));
        });
    };
    List().Header("gpgs", Loc::T("ui.gpgs.title"));
    // The button works only while signed out with no attempt pending, so a second sign-in cannot
    // be started from here during the first.
    List().ActionRow("gpgs_row", Small(AccountStatus()), Loc::T(signedIn ? "ui.gpgs.signed" : "ui.gpgs.sign_in"),
                     !signedIn && GpgsService::Auth != GpgsService::AuthState::Pending, signIn);
}

void SettingsWindow::FillNotifications() {
    // The choice is written and its save requested before the system is asked for permission, so
    // it stays whatever the player answers there. Switching off asks for nothing.
    const auto set = [](bool on) {
        Settings().notifications = on;
        Root().RequestSave();
        if (on && GameNotifications::Instance) GameNotifications::Instance->RequestPermission();
        Analytics::Event("notification_setting", {{"on", on}});
    };
    List().Header("notif", Loc::T("ui.settings.notifications"));
    SwitchRow("notif_row", "", Settings().notifications, set, 200);
}

void SettingsWindow::FillPrivacy() {
    List().Header("privacy", Loc::T("ui.settings.privacy_title"));
    LinkRow("privacy_row", Small(Loc::T("ui.settings.privacy_hint")), Loc::T("ui.settings.privacy_open"), "privacy",
            "privacy_open", RowHeight);
}

void SettingsWindow::FillSaving() {
    List().Header("save", Loc::T("ui.settings.save"));
    List().Line("save_info", Small(Loc::T("ui.settings.save_info", Root().Saves().Backend().Name())));
    // Both forms of the row share this handler and the key "reset". What a press does depends on
    // confirmReset alone.
    const auto press = [this] { OnReset(); };
    if (confirmReset)
        List().ActionRow("reset", Tinted("ff7060", Loc::T("ui.settings.reset_confirm")),
                         Loc::T("ui.settings.reset_yes"), true, press, RowHeight);
    else
        List().ActionRow("reset", Loc::T("ui.settings.reset_hint"), Loc::T("ui.settings.reset"), true, press,
                         RowHeight);
}

// The callback keeps a pointer to the member and not the address of the value, so it writes to the
// settings that are current when the slider moves.
void SettingsWindow::VolumeRow(std::string_view key, const std::string& text, float SettingsState::*volume) {
    List().SliderRow(key, text, Settings().*volume, [volume](float value) {
        Settings().*volume = value;
        Root().RequestSave();
    });
}

// For flags that need no more than storing. An option whose change must also reach a service takes
// SwitchRow with that service's setter.
void SettingsWindow::FlagRow(std::string_view key, const std::string& text, bool SettingsState::*flag) {
    SwitchRow(key, text, Settings().*flag, [flag](bool on) {
        Settings().*flag = on;
        Root().RequestSave();
    });
}

// `link` and `event` are kept as bare pointers until the button is pressed, so pass string
// literals and not the characters of a temporary string.
void SettingsWindow::LinkRow(std::string_view key, std::string_view text, const std::string& button, const char* link,
                             const char* event, float height) {
    const auto open = [link, event] {
        Analytics::Event(event);
        Links::Open(GameSettings::Current.links[link]);
    };
    List().ActionRow(key, text, button, true, open, height);
}

// The first press raises the flag and stops there. The second lowers it again and carries on, so
// the row is back in its harmless form after the reset.
void SettingsWindow::OnReset() {
    confirmReset = !confirmReset;
    if (confirmReset) return;
    // A train that is out is returned before the progress behind it is wiped. The spawner is
    // looked up afresh after the reset, not reused from here.
    if (TrainSpawner* spawner = TrainSpawner::Instance; spawner && spawner->IsDeployed()) spawner->TryReturn(true);
    Root().ResetProgress();
    // Drops the rows that were built from the old progress.
    List().Clear();
    // The new game may have begun already, and have put its player into the cab.
    if (!TrainSpawner::Instance || !TrainSpawner::Instance->IsDeployed()) ui.EnterDepot();
}

}  // namespace Railway::Game
