#pragma once

#include "game/Prelude.h"
#include "game/core/Currency.h"

#include <functional>
#include <memory>

namespace Engine {
class AudioClip;
class Sprite;
}  // namespace Engine

namespace Railway {
class TrainInputHub;
class TrainInteraction;
}  // namespace Railway

namespace Railway::Game {

enum class Feature;
struct GameState;
struct JobRecord;
struct TripCheckpoint;
class ConsistScreen;
class DepotScreen;
class DerailPopup;
class DrivingHud;
class GuidancePanel;
class LevelPopup;
class MenuTiles;
class MenuWindows;
class OfflinePopup;
class PauseMenu;
class RewardEffects;
class ShowcaseCamera;
class TopBar;
class TripResult;
class UiIconSet;
class UiSounds;
class UiWindow;
class UpdatePopup;
class WagonPicker;
class WindowBodies;

/// The controller of the main screen, on the root canvas: which screen is up, what runs when, and the few things that
/// the rest of the game asks of the interface. It runs on real time, so it carries on through a pause.
///
/// It shows nothing itself. Every screen, popup and window body is a `ScreenPart` that it owns.
class RailwayUI final : public Component {
public:
    enum class Screen { Loading, Depot, Consist, Transition, Driving };

    /// Set by the per-frame update, also before the game is ready.
    static inline Ref<RailwayUI> Instance;

    float refreshInterval = 0.25f;  ///< real seconds between two slow refreshes, at least 0.05
    std::shared_ptr<UiIconSet> icons;
    std::shared_ptr<Sprite> coinSprite, gemSprite, scienceSprite, xpSprite;
    std::shared_ptr<Sprite> locoCardIcon, wagonCardIcon;  ///< for a card that has no photo of the model

    RailwayUI();
    ~RailwayUI() override;

    // The parts

    TopBar& Top() const;
    MenuTiles& Tiles() const;
    MenuWindows& Windows() const;
    WindowBodies& Bodies() const;
    DepotScreen& Depot() const;
    ConsistScreen& Consist() const;
    WagonPicker& Picker() const;
    ShowcaseCamera& Showcase() const;
    PauseMenu& Pause() const;
    DrivingHud& Hud() const;
    GuidancePanel& Guidance() const;
    OfflinePopup& Offline() const;
    DerailPopup& Derail() const;
    TripResult& Trip() const;
    LevelPopup& Levels() const;
    UpdatePopup& UpdateNews() const;
    RewardEffects& Effects() const;
    UiSounds& Sounds() const;

    /// The driver's input; none until the first ready frame.
    TrainInputHub* Hub() const { return hub; }
    /// The player's, which holds the driving message line; looked for while it is not known.
    TrainInteraction* Interaction();

    // Screens

    Screen Current() const { return screen; }
    /// Driving, with neither a window nor the pause menu over it.
    static bool IsDrivingScreen();
    /// The depot or the consist editor, with no window over it.
    static bool InMenu();
    /// A menu window or one of the popups is up.
    static bool AnyPopupOpen();
    /// Something is up, or may be about to come up: not a moment to ask the player anything else.
    bool MenuBusy() const;

    /// These two do nothing until the game is ready.
    void EnterDepot();
    void EnterConsist();
    /// Sends the train out, after a flight into the cab where there can be one.
    void OnDepart();
    /// Takes the train off the line and shows what the trip earned.
    void OnToDepot();
    /// Closes whatever is on top, or else opens the pause menu.
    void OnMenuKey();
    /// Holds the game's pause exactly while something covers the driving screen.
    void UpdatePause();

    // What the parts and the rest of the game share

    void OpenWindow(const Ref<UiWindow>& window);
    void CloseWindow(const Ref<UiWindow>& window);

    /// In the footer of the open window, or else on the driving message line.
    void Say(const std::string& message);
    void Toast(const std::string& message);
    /// Brings the slow refresh forward to the next frame.
    void Refresh() { timer = 0; }
    void SpawnBanner(std::string_view text);
    void PlayUi(const std::shared_ptr<AudioClip>& clip, float volume);

    /// Whether the feature is open; when it is not, the player is told from which level it will be.
    bool GateFeature(Feature feature);
    /// That level, or 0 for an open feature.
    static int LockLevel(Feature feature);
    static std::string Money(std::int64_t amount);
    /// In red when the player cannot afford it.
    static std::string PriceLabel(Price price);

    /// Offers a rewarded ad that takes time off a running job.
    void ShortenByAd(const std::shared_ptr<JobRecord>& job);
    /// The place for which a rewarded ad is on offer now; empty for none.
    std::string RewardedOfferPlace() const;

    void CaptureTrip(TripCheckpoint& checkpoint) const;
    void ShowDerail(float impactKmh, std::function<void()> onRepair, std::function<void()> onMenu);

private:
    struct Parts;

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void OnGameReady();
    bool QuickStartWanted() const;
    void QuickStart();
    void HideAll();
    void EnterDriving();
    void Depart();
    void UpdateInput();
    void LeaveHub();
    void RefreshAll();
    void OnSchemeChanged();

    std::unique_ptr<Parts> parts;
    Screen screen = Screen::Loading;
    float timer = 0;                                ///< real seconds to the next slow refresh
    bool schemeApplied = false;                     ///< the hub has been looked for since the game last became ready
    const GameState* initializedUiState = nullptr;  ///< the saved game that the screens were set up for
    Ref<TrainInputHub> hub;
    Ref<TrainInteraction> interaction;
};

/// "Depot", for reports.
const char* ToString(RailwayUI::Screen screen);

}  // namespace Railway::Game
