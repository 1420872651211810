/*
 * Runs the interface as a set of parts under one current screen: depot, consist, transition or
 * driving. OnWake wires the parts, and OnGameReady picks the first screen for a newly loaded game;
 * the Enter methods set the screen first and then show and hide what belongs to it. A departure
 * goes from OnDepart through the camera flight to Depart, which OnUpdate calls when the flight
 * ends. OnUpdate does the work of each frame and calls RefreshAll at intervals. What OnEnable
 * subscribes, OnDisable removes.
 */
#include "game/core/Analytics.h"
#include "game/core/GameEvents.h"
#include "game/core/GamePause.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/StorePlatform.h"
#include "game/core/Wallet.h"
#include "game/economy/Tutorial.h"
#include "game/graphics/GraphicsMaster.h"
#include "game/localisation/Loc.h"
#include "game/photo/PhotoMode.h"
#include "game/photo/PhotoTasksWindow.h"
#include "game/platform/AdsManager.h"
#include "game/trains/DepotHangar.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/hud/MiniMap.h"
#include "game/ui/kit/GameIcons.h"
#include "game/ui/kit/SafeAreaFitter.h"
#include "game/ui/kit/UiFade.h"
#include "game/ui/screens/OfferPopup.h"
#include "game/ui/screens/RailwayUIParts.h"

namespace Railway::Game {
namespace {

using Widgets::SetActive;

constexpr float ShortestRefresh = 0.05f;  ///< seconds

const StartupHook resetHook(StartupHook::Reset, [] { RailwayUI::Instance = nullptr; });

bool TrainIsOut() {
    return TrainSpawner::Instance && TrainSpawner::Instance->IsDeployed();
}

}  // namespace

void RailwayUI::OnWake() {
    if (icons) GameIcons::Set = icons;
    if (const auto* canvas = Owner().Get<Canvas>(); canvas && canvas->IsRoot()) SafeAreaFitter::Attach(canvas->Frame());

    Bodies().Wire();
    // The windows come before the pause menu, whose buttons take hold of them while being wired.
    Windows().SetUp();
    Top().Wire();
    Tiles().Wire();
    Depot().Wire();
    Consist().Wire();
    Pause().Wire();
    Offline().Wire();
    Trip().Wire();
    Levels().Wire();
    UpdateNews().Wire();
    Hud().WireHud();

    HideAll();
    SetActive(Top().view.topBar, false);
}

void RailwayUI::OnEnable() {
    RailwayGame::Ready.Add(this, &RailwayUI::OnGameReady);
    Loc::Changed.Add(this, &RailwayUI::Refresh);
    Wallet::NotEnough.Add(&Bodies(), &WindowBodies::OnNotEnough);
    GameEvents::Subscribe(&Tiles(), &MenuTiles::OnJobCompleted);
    GameEvents::Subscribe(&Effects(), &RewardEffects::OnCurrencyFx);
    if (UiDragArea* area = Depot().view.dragArea) area->Dragged.Add(&Showcase(), &ShowcaseCamera::OnDrag);
    Trip().FxEnable();
}

void RailwayUI::OnDisable() {
    RailwayGame::Ready.RemoveAll(this);
    Loc::Changed.RemoveAll(this);
    Wallet::NotEnough.RemoveAll(&Bodies());
    GameEvents::Unsubscribe(&Tiles(), &MenuTiles::OnJobCompleted);
    GameEvents::Unsubscribe(&Effects(), &RewardEffects::OnCurrencyFx);
    if (UiDragArea* area = Depot().view.dragArea) area->Dragged.RemoveAll(&Showcase());
    LeaveHub();
    // No update follows to withdraw the pause, so without this it would outlast the interface.
    GamePause::Set(this, false);
    Trip().FxDisable();
    Levels().Unsubscribe();
    Guidance().UnbindOnboardingUi();
}

void RailwayUI::OnStart() {
    // If the game was ready before this object subscribed, the event has already passed. Should
    // both calls come, OnGameReady ignores the second.
    if (RailwayGame::IsReady()) OnGameReady();
}

void RailwayUI::OnGameReady() {
    const GameState* state = &RailwayGame::Instance->State();
    // The address of the state tells one game from another: the same address returns at once, a
    // different one sets the interface up anew.
    if (std::exchange(initializedUiState, state) == state) return;

    // Makes UpdateInput look for the input hub again at the next update.
    schemeApplied = false;
    SetActive(Top().view.topBar, true);
    Tiles().OnGameReady();
    Trip().FxGameReady();
    Levels().OnGameReady();
    Guidance().BindOnboardingUi();

    if (TrainIsOut())
        EnterDriving();
    else if (QuickStartWanted())
        QuickStart();
    else
        EnterDepot();
}

/// A new player is put straight into the cab.
bool RailwayUI::QuickStartWanted() const {
    // The order matters in part: TrainSpawner::Instance must be tested before CanDepart is called
    // on it.
    return !RailwayGame::Instance->State().train.returnedToDepot && StorePlatform::Current != StoreKind::YandexGames &&
           TrainSpawner::Instance && !TrainIsOut() && Tutorial::Active() && Tutorial::Instance->AtStart() &&
           TrainSpawner::Instance->CanDepart().success;
}

void RailwayUI::QuickStart() {
    Tutorial::Instance->SkipWelcome();
    Showcase().DropSavedPose();
    // This goes straight to the spawner, without the camera flight of OnDepart. On failure the
    // player lands in the depot and is told the reason.
    const Outcome departure = TrainSpawner::Instance->Depart();
    Analytics::Event("quick_start", {{"result", departure ? "ok" : "fail"}});
    if (departure) {
        EnterDriving();
        Trip().StartTrip();
        Say(Loc::T("tut3.quick_welcome"));
    } else {
        EnterDepot();
        Say(departure.message);
    }
}

void RailwayUI::HideAll() {
    SetActive(Depot().view.depotScreen, false);
    SetActive(Depot().view.dragArea, false);
    SetActive(Consist().view.consistScreen, false);
    SetActive(Pause().view.pausePanel, false);
    SetActive(Offline().view.offlinePopup, false);
    if (Derail().DerailShown()) Derail().CloseDerail();
    Windows().HideAll();
}

void RailwayUI::EnterDriving() {
    screen = Screen::Driving;
    // A progress reset from the pause menu comes straight here, and must not leave the new game paused.
    Pause().SetPaused(false);
    HideAll();
    Tiles().ShowCorner(true);
    Refresh();
}

void RailwayUI::EnterDepot() {
    if (!RailwayGame::IsReady()) return;
    // With the screen changed first, the UpdatePause inside SetPaused lets go of the pause
    // whatever else is open.
    screen = Screen::Depot;
    Pause().SetPaused(false);
    SetActive(Consist().view.consistScreen, false);
    SetActive(Pause().view.pausePanel, false);
    SetActive(Depot().view.depotScreen, true);
    SetActive(Depot().view.dragArea, true);
    Tiles().ShowCorner(false);
    Depot().ShowSelected();
    Refresh();
    Levels().ShowPendingNews();
    // This only plans an offer, so news shown just above has its turn first.
    OfferPopup::OnMenu();
}

void RailwayUI::EnterConsist() {
    if (!RailwayGame::IsReady()) return;
    screen = Screen::Consist;
    CloseWindow(Windows().Open());
    SetActive(Depot().view.depotScreen, false);
    SetActive(Consist().view.consistScreen, true);
    SetActive(Depot().view.dragArea, true);
    Consist().RespawnConsist();
    Refresh();
}

void RailwayUI::OnDepart() {
    if (!TrainSpawner::Instance) return;
    // Asked before the ad and the flight, so a refused departure costs the player neither.
    if (const Outcome allowed = TrainSpawner::Instance->CanDepart(); !allowed) return Say(allowed.message);
    AdsManager::TryInterstitialNow("depart");
    // Without a flight there is no transition to wait for, and the train departs at once.
    if (!Showcase().BeginFlight()) return Depart();

    screen = Screen::Transition;
    SetActive(Consist().view.consistScreen, false);
    SetActive(Depot().view.dragArea, false);
}

void RailwayUI::Depart() {
    Showcase().RestoreCamera();
    // CanDepart agreed earlier, but the flight has taken time since, so a refusal is still
    // handled: the player goes back to the consist.
    if (const Outcome departure = TrainSpawner::Instance->Depart()) {
        EnterDriving();
        Trip().StartTrip();
    } else {
        Say(departure.message);
        EnterConsist();
    }
}

void RailwayUI::OnToDepot() {
    if (!TrainSpawner::Instance) return;
    Pause().SetPaused(false);
    const Outcome returned = TrainSpawner::Instance->TryReturn(true);
    EnterDepot();
    // An ad is tried only if EndTrip answers false.
    if (!Trip().EndTrip()) AdsManager::TryInterstitialNow("to_depot");
    Levels().ShowPendingLevel();
    Toast(returned.message);
}

// One press undoes one thing, in the order below. With a window open over the pause menu, the
// first press closes the window and the second the menu. While the graphics master is open or the
// derail popup is shown, the key does nothing.
void RailwayUI::OnMenuKey() {
    if (GraphicsMaster::IsOpen()) return;
    if (PhotoTasksWindow::IsOpen()) return PhotoTasksWindow::Close();
    if (PhotoMode::Active()) return PhotoMode::Toggle();
    if (Derail().DerailShown()) return;
    if (Windows().Open()) return CloseWindow(Windows().Open());
    if (MiniMap::IsFullOpen()) return MiniMap::CloseFull();
    if (screen == Screen::Driving) Pause().SetPaused(!Pause().IsOpen());
}

void RailwayUI::UpdatePause() {
    // An open window pauses the drive even without the pause menu. On the other screens this
    // withdraws the pause.
    GamePause::Set(this, screen == Screen::Driving && (Pause().IsOpen() || Windows().Open()));
}

void RailwayUI::OnUpdate() {
    // Set here and not in OnWake, so code that may run before the first update has to test it, as
    // OfferPopup::Fill does.
    Instance = this;
    if (!RailwayGame::IsReady()) return;

    Effects().UpdateFx(Time::RealDelta());
    Trip().UpdateTripPopupAnim(Time::RealDelta());
    Sounds().UpdateClickSound();
    Guidance().UpdateTutorial();
    GameHints::Tick();
    UpdateInput();
    // Comes before UpdatePause, which thus sees the screen that Depart has chosen.
    if (screen == Screen::Transition && Showcase().UpdateTransition()) Depart();
    UpdatePause();
    GamePause::Enforce();
    Hud().UpdateDriveHud();
    UpdateNews().UpdateUpdatePopup();
    Bodies().Update();
    // Whatever took the train off the line, the screen follows the spawner.
    if (screen == Screen::Driving && !TrainIsOut()) EnterDepot();

    // Real time keeps the refresh going while the game is paused. A refreshInterval of 0.02 is
    // raised to 0.05 seconds.
    timer -= Time::RealDelta();
    if (timer > 0) return;
    timer = std::max(refreshInterval, ShortestRefresh);
    RefreshAll();
}

void RailwayUI::RefreshAll() {
    Top().UpdateTopBar();
    Tiles().UpdateBadges();
    // Called on all screens, and it is this call that brings the popup up when an income is
    // pending.
    Offline().UpdateOfflinePopup();
    if (Derail().DerailShown()) Derail().UpdateDerailButton();
    if (Trip().IsShown()) Trip().UpdateTripButton();
    if (screen == Screen::Depot) Depot().UpdateDepot();
    if (screen == Screen::Consist) Consist().UpdateConsist();
    if (UiWindow* window = Windows().Open()) Windows().FillWindow(*window);
    Bodies().UpdateSlow();
}

void RailwayUI::OnLateUpdate() {
    // Transition does not count, so the orbit leaves the camera alone during the flight.
    const bool showcase = screen == Screen::Depot || screen == Screen::Consist;
    DepotHangar::SetVisible(!showcase);
    const UiDragArea* area = Depot().view.dragArea;
    if (showcase) Showcase().UpdateOrbit(area && area->IsDragging());
}

void RailwayUI::UpdateInput() {
    // The flag is set even when no hub is found, so the scene is searched once after a game loads
    // and not on each frame.
    if (std::exchange(schemeApplied, true)) return;
    // The same hub may be found again; leaving it first keeps one key press from being handled
    // twice.
    LeaveHub();
    hub = Scene::Find<TrainInputHub>();
    if (!hub) return;
    hub->SchemeChanged.Add(this, &RailwayUI::OnSchemeChanged);
    hub->MenuRequested.Add(this, &RailwayUI::OnMenuKey);
    hub->HintsRequested.Add(this, [this] { Hud().ToggleHints(); });
}

void RailwayUI::LeaveHub() {
    if (!hub) return;
    // The lambda for the hints was added under this object too, so the same RemoveAll covers it.
    for (Event<>* event : {&hub->SchemeChanged, &hub->MenuRequested, &hub->HintsRequested}) event->RemoveAll(this);
}

void RailwayUI::OnSchemeChanged() {
    if (!RailwayGame::IsReady() || !hub) return;
    RailwayGame::Instance->State().settings.controlScheme = static_cast<int>(hub->Scheme());
    RailwayGame::Instance->RequestSave();
}

}  // namespace Railway::Game
